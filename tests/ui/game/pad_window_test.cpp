// Pads on the game window: a press acts as its key does wherever that key would go (the
// play, the settings panel, the name boxes), two pads steer two snakes, and a pad
// plugged in or let go during a round is said, and pauses the round it leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "game/core/game.h"
#include "game/records/player_options.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/keyboard_ring.h"
#include "game/ui/list_widget.h"
#include "game/ui/name_box.h"
#include "game/ui/next_level_panel_view.h"
#include "game/ui/panel_box.h"
#include "game/ui/qt_platform.h"
#include "game/ui/settings_panel_view.h"
#include "mapfile/map_file.h"
#include "tests/ui/offscreen_app.h"

namespace youlong {
namespace {

using B = PadButton;

struct Cell {
    int x, y;
    bool operator==(const Cell&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Cell& c) { return os << "(" << c.x << ", " << c.y << ")"; }

class PadWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        qputenv("XDG_CONFIG_HOME", QByteArray(YOULONG_TEST_TMP "/ui-pads-config-") + pid);
        offscreenApp();
        QSettings("Youlong", "Youlong").clear();
        const std::filesystem::path here = QCoreApplication::applicationDirPath().toStdString();
        platform = std::make_unique<QtPlatform>(here, here / "Sounds");
        game = std::make_unique<Game>(*platform);
        clock = std::make_unique<GameClock>(*game);
        window = std::make_unique<GameWindow>(*game, *platform, *clock);
        window->open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Settings of this test's own.
        folder = std::filesystem::path(YOULONG_TEST_TMP) / ("ui-pads-" + pid.toStdString());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Maps");
        game->files.appDir = folder;
        game->mapBrowser.mapsDir = folder / "Maps";
    }
    void TearDown() override {
        window.reset();
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))).removeRecursively();
        std::filesystem::remove_all(folder);
    }

    void press(int slot, B button) {
        window->padEvent({PadEvent::Pressed, slot, button});
        window->padEvent({PadEvent::Released, slot, button});
    }
    void plug(int slot) { window->padEvent({PadEvent::Plugged, slot}); }
    void unplug(int slot) { window->padEvent({PadEvent::Unplugged, slot}); }

    QPoint centreOfLabel(int index) const {
        return window->scene().group(Scene::kLabels)[static_cast<size_t>(index)].rect.center();
    }
    // The pointer onto a title word (its commanding copy shows) and a click on it.
    void clickWord(int shown, int commanding) {
        const QPoint p = centreOfLabel(shown);
        QMouseEvent move(QEvent::MouseMove, p, window->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centreOfLabel(commanding));
    }
    // The settings panel opened, and from there on the pad alone: the mark onto the
    // two-player box, X ticks it when asked, A presses OK.
    void startFromThePanel(bool twoPlayer) {
        clickWord(2, 3);
        ASSERT_TRUE(window->settingsPanel() && window->settingsPanel()->root()->isVisible());
        if (twoPlayer) {
            while (window->settingsPanel()->keyboardRing().marked() != 1) press(0, B::L1);
            press(1, B::X);
            ASSERT_EQ(game->settingsPanel.Check1.value, 1);
        }
        press(0, B::A);
        ASSERT_TRUE(game->inGame);
        // The steps checked here are the turns' own: held, the real clock takes none in
        // between, however long a busy machine takes over the test.
        clock->setHeld(GameClock::MessageBox, true);
        ASSERT_EQ(game->settings.twoPlayer, twoPlayer ? 1 : 0);
    }
    Cell headOf(int snake) const {
        const Shape& head = game->snakes[static_cast<size_t>(snake)].body[0];
        return {static_cast<int>(head.left) / game->grid.cellSize, static_cast<int>(head.top) / game->grid.cellSize};
    }

    std::unique_ptr<QtPlatform> platform;
    std::unique_ptr<Game> game;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<GameWindow> window;
    std::filesystem::path folder;
};

// The title from the pad alone: the D-pad lights the words as the arrows do, A acts on the
// lit one as Enter does, B closes the panel as Esc does.
TEST_F(PadWindowTest, TheTitleWorksFromThePadAlone) {
    plug(0);
    press(0, B::Down);
    press(0, B::Down);
    press(0, B::A);
    ASSERT_TRUE(window->settingsPanel() && window->settingsPanel()->root()->isVisible()) << "A on the lit 设置";
    press(0, B::B);
    EXPECT_FALSE(window->settingsPanel()->root()->isVisible());
    EXPECT_FALSE(game->inGame);
    press(0, B::Up);
    press(0, B::A);
    EXPECT_TRUE(game->inGame) << "A on the lit 开始";
}

TEST_F(PadWindowTest, TwoPadsSteerTwoSnakesWithTheStepAtOnceOnATurn) {
    plug(0);
    plug(1);
    startFromThePanel(true);
    const Cell start1 = headOf(0), start2 = headOf(1);
    press(0, B::Up);
    EXPECT_EQ(game->snakes[0].dir, kKeyUp) << "pad 1 steers snake 1 on its keys";
    EXPECT_EQ(headOf(0), (Cell{start1.x, start1.y - 1})) << "a turn makes its step at once, as a key's";
    press(1, B::Left);
    EXPECT_EQ(game->snakes[1].dir, kKeyA) << "pad 2 steers snake 2 on W/A/S/D";
    EXPECT_EQ(headOf(1).x, start2.x - 1);
    EXPECT_EQ(game->snakes[0].dir, kKeyUp) << "and leaves snake 1 alone";
    // A reversal is refused as the key's is: the step at once still goes on up.
    press(0, B::Down);
    EXPECT_EQ(game->snakes[0].dir, kKeyUp);
}

TEST_F(PadWindowTest, StartPausesAndGoesOnTheWayTheSnakeWasGoing) {
    plug(0);
    startFromThePanel(false);
    press(0, B::Right);
    ASSERT_TRUE(game->snakes[0].stepTimer.enabled());
    press(0, B::Start);
    EXPECT_FALSE(game->snakes[0].stepTimer.enabled()) << "paused";
    const Cell head = headOf(0);
    const int64_t now = game->clock.now();
    press(0, B::Start);
    EXPECT_TRUE(game->snakes[0].stepTimer.enabled()) << "going on";
    EXPECT_EQ(game->snakes[0].dir, kKeyRight);
    EXPECT_EQ(headOf(0), head) << "no step before its time";
    EXPECT_LT(game->clock.now() - now, game->snakes[0].stepTimer.interval()) << "and no wait for one";
    // B is Esc: the title again.
    press(0, B::B);
    EXPECT_FALSE(game->inGame);
}

TEST_F(PadWindowTest, APadLetGoDuringARoundPausesItAndOnePluggedInAgainGoesOn) {
    plug(0);
    plug(1);
    startFromThePanel(true);
    press(0, B::Up);
    press(1, B::Down);
    ASSERT_TRUE(game->snakes[1].stepTimer.enabled());

    unplug(1);
    EXPECT_FALSE(game->snakes[0].stepTimer.enabled()) << "snake 2 would run on unsteered";
    EXPECT_EQ(window->padCaption(), QStringLiteral("手柄2已断开，游戏暂停"));
    const QImage shot = window->grab().toImage();
    int lit = 0;  // the caption's pale yellow along the top edge
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < shot.width(); ++x) lit += (shot.pixel(x, y) & 0xFFFFFFu) == 0xFFFFA0u;
    EXPECT_GT(lit, 50) << "the caption is drawn";

    plug(1);
    EXPECT_EQ(window->padCaption(), QStringLiteral("手柄2已连接：双雄模式操纵蛇2"));
    press(1, B::Left);
    EXPECT_TRUE(game->snakes[0].stepTimer.enabled()) << "its direction goes on, as a key's";
    EXPECT_EQ(game->snakes[1].dir, kKeyA);

    // Let go while paused, or with the round over, it pauses nothing further.
    press(0, B::Start);
    ASSERT_FALSE(game->snakes[0].stepTimer.enabled());
    const int16_t score = game->snakes[0].score;
    unplug(0);
    EXPECT_EQ(window->padCaption(), QStringLiteral("手柄1已断开"));
    EXPECT_EQ(game->snakes[0].score, score);
}

TEST_F(PadWindowTest, TheNameBoxTakesASpeltNameOrTheDefaultWithA) {
    plug(0);
    startFromThePanel(false);
    game->highScore = 21;
    game->nameBoxes.openSolo("新纪录", game->lblC, game->focus);
    window->refresh();
    NameField* field = window->soloNameBox()->fieldFor(Focus::Text1);
    ASSERT_TRUE(field && field->hasFocus());
    // B, U, then a rubbed-out letter: "BU".
    for (B b : {B::Up, B::Up, B::Right, B::Down, B::Down, B::Down, B::Down, B::Down, B::Down, B::Right, B::Up, B::X})
        press(0, b);
    EXPECT_EQ(field->text(), QStringLiteral("B4")) << "A, B; then down from 9 five times";
    EXPECT_EQ(game->nameBoxes.Text1.text, "B4") << "the record follows the field, as typing does";
    EXPECT_EQ(game->snakes[0].wantDir, 0) << "the D-pad steered nothing meanwhile";
    press(0, B::A);
    EXPECT_FALSE(window->soloNameBox()->isVisible());
    QSettings store("Youlong", "Youlong");
    EXPECT_EQ(store.value("HighScore/NO.1's Name").toString(), QStringLiteral("B4"));

    // An empty field and A: the default name, as Esc gives.
    game->highScore = 22;
    game->nameBoxes.openSolo("新纪录", game->lblC, game->focus);
    window->refresh();
    press(0, B::A);
    EXPECT_FALSE(window->soloNameBox()->isVisible());
    EXPECT_EQ(QSettings("Youlong", "Youlong").value("HighScore/NO.1's Name").toString(), QStringLiteral("qox"));
}

TEST_F(PadWindowTest, ThePairBoxGoesFromPlayerOneToPlayerTwoOnA) {
    plug(0);
    plug(1);
    startFromThePanel(true);
    game->nameBoxes.openPair("新纪录", std::array<int16_t, 2>{3, 4}, game->lblC, game->focus);
    window->refresh();
    NameBox* box = window->pairNameBox();
    press(1, B::A);
    EXPECT_EQ(game->nameBoxes.Text3.text, "qox");
    EXPECT_EQ(game->focus, Focus::Text4);
    EXPECT_TRUE(box->fieldFor(Focus::Text4)->hasFocus());
    press(1, B::Up);
    press(1, B::A);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(game->settings.pairRecord.name2, "A");
}

TEST_F(PadWindowTest, InThePanelTheDPadMovesLikeTheArrowsAndBClosesIt) {
    clickWord(2, 3);
    SettingsPanelView* panel = window->settingsPanel();
    ASSERT_TRUE(panel);
    const size_t first = panel->keyboardRing().marked();
    press(1, B::R1);
    EXPECT_NE(panel->keyboardRing().marked(), first) << "R1 is Tab";
    press(1, B::L1);
    EXPECT_EQ(panel->keyboardRing().marked(), first) << "L1 is Shift+Tab";
    // The speed bar marked, the D-pad moves it a small step.
    while (panel->keyboardRing().marked() != 2) press(0, B::L1);
    const int speed = game->settingsPanel.hscSpeed.value;
    press(1, B::Right);
    EXPECT_EQ(game->settingsPanel.hscSpeed.value, speed + game->settingsPanel.hscSpeed.smallChange);
    EXPECT_EQ(game->snakes[1].wantDir, 0);
    press(0, B::B);
    EXPECT_FALSE(panel->root()->isVisible());
    EXPECT_FALSE(game->inGame);
    EXPECT_TRUE(window->isVisible()) << "B closes the panel and quits nothing";
}

TEST_F(PadWindowTest, ADirectionHeldInThePanelComesAgainAsAHeldKeyDoes) {
    for (const char* name : {"a.8H", "b.8H", "c.8H", "d.8H", "e.8H", "f.8H"}) {
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        ASSERT_TRUE(writeMap(folder / "Maps" / name, m));
    }
    clickWord(2, 3);
    SettingsPanelView* panel = window->settingsPanel();
    while (panel->keyboardRing().marked() != SettingsPanelView::kTypeStop) press(0, B::R1);
    press(0, B::Down);  // the game types: custom maps
    ASSERT_EQ(game->settings.gameMode, GameType::CustomMap);
    while (panel->keyboardRing().marked() != SettingsPanelView::kListStop) press(0, B::R1);
    ASSERT_TRUE(panel->mapList()->hasFocus()) << "the list marked takes the keys";
    ASSERT_EQ(game->mapBrowser.File1.listIndex, 0);

    window->padEvent({PadEvent::Pressed, 0, B::Down});
    EXPECT_EQ(game->mapBrowser.File1.listIndex, 1);
    QTest::qWait(GameWindow::kPadRepeatDelayMs + 2 * GameWindow::kPadRepeatMs + GameWindow::kPadRepeatMs / 2);
    EXPECT_GE(game->mapBrowser.File1.listIndex, 3) << "held: once at once, then again after the delay, and on";
    window->padEvent({PadEvent::Released, 0, B::Down});
    const int index = game->mapBrowser.File1.listIndex;
    QTest::qWait(3 * GameWindow::kPadRepeatMs);
    EXPECT_EQ(game->mapBrowser.File1.listIndex, index) << "let go, it stops";
}

TEST_F(PadWindowTest, TheNextLevelPanelFromThePad) {
    plug(0);
    startFromThePanel(false);
    // As the end of a cleared level shows it.
    game->challenge.nextLevel.Picture3.visible = true;
    game->focus = Focus::Picture3;
    window->refresh();
    const KeyboardRing& ring = window->nextLevelPanel()->keyboardRing();
    ASSERT_EQ(ring.marked(), NextLevelPanelView::kNextStop);
    const ScrollBar& length = game->challenge.nextLevel.hscTmpL;
    const int before = length.value;
    press(0, B::R1);
    press(0, B::R1);  // onto the length bar, as two Tabs
    press(0, B::Right);
    EXPECT_EQ(length.value, before + length.smallChange);
    EXPECT_EQ(game->snakes[0].wantDir, 0) << "the D-pad moved the bar, not the snake";
    press(0, B::A);
    EXPECT_FALSE(game->challenge.nextLevel.Picture3.visible) << "A is Enter: the next level";
}

// The row of the options panel that stores under key.
int optionRowOf(const char* key) {
    const auto& rows = optionRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (std::string(rows[i].storeKey) == key) return static_cast<int>(i);
    return -1;
}

TEST_F(PadWindowTest, TheOptionsSwapThePadsOrLeaveThemUnread) {
    plug(0);
    plug(1);
    clickWord(2, 3);
    // The options panel from the pad: the mark onto "选 项", A presses it.
    while (window->settingsPanel()->keyboardRing().marked() != SettingsPanelView::kOptionsStop) press(0, B::R1);
    press(0, B::A);
    ASSERT_EQ(game->focus, Focus::Options);
    window->dispatch([&] { game->optionsPanel.chkOption_Click(optionRowOf("PadsSwapped")); });
    EXPECT_TRUE(game->options.padsSwapped);
    EXPECT_EQ(QSettings("Youlong", "Youlong").value("Options/PadsSwapped").toString(), QStringLiteral("1"));
    press(0, B::B);
    ASSERT_EQ(game->focus, Focus::Picture1) << "B closed the options";
    while (window->settingsPanel()->keyboardRing().marked() != 1) press(0, B::L1);
    press(0, B::X);
    press(0, B::A);
    ASSERT_TRUE(game->inGame && game->settings.twoPlayer);
    press(0, B::Up);
    EXPECT_EQ(game->snakes[1].dir, kKeyW) << "swapped: pad 1 steers snake 2";
    press(1, B::Left);
    EXPECT_EQ(game->snakes[0].dir, kKeyLeft) << "and pad 2 snake 1";

    // Pads off: the reader is told to stop, and a press that was on its way acts on nothing.
    bool told = true;
    QObject::connect(window.get(), &GameWindow::padsWanted, window.get(), [&](bool read) { told = read; });
    window->dispatch([&] { game->optionsPanel.chkOption_Click(optionRowOf("PadsOff")); });
    EXPECT_FALSE(told);
    press(0, B::B);
    EXPECT_TRUE(game->inGame) << "B (Esc) did nothing";
    window->dispatch([&] { game->optionsPanel.chkOption_Click(optionRowOf("PadsOff")); });
    EXPECT_TRUE(told) << "on again";
}

TEST_F(PadWindowTest, AMessageBoxTakesThePadAsItTakesTheKeys) {
    plug(0);
    startFromThePanel(false);
    QElapsedTimer waited;
    QTimer::singleShot(200, [&] {
        press(0, B::Up);  // to the box, not to the snake
        press(0, B::A);   // its answer
    });
    // Should A not answer it, the box is closed after a while, and the test fails below.
    QTimer::singleShot(5000, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    waited.start();
    platform->messageBox("写不进去", "游龙无双", MessageIcon::Error);
    EXPECT_LT(waited.elapsed(), 4000) << "A did not answer the box";
    EXPECT_EQ(game->snakes[0].wantDir, 0) << "nothing reached the game while the box waited";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 2000));
    press(0, B::Up);
    EXPECT_EQ(game->snakes[0].wantDir, kKeyUp) << "after the box the pad steers again";
}

TEST_F(PadWindowTest, AwayFromTheWindowAPadsPressActsOnNothing) {
    plug(0);
    startFromThePanel(false);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    press(0, B::Up);
    EXPECT_EQ(game->snakes[0].wantDir, 0) << "as the keys, which go to the active window";
}

}  // namespace
}  // namespace youlong
