// The game window over the model on Qt's offscreen platform: drawing follows the
// records, keys and pointer reach the handlers, the name boxes follow the records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "game/core/game.h"
#include "game/ui/font_map.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/key_codes.h"
#include "game/ui/keyboard_ring.h"
#include "game/ui/list_widget.h"
#include "game/ui/name_box.h"
#include "game/ui/next_level_panel_view.h"
#include "game/ui/options_panel_view.h"
#include "game/ui/panel_box.h"
#include "game/ui/qt_platform.h"
#include "game/ui/screen_units.h"
#include "game/ui/settings_panel_view.h"
#include "mapfile/map_file.h"
#include "qtstart/leak_suppressions.h"
#include "tests/support/scratch_dir.h"
#include "tests/ui/offscreen_app.h"

namespace youlong {
namespace {

// Set before any QApplication: no display is needed, and the per-user store is a
// folder of this test process's own (tests run side by side).
const bool kOffscreen = [] {
    // Runs while the program's statics are initialised, before main() can construct a
    // QApplication; the value of the constant itself does not matter.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // applicationPid() is static and needs no application object, so it can be called this early.
    // On Linux QSettings keeps its files under this folder.
    qputenv("XDG_CONFIG_HOME",
            QByteArray(YOULONG_TEST_TMP "/ui-config-") + QByteArray::number(QCoreApplication::applicationPid()));
    return true;
}();

QApplication& app() { return offscreenApp(); }

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        QSettings("Youlong", "Youlong").clear();
        const std::filesystem::path here = QCoreApplication::applicationDirPath().toStdString();
        platform = std::make_unique<QtPlatform>(here, here / "Sounds");
        game = std::make_unique<Game>(*platform);
        game->muteAtStart = muted;
        clock = std::make_unique<GameClock>(*game);
        window = std::make_unique<GameWindow>(*game, *platform, *clock);
        window->open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The title's first frame is out: the start-up no longer holds the sounds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !platform->soundsHeld(); }));
    }
    void TearDown() override {
        window.reset();
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))).removeRecursively();
    }

    QPoint centreOfLabel(int index) const {
        return window->scene().group(Scene::kLabels)[static_cast<size_t>(index)].rect.center();
    }
    // A title word's place, whichever of its two looks shows.
    QPoint centreOfWord(FormLabel word) const { return centreOfLabel(game->lbl[word].visible ? word : litTwin(word)); }
    void moveMouse(QPoint p) {
        QMouseEvent move(QEvent::MouseMove, p, window->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
    }
    void click(QPoint p) { QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, p); }
    // As a player does: onto the word (its blue, commanding copy shows), then click.
    void startFreePlay() {
        moveMouse(centreOfWord(kLblStart));
        click(centreOfLabel(1));
    }
    static void commitText(QWidget* field, const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
    }
    QImage picture() { return window->grab().toImage(); }
    static QPoint cellCentre(int32_t left, int32_t top, int32_t cell) {
        return twipsToPixelRect(left, top, cell, cell).center();
    }

    bool muted = false;  // started with --mute
    std::unique_ptr<QtPlatform> platform;
    std::unique_ptr<Game> game;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<GameWindow> window;
};

class MutedWindowTest : public WindowTest {
protected:
    void SetUp() override {
        muted = true;
        WindowTest::SetUp();
    }
};

// With the sound on the game connects to the sound server at start-up, as soon as its
// first frame is out; started with --mute it opens nothing at all, not even the
// connection, until M switches the sound on. --mute itself stores nothing.
TEST_F(MutedWindowTest, WithoutSoundNothingIsOpenedUntilMSwitchesItOn) {
    EXPECT_FALSE(game->options.sound);
    moveMouse(centreOfLabel(0));  // a word lights up with its click sound
    ASSERT_TRUE(game->lbl[1].visible);
    EXPECT_FALSE(platform->soundOpened());
    EXPECT_FALSE(QSettings("Youlong", "Youlong").contains("Options/Sound"));
    QTest::keyClick(window.get(), Qt::Key_M);
    EXPECT_TRUE(game->options.sound);
    EXPECT_EQ(QSettings("Youlong", "Youlong").value("Options/Sound").toString(), "1");
    moveMouse({1, 1});
    moveMouse(centreOfLabel(2));
    EXPECT_TRUE(platform->soundOpened());
}

TEST_F(WindowTest, WithTheSoundOnTheServerIsAskedForAtStartUp) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform->soundOpened(); }));
}

// The start-up holds sounds until its first frame is out: one asked for meanwhile (the
// click of the title word under the pointer) is not lost but plays when the hold ends.
TEST(SoundHold, ASoundAskedForWhileHeldPlaysWhenTheHoldEnds) {
    app();
    const std::filesystem::path here = QCoreApplication::applicationDirPath().toStdString();
    QtPlatform held(here, here / "Sounds");
    held.holdSounds(true);
    held.playSound((here / "Sounds" / "Click.wav").string());
    EXPECT_FALSE(held.soundOpened());
    held.holdSounds(false);
    EXPECT_TRUE(held.soundOpened());
}

TEST(KeyCodes, QtKeysBecomeTheVirtualKeysOfTheGame) {
    struct Case {
        int qtKey;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_Left, 37},  {Qt::Key_Up, 38},     {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32}, {Qt::Key_W, 87},    {Qt::Key_A, 65},
        {Qt::Key_S, 83},     {Qt::Key_D, 68},      {Qt::Key_F1, 0},     {Qt::Key_Shift, 0}, {Qt::Key_Eacute, 0},
        {Qt::Key_Tab, 9},    {Qt::Key_Backtab, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(virtualKeyCode(c.qtKey), c.code) << c.qtKey;
}

// The key at W's place (X key code 25) and its neighbours, as each layout names them.
TEST(KeyCodes, NonLatinLettersSteerByTheirPlaceAndLatinLettersStayThemselves) {
    struct Case {
        int qtKey;
        quint32 scanCode;
        int code;
    };
    // Scan codes 25, 38, 39 and 40 stand for W, A, S and D when the letter is not Latin: Cyrillic
    // 0x0426 at 25 gives 87. A plain Latin letter keeps its own code wherever it sits, so W at 52
    // is still 87. A non-Latin letter with scan code 0 or 10 gives 0.
    const Case cases[] = {
        {0x0426, 25, 87},    {0x0424, 38, 65},    {0x042B, 39, 83},        {0x0412, 40, 68},  // Russian Ц Ф Ы В
        {0x03A3, 39, 83},    {0x0391, 38, 65},    {0x0394, 40, 68},        {0x03C2, 25, 87},  // Greek Σ Α Δ ς
        {Qt::Key_Z, 25, 90}, {Qt::Key_W, 52, 87}, {Qt::Key_Q, 38, 81},                        // French: Z at W's place
        {0x0426, 0, 0},      {0x0426, 10, 0},     {Qt::Key_Eacute, 25, 0}, {0x0661, 25, 0},   // no place; not letters
    };
    for (const Case& c : cases) EXPECT_EQ(virtualKeyCode(c.qtKey, c.scanCode), c.code) << std::hex << c.qtKey;
}

TEST(ScreenUnits, NeighbouringCellsShareTheirEdgesWithoutGapOrOverlap) {
    // 640 twips is 42.67 pixels: rounding each cell on its own would leave seams.
    for (int col = 0; col < 24; ++col) {
        // Three cells span 1920 twips, exactly 128 pixels, which cannot be split into equal whole
        // widths: the cells have to mix 42 and 43.
        const QRect a = twipsToPixelRect(col * 640, 0, 640, 640);
        const QRect b = twipsToPixelRect((col + 1) * 640, 0, 640, 640);
        // QRect::right() is the last column inside the rectangle, so the neighbour begins one
        // further on.
        EXPECT_EQ(a.right() + 1, b.left()) << col;
        EXPECT_GE(a.width(), 42);
        EXPECT_LE(a.width(), 43);
    }
}

TEST_F(WindowTest, TheWindowCoversTheScreenAndTheTitleRunsNoTimer) {
    EXPECT_EQ(window->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The clock is idle until a game begins; starting free play is what arms it.
    EXPECT_FALSE(clock->armed()) << "nothing runs at the title, so nothing may wake";
    startFreePlay();
    EXPECT_TRUE(game->inGame);
    EXPECT_TRUE(clock->armed());
}

TEST_F(WindowTest, AClockHeldOrStalledGivesNoBurstOfStepsAfterwards) {
    startFreePlay();
    // A direction key sets the snake off, so that the steps counted below are those of a game in
    // motion.
    QTest::keyClick(window.get(), Qt::Key_Right);
    const int ticks = game->recorder.tick();
    // Held, as while a message box waits: the time counts for nothing.
    clock->setHeld(GameClock::MessageBox, true);
    // Sleeping the thread keeps Qt's event loop from running, so no timer fires meanwhile and
    // catchUp() alone decides what the lost time is worth.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    clock->setHeld(GameClock::MessageBox, false);
    clock->catchUp();
    // The tick must be unchanged, not merely close: time spent held is dropped completely.
    EXPECT_EQ(game->recorder.tick(), ticks);
    // Stalled, as on a busy machine: one late step, not the ten it missed.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // At 80 ms a step, 800 ms hold ten steps. Running them in one go would carry the snake ten
    // cells with no chance to steer, so at most one may follow.
    clock->catchUp();
    EXPECT_LE(game->recorder.tick(), ticks + 1);
    EXPECT_TRUE(game->roundLive);
}

TEST_F(WindowTest, PointerOverAWordSwapsItAndOverTheBackgroundSwapsItBack) {
    // The first title, before any move: the pointer lies on no word, so none is lit.
    for (FormLabel w : kTitleWords) {
        EXPECT_TRUE(game->lbl[w].visible);
        EXPECT_FALSE(game->lbl[litTwin(w)].visible);
    }
    moveMouse({2, 2});
    EXPECT_TRUE(game->lbl[kLblStart].visible);
    EXPECT_FALSE(game->lbl[kLblStartLit].visible);
    moveMouse(centreOfLabel(2));
    EXPECT_FALSE(game->lbl[kLblSettings].visible);
    EXPECT_TRUE(game->lbl[kLblSettingsLit].visible);
    EXPECT_TRUE(game->lbl[kLblStart].visible) << "only the word under the pointer";
    moveMouse({2, 2});
    EXPECT_TRUE(game->lbl[kLblSettings].visible);
    EXPECT_FALSE(game->lbl[kLblSettingsLit].visible);
}

TEST_F(WindowTest, FreePlayIsDrawnAsTheRecordsSay) {
    moveMouse({2, 2});
    startFreePlay();
    const QImage shot = picture();
    const int32_t cell = game->grid.cellSize;
    EXPECT_EQ(shot.pixel(cellCentre(game->grid.start1X, game->grid.start1Y, cell)) & 0xFFFFFFu, 0x00FF00u)
        << "the head is drawn over the four elements stacked under it";
    EXPECT_EQ(shot.pixel(cellCentre(game->food.x, game->food.y, cell)) & 0xFFFFFFu, 0xFF80FFu);
    // The outline is the button-text colour, one pixel inside the cell's edge.
    const QRect head = twipsToPixelRect(game->grid.start1X, game->grid.start1Y, cell, cell);
    const QColor outline = window->palette().color(QPalette::ButtonText);
    EXPECT_EQ(QColor(shot.pixel(head.center().x(), head.top())), outline);
    // Hidden labels are not drawn: the title words are gone.
    const QRect word = window->scene().group(Scene::kLabels)[0].rect;
    for (int x = word.left(); x <= word.right(); x += 3)
        EXPECT_NE(shot.pixel(x, word.center().y()) & 0xFFFFFFu, 0xFF00FFu);
}

// The captions are drawn above the field: the score reads over an obstacle, and over
// the food it is see-through, so that both show; the banner lies over a head.
TEST_F(WindowTest, CaptionsAreDrawnAboveTheFieldAndSeeThroughOverTheFood) {
    moveMouse({2, 2});
    startFreePlay();
    const int32_t cell = game->grid.cellSize;
    // Every pixel of the middle of a cell, inside a round shape's outline, as the picture shows it.
    const auto colours = [&](float left, float top) {
        const QImage shot = picture();
        QRect r = twipsToPixelRect(left, top, cell, cell);
        r = r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4);
        std::set<QRgb> seen;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) seen.insert(shot.pixel(x, y) & 0xFFFFFFu);
        return seen;
    };
    // The cell under the middle of the score to beat, lbl(8), in blue.
    const Label& score = game->lbl[kLblBest];
    const float left = std::floor(static_cast<float>((score.left + score.width / 2) / cell)) * static_cast<float>(cell);
    const float top = std::floor(static_cast<float>((score.top + score.height / 2) / cell)) * static_cast<float>(cell);
    const auto has = [](const std::set<QRgb>& seen, QRgb c) { return seen.count(c) > 0; };
    window->dispatch([&] {
        game->playfield.Block[0].left = left;
        game->playfield.Block[0].top = top;
        game->playfield.Block[0].width = static_cast<float>(cell);
        game->playfield.Block[0].height = static_cast<float>(cell);
        game->playfield.Block[0].visible = true;
    });
    auto seen = colours(left, top);
    EXPECT_TRUE(has(seen, 0x0000FFu) && has(seen, 0xFFC080u)) << "the score reads over the obstacle";

    window->dispatch([&] {
        game->playfield.Block[0].visible = false;
        game->imgFood.left = left;
        game->imgFood.top = top;
    });
    seen = colours(left, top);
    EXPECT_TRUE(has(seen, 0xFF80FFu)) << "the food shows";
    EXPECT_FALSE(has(seen, 0x0000FFu)) << "the score hides the food";
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](QRgb c) {
        return qBlue(c) > 200 && qRed(c) < 200 && qRed(c) > 60 && qGreen(c) < 100;
    })) << "the score shows through over the food";

    // The head under the banner's "G": both show.
    window->dispatch([&] {
        game->lbl[kLblGameOver].visible = true;
        game->lbl[kLblGameOver].top = game->layout.screenH / 3.0;
    });
    const Label& banner = game->lbl[kLblGameOver];
    const float headLeft =
        std::floor(static_cast<float>((banner.left + banner.width / 10) / cell)) * static_cast<float>(cell);
    const float headTop =
        std::floor(static_cast<float>((banner.top + banner.height / 2) / cell)) * static_cast<float>(cell);
    window->dispatch([&] {
        game->snakes[0].body[0].left = headLeft;
        game->snakes[0].body[0].top = headTop;
    });
    seen = colours(headLeft, headTop);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](QRgb c) {
        return qRed(c) > 90 && qGreen(c) > 90 && qBlue(c) < 80;
    })) << "the banner shows through over the head";
    EXPECT_TRUE(has(seen, 0x00FF00u)) << "the banner hides the head";
}

TEST_F(WindowTest, KeysReachTheGameOnlyWhileNoNameFieldHasTheFocus) {
    startFreePlay();
    QTest::keyClick(window.get(), Qt::Key_Down);
    // 40 is the code of the down arrow. It is used again below as the value that must survive the
    // typing.
    EXPECT_EQ(game->snakes[0].wantDir, 40);

    // A name box takes the keyboard as its record says.
    game->nameBoxes.picShow[0].visible = true;
    // Making the box visible and naming the focus only changes the records; refresh() is what
    // makes the widgets follow them.
    game->focus = Focus::Text1;
    window->refresh();
    NameField* field = window->soloNameBox()->fieldFor(Focus::Text1);
    ASSERT_TRUE(window->soloNameBox()->isVisible());
    ASSERT_TRUE(field->hasFocus());
    commitText(field, QStringLiteral("龙"));  // as an input method hands over a Chinese character
    QTest::keyClicks(field, QStringLiteral("abcdefghi"));
    // The Chinese character and six letters make seven. The limit counts characters, not bytes: in
    // UTF-8 the first one alone takes three.
    EXPECT_EQ(game->nameBoxes.Text1.text, "龙abcdef") << "seven characters at most";
    // If the key leaked through to the game, the wanted direction could turn from 40 to 37.
    QTest::keyClick(field, Qt::Key_Left);
    EXPECT_EQ(game->snakes[0].wantDir, 40) << "the arrows move in the field and steer nothing";
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(game->inGame) << "Esc in a name field is not the window's Esc";
}

TEST_F(WindowTest, EnterInTheNameFieldStoresTheRecordAndClosesTheBox) {
    startFreePlay();
    // The value to be stored is set directly, which saves playing a game up to that score.
    game->highScore = 37;
    game->nameBoxes.picShow[0].visible = true;
    game->focus = Focus::Text1;
    window->refresh();
    NameField* field = window->soloNameBox()->fieldFor(Focus::Text1);
    commitText(field, QStringLiteral("小明"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(window->soloNameBox()->isVisible());
    EXPECT_FALSE(field->hasFocus());
    // A second QSettings object for the same names reads the entry back, so the check covers the
    // store and not just the game's records.
    QSettings store("Youlong", "Youlong");
    EXPECT_EQ(store.value("HighScore/NO.1").toString(), QStringLiteral("37"));
    EXPECT_EQ(store.value("HighScore/NO.1's Name").toString(), QStringLiteral("小明"));
    // The window has the keys again.
    QTest::keyClick(window.get(), Qt::Key_Up);
    EXPECT_EQ(game->snakes[0].wantDir, 38);
}

TEST_F(WindowTest, EscInTheEmptyNameFieldStoresTheRecordUnderTheDefaultName) {
    startFreePlay();
    game->highScore = 12;
    game->nameBoxes.picShow[0].visible = true;
    game->focus = Focus::Text1;
    window->refresh();
    NameField* field = window->soloNameBox()->fieldFor(Focus::Text1);
    // Nothing was typed, so leaving with Esc still saves the score, under the fallback name
    // checked below.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(window->soloNameBox()->isVisible());
    QSettings store("Youlong", "Youlong");
    EXPECT_EQ(store.value("HighScore/NO.1's Name").toString(), QStringLiteral("qox"));
}

TEST_F(WindowTest, ThePairBoxMovesTheFocusFromPlayerOneToPlayerTwo) {
    startFreePlay();
    game->nameBoxes.picShow[2].visible = true;
    // The pair's box starts at the first player's field; confirming that one moves on to the
    // second instead of closing the box.
    game->focus = Focus::Text3;
    window->refresh();
    NameBox* box = window->pairNameBox();
    commitText(box->fieldFor(Focus::Text3), QStringLiteral("甲"));
    QTest::keyClick(box->fieldFor(Focus::Text3), Qt::Key_Return);
    EXPECT_EQ(game->focus, Focus::Text4);
    EXPECT_TRUE(box->fieldFor(Focus::Text4)->hasFocus());
}

// Tab and Shift+Tab are the game's in a name box: in the pair's they take the keys to
// the other field, in the one player's they leave them where they are.
TEST_F(WindowTest, TabAndShiftTabMoveBetweenThePairBoxsFields) {
    startFreePlay();
    game->nameBoxes.picShow[2].visible = true;
    game->focus = Focus::Text3;
    window->refresh();
    NameBox* box = window->pairNameBox();
    const struct {
        Focus from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Focus to;
    } presses[] = {
        {Focus::Text3, Qt::Key_Tab, Qt::NoModifier, Focus::Text4},
        {Focus::Text4, Qt::Key_Tab, Qt::NoModifier, Focus::Text3},
        {Focus::Text3, Qt::Key_Backtab, Qt::ShiftModifier, Focus::Text4},
        {Focus::Text4, Qt::Key_Backtab, Qt::ShiftModifier, Focus::Text3},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(static_cast<int>(p.key));
        ASSERT_EQ(game->focus, p.from);
        QTest::keyClick(box->fieldFor(p.from), p.key, p.modifiers);
        EXPECT_EQ(game->focus, p.to);
        EXPECT_TRUE(box->fieldFor(p.to)->hasFocus());
    }

    game->nameBoxes.picShow[2].visible = false;
    game->nameBoxes.picShow[0].visible = true;
    game->focus = Focus::Text1;
    window->refresh();
    NameField* solo = window->soloNameBox()->fieldFor(Focus::Text1);
    QTest::keyClick(solo, Qt::Key_Tab);
    EXPECT_EQ(game->focus, Focus::Text1);
    EXPECT_TRUE(solo->hasFocus()) << "the one field keeps the keys";
    EXPECT_TRUE(game->nameBoxes.picShow[0].visible);
}

// The panels' controls on screen: a point given in twips inside nested boxes, clicked
// on whatever widget lies there, as the pointer would.
class PanelWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Settings and maps of this test's own, beside nothing the other tests read.
        folder = freshScratchDir("ui-panel");
        std::filesystem::create_directories(folder / "Maps");
        game->files.appDir = folder;
        game->mapBrowser.mapsDir = folder / "Maps";
    }
    void TearDown() override {
        WindowTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    void writeMaps(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            MapData m;
            m.startPoint = {11 * 300, 8 * 300};
            ASSERT_TRUE(writeMap(folder / "Maps" / name, m));
        }
        game->mapBrowser.File1.items = names;
    }
    // The window's pixel at x, y twips inside the boxes given, outermost first.
    QPoint at(std::initializer_list<const Panel*> boxes, double x, double y) const {
        for (const Panel* b : boxes) {
            x += b->left;
            y += b->top;
        }
        return {twipsToPixels(x), twipsToPixels(y)};
    }
    template <typename Record>
    QPoint centreOf(std::initializer_list<const Panel*> boxes, const Record& r) const {
        return at(boxes, r.left + r.width / 2, r.top + r.height / 2);
    }
    QWidget* widgetAt(QPoint p) const {
        QWidget* w = window->childAt(p);
        EXPECT_NE(w, nullptr) << "nothing at " << p.x() << "," << p.y();
        return w;
    }
    void clickAt(QPoint p) {
        QWidget* w = widgetAt(p);
        if (w) QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(window.get(), p));
    }
    void moveAt(QPoint p) {
        QWidget* w = widgetAt(p);
        if (!w) return;
        const QPoint local = w->mapFrom(window.get(), p);
        QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    void openSettings() {
        moveMouse(centreOfWord(kLblSettings));
        click(centreOfLabel(3));
    }
    // A key as the keyboard gives it: to the widget with Qt's focus, else the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(to, key, modifiers);
    }
    // The picture shows the focus mark's dark blue dashes on every side of the control
    // at the given place inside the panel, just outside it.
    void expectMarkAround(std::initializer_list<const Panel*> boxes, double left, double top, double width,
                          double height) {
        const QRect control(at(boxes, left, top), at(boxes, left + width, top + height));
        const QImage shot = picture();
        const auto dashes = [&](const QRect& strip) {
            int n = 0;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    if ((shot.pixel(x, y) & 0xFFFFFFu) == 0x0000A0u) ++n;
            return n;
        };
        const QRect c = control;
        EXPECT_GT(dashes({c.left(), c.top() - 5, c.width(), 5}), c.width() / 4) << "above";
        EXPECT_GT(dashes({c.left(), c.bottom() + 1, c.width(), 5}), c.width() / 4) << "below";
        EXPECT_GT(dashes({c.left() - 5, c.top(), 5, c.height()}), c.height() / 4) << "left";
        EXPECT_GT(dashes({c.right() + 1, c.top(), 5, c.height()}), c.height() / 4) << "right";
    }

    std::filesystem::path folder;
};

TEST_F(PanelWindowTest, TheSettingsPanelTakesClicksOnItsControlsAndEscClosesIt) {
    writeMaps({"a.8H", "b.8H", "c.8H"});
    openSettings();
    PanelBox* panel = window->settingsPanel()->root();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(),
              twipsToPixelRect(game->settingsPanel.Picture1.left, game->settingsPanel.Picture1.top,
                               game->settingsPanel.Picture1.width, game->settingsPanel.Picture1.height));
    const Panel* p1 = &game->settingsPanel.Picture1;
    const Panel* types = &game->settingsPanel.picCont[1];
    const Panel* initial = &game->settingsPanel.picCont[0];

    clickAt(centreOf({p1, types}, game->settingsPanel.optM[2]));
    EXPECT_EQ(game->settings.gameMode, GameType::Challenge);
    EXPECT_TRUE(widgetAt(at({p1, &game->settingsPanel.picCont[5]}, 300, 3300))->isVisible())
        << "the challenge page shows";

    clickAt(centreOf({p1, types}, game->lblC[kCapTwoPlayer]));
    EXPECT_EQ(game->settingsPanel.Check1.value, 1) << "the caption ticks the box";
    clickAt(centreOf({p1, types}, game->settingsPanel.Check1));
    EXPECT_EQ(game->settingsPanel.Check1.value, 0);

    // The bar's right end is its arrow: one small step.
    const ScrollBar& speed = game->settingsPanel.hscSpeed;
    clickAt(at({p1, initial}, speed.left + speed.width - 60, speed.top + speed.height / 2));
    EXPECT_EQ(speed.value, 90);
    EXPECT_EQ(game->lblC[kCapSpeed].caption, "速度(090):");
    clickAt(centreOf({p1, initial}, game->settingsPanel.optLen[1]));
    EXPECT_TRUE(game->settingsPanel.optLen[1].value);
    EXPECT_TRUE(game->lblC[kCapRound].font.bold);

    moveAt(centreOf({p1}, game->settingsPanel.cmdCancel));
    EXPECT_TRUE(game->settingsPanel.cmdCancel.bold);
    moveAt(at({p1}, 7000, 7900));
    EXPECT_FALSE(game->settingsPanel.cmdCancel.bold) << "the panel's background makes every button normal";

    // The custom maps page gives the keyboard to its list.
    clickAt(centreOf({p1, types}, game->settingsPanel.optM[1]));
    ListWidget* list = window->settingsPanel()->mapList();
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(game->mapBrowser.File1.listIndex, 0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(game->mapBrowser.File1.listIndex, 2);

    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(game->inGame);
    EXPECT_TRUE(window->isVisible()) << "Esc in the panel never quits";
    EXPECT_TRUE(window->hasFocus());
    EXPECT_FALSE(std::filesystem::exists(folder / "Youlong.ini") &&
                 std::filesystem::file_size(folder / "Youlong.ini") > 0);
}

TEST_F(PanelWindowTest, EnterInThePanelPressesOkAndADoubleClickOnAMapStartsIt) {
    openSettings();
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_FALSE(window->settingsPanel()->root()->isVisible());
    EXPECT_TRUE(game->inGame) << "Enter pressed OK";
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_FALSE(game->inGame);

    writeMaps({"a.8H", "b.8H"});
    openSettings();
    const Panel* p1 = &game->settingsPanel.Picture1;
    clickAt(centreOf({p1, &game->settingsPanel.picCont[1]}, game->settingsPanel.optM[1]));
    ListWidget* list = window->settingsPanel()->mapList();
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_TRUE(game->inGame);
    EXPECT_EQ(game->settings.mapFile, "b.8H");
    EXPECT_EQ(game->settings.gameMode, GameType::CustomMap);
}

TEST_F(PanelWindowTest, TheKeyboardMovesAMarkRoundTheSettingsPanelAndActsOnTheMarkedControl) {
    writeMaps({"a.8H", "b.8H", "c.8H"});
    openSettings();
    const Panel* p1 = &game->settingsPanel.Picture1;
    const KeyboardRing& ring = window->settingsPanel()->keyboardRing();
    // Opened on free play: the default button is marked.
    EXPECT_EQ(ring.marked(), SettingsPanelView::kOkStop);
    expectMarkAround({p1}, game->settingsPanel.cmdOK.left, game->settingsPanel.cmdOK.top,
                     game->settingsPanel.cmdOK.width, game->settingsPanel.cmdOK.height);

    // Round past Cancel and "选 项" to the game type: the arrows choose among the types.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(ring.marked(), SettingsPanelView::kOptionsStop);
    press(Qt::Key_Tab);
    EXPECT_EQ(ring.marked(), SettingsPanelView::kTypeStop);
    press(Qt::Key_Down);
    EXPECT_EQ(game->settings.gameMode, GameType::CustomMap);
    EXPECT_TRUE(game->settingsPanel.picCont[3].visible);
    EXPECT_EQ(ring.marked(), SettingsPanelView::kTypeStop) << "the mark stays while the arrows choose";
    press(Qt::Key_Tab);  // two-player mode: Space ticks and clears it
    press(Qt::Key_Space);
    EXPECT_EQ(game->settingsPanel.Check1.value, 1);
    press(Qt::Key_Space);
    EXPECT_EQ(game->settingsPanel.Check1.value, 0);
    press(Qt::Key_Tab);  // speed: one small step an arrow
    press(Qt::Key_Right);
    EXPECT_EQ(game->settingsPanel.hscSpeed.value, 90);
    EXPECT_EQ(game->lblC[kCapSpeed].caption, "速度(090):");
    press(Qt::Key_Tab);
    press(Qt::Key_Left);
    EXPECT_EQ(game->settingsPanel.hscLen.value, 5) << "the length bar stays at its bottom";
    press(Qt::Key_Tab);
    press(Qt::Key_Right);
    EXPECT_TRUE(game->settingsPanel.optLen[1].value);

    // The map list takes the arrows itself, and Tab moves on from it.
    press(Qt::Key_Tab);
    ListWidget* list = window->settingsPanel()->mapList();
    EXPECT_TRUE(list->hasFocus());
    const Panel* maps = &game->settingsPanel.picCont[3];
    expectMarkAround({p1, maps}, game->mapBrowser.File1.left, game->mapBrowser.File1.top, game->mapBrowser.File1.width,
                     game->mapBrowser.File1.height);
    press(Qt::Key_Down);
    EXPECT_EQ(game->mapBrowser.File1.listIndex, 1);
    press(Qt::Key_Tab);  // the replay button is hidden: OK
    EXPECT_EQ(ring.marked(), SettingsPanelView::kOkStop);
    EXPECT_FALSE(list->hasFocus());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(list->hasFocus());

    // Enter on Cancel cancels; on anything else it presses OK, as before.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_FALSE(game->settingsPanel.Picture1.visible);
    EXPECT_FALSE(game->inGame);
    openSettings();  // nothing was stored: free play again, the default button marked
    EXPECT_EQ(ring.marked(), SettingsPanelView::kOkStop);
    press(Qt::Key_Space);
    EXPECT_TRUE(game->inGame);
    EXPECT_FALSE(game->settingsPanel.Picture1.visible);
}

// The options panel from the settings panel's "选 项", by the keyboard and the mouse: a
// direction's key set by the key pressed at its place, the sound's box clicked, Esc back
// to the settings panel, which has the keys again.
TEST_F(PanelWindowTest, TheOptionsPanelWorksFromTheKeyboardAndTheMouse) {
    openSettings();
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);  // past Cancel to "选 项"
    press(Qt::Key_Space);
    ASSERT_TRUE(game->optionsPanel.PictureOptions.visible);
    ASSERT_NE(window->optionsPanel(), nullptr);
    EXPECT_EQ(window->optionsPanel()->keyboardRing().marked(), OptionsPanelView::kFirstKeyStop);
    press(Qt::Key_Space);  // snake 1's up waits for its key
    EXPECT_TRUE(game->optionsPanel.waiting());
    // Tab moves the panels' mark: refused as a direction, and the key still waits.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, 23, 0, 0, QStringLiteral("\t"));
    QApplication::sendEvent(window.get(), &tab);
    EXPECT_TRUE(game->optionsPanel.waiting());
    EXPECT_EQ(game->options.keys[0][kGoUp], ChosenKey{});
    EXPECT_NE(game->optionsPanel.lblKeyMessage.caption.find("Tab 键"), std::string::npos)
        << game->optionsPanel.lblKeyMessage.caption;
    QKeyEvent keyI(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, 31, 0, 0, QStringLiteral("i"));
    QApplication::sendEvent(window.get(), &keyI);
    EXPECT_FALSE(game->optionsPanel.waiting());
    EXPECT_EQ(game->options.keys[0][kGoUp], (ChosenKey{31, "I"}));
    EXPECT_EQ(game->optionsPanel.cmdKey[0][kGoUp].caption, "I");

    const Panel* panel = &game->optionsPanel.PictureOptions;
    clickAt(centreOf({panel}, game->optionsPanel.rows[0].check));
    EXPECT_FALSE(game->options.sound);
    // The settings panel beneath takes no click while the options are open.
    clickAt(centreOf({&game->settingsPanel.Picture1}, game->settingsPanel.cmdOK));
    EXPECT_FALSE(game->inGame);

    press(Qt::Key_Escape);
    EXPECT_FALSE(game->optionsPanel.PictureOptions.visible);
    EXPECT_EQ(game->focus, Focus::Picture1);
    press(Qt::Key_Escape);
    EXPECT_FALSE(game->settingsPanel.Picture1.visible);
}

// Opened by the pointer while the settings panel's mark stands on OK, beside it: the
// options panel's edge shows all round over the settings panel of its colour, and only
// its own focus mark shows, where the keys go; back, the settings panel's mark returns.
TEST_F(PanelWindowTest, TheOptionsPanelShowsItsEdgeAndTheOnlyFocusMark) {
    openSettings();
    const KeyboardRing& ring = window->settingsPanel()->keyboardRing();
    ASSERT_EQ(ring.marked(), SettingsPanelView::kOkStop);
    const QRgb mark = qRgb(0, 0, 160);
    const auto marksOutside = [&](const QImage& shot, const QRect& area) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) == mark && !area.contains(x, y);
        return n;
    };
    clickAt(centreOf({&game->settingsPanel.Picture1}, game->settingsPanel.cmdOptions));
    ASSERT_TRUE(game->optionsPanel.PictureOptions.visible);
    const QImage shot = picture();
    const QRect options = window->optionsPanel()->root()->geometry();
    EXPECT_EQ(marksOutside(shot, options), 0) << "the settings panel's mark shows beside the options panel's";
    EXPECT_GT(marksOutside(shot, QRect()), 0) << "the options panel shows no mark";
    for (const QPoint& edge :
         {QPoint(options.right(), options.center().y()), QPoint(options.center().x(), options.bottom()),
          QPoint(options.left(), options.center().y()), QPoint(options.center().x(), options.top())})
        EXPECT_LT(qGray(shot.pixel(edge)), 200) << "no edge at " << edge.x() << "," << edge.y();

    press(Qt::Key_Escape);
    ASSERT_FALSE(game->optionsPanel.PictureOptions.visible);
    EXPECT_GT(marksOutside(picture(), QRect()), 0) << "the settings panel's mark did not come back";
}

TEST_F(PanelWindowTest, TheNextLevelPanelIsOnScreenAndTakesTheKeys) {
    startFreePlay();
    // As the end of a cleared level shows it.
    game->challenge.nextLevel.Picture3.visible = true;
    game->focus = Focus::Picture3;
    window->refresh();
    ASSERT_TRUE(window->nextLevelPanel()->root()->isVisible());
    const Panel* p3 = &game->challenge.nextLevel.Picture3;
    const ScrollBar& length = game->challenge.nextLevel.hscTmpL;
    // The arrow at the bar's right end raises the length from 5 to 6, and both captions below must
    // follow it.
    clickAt(at({p3}, length.left + length.width - 60, length.top + length.height / 2));
    EXPECT_EQ(length.value, 6);
    EXPECT_EQ(game->lblC[kCapNextLength].caption, "长度(06):");
    EXPECT_EQ(game->lblC[kCapNextStartScore].caption, "初始分数:003");
    clickAt(centreOf({p3}, game->challenge.nextLevel.optTmpShape[1]));
    EXPECT_TRUE(game->challenge.nextLevel.optTmpShape[1].value);
    moveAt(centreOf({p3}, game->challenge.nextLevel.Label7));
    EXPECT_TRUE(game->challenge.nextLevel.Label7.font.bold);
    // A point on bare panel background, which makes the hovered label normal again.
    moveAt(at({p3}, 200, 200));
    EXPECT_FALSE(game->challenge.nextLevel.Label7.font.bold);

    // The keyboard: "进入下一关" marked first; Tab to the bars and the shape, arrows move them.
    const KeyboardRing& ring = window->nextLevelPanel()->keyboardRing();
    EXPECT_EQ(ring.marked(), NextLevelPanelView::kNextStop);
    expectMarkAround({p3}, game->challenge.nextLevel.Label7.left, game->challenge.nextLevel.Label7.top,
                     game->challenge.nextLevel.Label7.width, game->challenge.nextLevel.Label7.height);
    // The order is the next-level label, the speed bar, the length bar, then the shape. Two Tabs
    // therefore reach the length, and Left takes it from 6 back to 5.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Left);
    EXPECT_EQ(length.value, 5);
    press(Qt::Key_Tab);
    press(Qt::Key_Left);
    EXPECT_TRUE(game->challenge.nextLevel.optTmpShape[0].value);
    // Two steps back from the shape pass the length bar and end on the speed bar.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Right);
    // The bar stops at its maximum, so the expected value is one small step above 80 or the
    // maximum, whichever is smaller.
    EXPECT_EQ(game->challenge.nextLevel.hscTmpS.value,
              std::min(game->challenge.nextLevel.hscTmpS.max, 80 + game->challenge.nextLevel.hscTmpS.smallChange));

    // Enter must close the panel in the records and on screen, and hand the keyboard back to the
    // window.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_FALSE(game->challenge.nextLevel.Picture3.visible);
    EXPECT_FALSE(window->nextLevelPanel()->root()->isVisible());
    EXPECT_EQ(game->focus, Focus::Window);
}

TEST_F(WindowTest, NoTickRunsWhileAMessageBoxWaitsForItsAnswer) {
    startFreePlay();
    const int ticks = game->recorder.tick();
    // -1 is no tick count, so the comparison below fails if the timer never ran.
    int ticksWhileOpen = -1;
    // messageBox() does not return until the box is closed, but the box runs an event loop in
    // which this timer fires. 400 ms are five steps of 80 ms, time enough for a stray one to show,
    // and closing the box lets the test go on.
    QTimer::singleShot(400, [&] {
        ticksWhileOpen = game->recorder.tick();
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    platform->messageBox("写不进去", "游龙无双", MessageIcon::Error);
    EXPECT_EQ(ticksWhileOpen, ticks) << "a step ran inside the handler that opened the box";
    // The game goes on once its window is the active one again, as the box asked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock->armed(); }, 2000)) << "the game did not go on after the answer";
    EXPECT_TRUE(window->isActiveWindow());
    // 300 ms hold more than three steps of 80 ms, so a resumed game must have moved its tick on.
    QTest::qWait(300);
    EXPECT_GT(game->recorder.tick(), ticks);
}

TEST_F(WindowTest, ThePointerCountHidesThePointerBelowZeroOnly) {
    EXPECT_EQ(platform->cursorCount(), 0);
    startFreePlay();
    // The count drops by one when play begins and rises by one when it ends. Below zero the
    // pointer is replaced by a blank cursor; at zero the override must be gone altogether, not
    // just changed to another shape.
    EXPECT_EQ(platform->cursorCount(), -1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(platform->cursorCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace youlong
