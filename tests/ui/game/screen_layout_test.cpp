// The layout on screens from the smallest the game takes to the largest: no two
// captions meet, every caption and panel lies on the screen, panels grow with the
// screen as captions do, their texts whole and never under 12 pixels, and through a
// scripted game on a map walled along its bottom no caption is ever hidden by the field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <memory>

#include "game/core/game.h"
#include "game/records/settings_file.h"
#include "game/ui/colour.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/name_box.h"
#include "game/ui/next_level_panel_view.h"
#include "game/ui/panel_box.h"
#include "game/ui/qt_platform.h"
#include "game/ui/screen_units.h"
#include "game/ui/settings_panel_view.h"
#include "game/ui/text_area_widget.h"
#include "mapfile/map_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/ui/offscreen_app.h"
#include "textlayout/line_breaking.h"

namespace youlong {
namespace {

// The Qt platform on a screen of the test's size (the offscreen screen is fixed).
class SizedPlatform : public QtPlatform {
public:
    SizedPlatform(const std::filesystem::path& dir, QSize screen) : QtPlatform(dir, dir / "Sounds"), screen_(screen) {}
    int screenWidthTwips() override { return screen_.width() * kTwipsPerPixel; }
    int screenHeightTwips() override { return screen_.height() * kTwipsPerPixel; }

private:
    QSize screen_;
};

struct ScreenSize {
    int w, h;
};
void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.w << "x" << s.h; }

class Layout : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        offscreenApp();
        QSettings("Youlong", "Youlong").clear();
        dir = freshScratchDir("ui-layout");
        std::filesystem::create_directories(dir / "Maps");
        std::filesystem::create_directories(dir / "Movies");
        screen = QRect(0, 0, GetParam().w, GetParam().h);
        layoutScale() = layoutScaleFor(screen.width(), screen.height());
        platform = std::make_unique<SizedPlatform>(dir, screen.size());
        game = std::make_unique<Game>(*platform);
        clock = std::make_unique<GameClock>(*game);
        // Only the test moves the game's time (play()): real time, which a loaded
        // machine stretches, would move the snakes on between two looks.
        clock->setHeld(GameClock::MessageBox, true);
        window = std::make_unique<GameWindow>(*game, *platform, *clock);
        window->open();
    }
    void TearDown() override {
        window.reset();
        layoutScale() = 1.0;
        QSettings("Youlong", "Youlong").clear();
        std::filesystem::remove_all(dir);
    }

    // Every visible caption on the screen and clear of every other, but those given as
    // pairs drawn on one place on purpose (a title word and its lit copy).
    void expectCaptionsApartAndOnScreen(const char* what, std::vector<std::pair<size_t, size_t>> together = {}) {
        SCOPED_TRACE(what);
        const auto& labels = window->scene().group(Scene::kLabels);
        std::vector<size_t> shown;
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i].visible) shown.push_back(i);
        ASSERT_FALSE(shown.empty());
        const auto& hint = window->scene().group(Scene::kHint);
        for (size_t a : shown) {
            EXPECT_TRUE(screen.contains(labels[a].rect)) << "lbl(" << a << ") runs off the screen";
            for (const auto& h : hint) {
                if (h.visible) {
                    EXPECT_FALSE(h.rect.intersects(labels[a].rect)) << "the hint meets lbl(" << a << ")";
                }
            }
            for (size_t b : shown) {
                if (b <= a || std::find(together.begin(), together.end(), std::make_pair(a, b)) != together.end())
                    continue;
                EXPECT_FALSE(labels[a].rect.intersects(labels[b].rect)) << "lbl(" << a << ") meets lbl(" << b << ")";
            }
        }
    }
    void expectOnScreen(const QWidget* panel, const char* what) {
        ASSERT_NE(panel, nullptr) << what;
        EXPECT_TRUE(panel->isVisible()) << what;
        EXPECT_TRUE(screen.contains(panel->geometry())) << what << " lies off the screen";
    }
    void key(int code) {
        window->dispatch([&] { game->Form_KeyDown(code); });
    }
    void play(int ms) {
        window->dispatch([&] { game->clock.advanceTo(game->clock.now() + ms); });
    }

    // The field as the window paints it (over a plain background), at the screen's size,
    // or with a border of pad pixels round it for what is drawn off the screen.
    QImage painted(int pad = 0) const {
        QImage image(screen.size() + QSize(2 * pad, 2 * pad), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        p.translate(pad, pad);
        window->scene().paint(p, QRegion(screen.adjusted(-pad, -pad, pad, pad)), Qt::black);
        return image;
    }
    // The same with the field's shapes hidden: the captions alone.
    QImage paintedWithoutField(int pad = 0) {
        std::vector<Shape*> shown;
        auto hideAll = [&](ShapeArray& a) {
            for (int i = 0; i <= a.ubound(); ++i)
                if (a[i].visible) shown.push_back(&a[i]);
        };
        hideAll(game->playfield.Block);
        hideAll(game->snakes[0].body);
        hideAll(game->snakes[1].body);
        if (game->imgFood.visible) shown.push_back(&game->imgFood);
        window->dispatch([&] {
            for (Shape* s : shown) s->visible = false;
        });
        QImage image = painted(pad);
        window->dispatch([&] {
            for (Shape* s : shown) s->visible = true;
        });
        return image;
    }

    // No pixel of a caption or its halo on the screen's edge or within two pixels of it,
    // nor off the screen.
    void expectCaptionsClearOfTheEdges(const char* what) {
        SCOPED_TRACE(what);
        constexpr int kPad = 40, kClear = 2;
        const QImage image = paintedWithoutField(kPad);
        const QRect inside = screen.adjusted(kClear, kClear, -kClear, -kClear).translated(kPad, kPad);
        QRect drawnOutside;
        for (int y = 0; y < image.height(); ++y) {
            const bool across = y < inside.top() || y > inside.bottom();
            for (int x = 0; x < image.width(); ++x) {
                if (!across && x == inside.left()) x = inside.right() + 1;  // the inside is not looked at
                if (x < image.width() && qGray(image.pixel(x, y)) > 24) drawnOutside |= QRect(x - kPad, y - kPad, 1, 1);
            }
        }
        EXPECT_TRUE(drawnOutside.isEmpty())
            << "a caption is drawn at the edge, in " << drawnOutside.x() << "," << drawnOutside.y() << " "
            << drawnOutside.width() << "x" << drawnOutside.height();
    }

    // Every caption lies above the field: the pixels of its own colour are as many with
    // the field's shapes drawn as without them (but in the cells of the food and the
    // heads, where a caption is see-through on purpose).
    void expectNoCaptionHidden(const char* what) {
        SCOPED_TRACE(what);
        const QImage with = painted();
        QRegion seeThrough;
        for (Scene::Group g : {Scene::kFood, Scene::kSnake1, Scene::kSnake2}) {
            const auto& items = window->scene().group(g);
            if (!items.empty() && items.back().visible) seeThrough += items.back().rect;
        }
        const QImage without = paintedWithoutField();
        const auto& labels = window->scene().group(Scene::kLabels);
        for (size_t i = 0; i < labels.size(); ++i) {
            if (!labels[i].visible) continue;
            const QRgb own = toQColor(labels[i].colour).rgb();
            int inWith = 0, inWithout = 0;
            const QRect r = labels[i].rect & screen;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (seeThrough.contains(QPoint(x, y))) continue;
                    inWith += with.pixel(x, y) == own;
                    inWithout += without.pixel(x, y) == own;
                }
            EXPECT_GE(inWith, inWithout) << "lbl(" << i << ") \"" << labels[i].caption << "\" is hidden by the field";
        }
    }

    // The hint of a halted round covers no snake, no food and not the start cell.
    void expectHintClear(const char* what) {
        SCOPED_TRACE(what);
        const auto& hint = window->scene().group(Scene::kHint);
        ASSERT_FALSE(hint.empty());
        ASSERT_TRUE(hint.front().visible) << "no hint";
        const QRect h = hint.front().rect;
        EXPECT_TRUE(screen.contains(h));
        for (Scene::Group g : {Scene::kFood, Scene::kSnake1, Scene::kSnake2})
            for (const Scene::Item& item : window->scene().group(g))
                EXPECT_FALSE(item.visible && item.rect.intersects(h)) << "the hint covers a shape the player follows";
        EXPECT_FALSE(h.intersects(
            twipsToPixelRect(game->grid.start1X, game->grid.start1Y, game->grid.cellSize, game->grid.cellSize)))
            << "the hint covers the start cell";
    }

    std::filesystem::path dir;
    QRect screen;
    std::unique_ptr<SizedPlatform> platform;
    std::unique_ptr<Game> game;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<GameWindow> window;
};

TEST_P(Layout, CaptionsStayApartAndPanelsOnTheScreen) {
    expectCaptionsApartAndOnScreen("the title", {{0, 1}, {2, 3}, {4, 5}});
    expectCaptionsClearOfTheEdges("the title");

    window->dispatch([&] { game->settingsPanel.OpenSettingsPanel(); });
    QWidget* panel = window->settingsPanel()->root();
    expectOnScreen(panel, "the settings panel");
    // In proportion to the screen as the captions are, where that leaves its texts 12
    // pixels or more: at most the design size then, and all of it on the screen.
    const double share = std::min(screen.width() / 1024.0, screen.height() / 768.0);
    EXPECT_NEAR(panel->width(), 705 * std::max(share, std::min(1.0, panel->width() / 705.0)), 2);
    if (share >= 1) {
        EXPECT_NEAR(panel->width(), 705 * share, 2) << "the panel grows with the screen";
    }
    for (const QWidget* w : panel->findChildren<QWidget*>())
        if (w->isVisibleTo(panel)) {
            const int px = w->font().pixelSize();
            EXPECT_TRUE(px < 0 || px >= 12) << w->metaObject()->className() << " text of " << px << " pixels";
        }
    // The title is not seen round the panel.
    for (size_t i : {0, 1, 2, 3, 4, 5, 7, 14, 15})
        EXPECT_FALSE(window->scene().group(Scene::kLabels)[i].visible) << "lbl(" << i << ") beside the panel";
    // The texts whole: every word of the guide, the long folder too, on lines inside
    // the page, none begun by a closing mark.
    for (int page : {0, 2}) {
        window->dispatch([&] { game->settingsPanel.optM_Click(page); });
        for (const TextAreaWidget* text : panel->findChildren<TextAreaWidget*>()) {
            if (!text->isVisibleTo(panel)) continue;
            EXPECT_TRUE(text->parentWidget()->rect().contains(text->geometry())) << "the text runs off its page";
            EXPECT_GE(text->lineAdvance(), QFontMetricsF(text->font()).height() * 1.05) << "no room between lines";
            for (const QString& line : text->lines())
                if (!line.isEmpty()) {
                    EXPECT_FALSE(isClosingPunctuation(line.front().unicode())) << line.toStdString();
                }
        }
    }
    window->dispatch([&] { game->settingsPanel.cmdCancel_Click(); });

    // A two-player game on a pair record of the longest names a name box takes.
    GameSettings s;
    s.speedSetting = 10;
    s.initLength = 5;
    s.twoPlayer = true;
    ASSERT_TRUE(writeGameSettings(dir / "Youlong.ini", s));
    ASSERT_TRUE(writePairRecord(dir / "Youlong.ini", {"龍龍龍龍龍龍龍", "蛇蛇蛇蛇蛇蛇蛇", 999, 999, 999}));
    window->dispatch([&] { game->lbl_Click(kLblStartLit); });
    ASSERT_TRUE(game->inGame);
    key(kKeyRight);
    key(kKeySpace);
    ASSERT_FALSE(game->haltHint().empty());
    expectCaptionsApartAndOnScreen("two players, paused");
    expectCaptionsClearOfTheEdges("two players, paused");

    // The pair's name box and the next-level panel, as the records show them.
    window->dispatch([&] {
        game->nameBoxes.picShow[2].visible = true;
        game->focus = Focus::Text3;
    });
    expectOnScreen(window->pairNameBox(), "the pair's name box");
    window->dispatch([&] {
        game->nameBoxes.picShow[2].visible = false;
        game->challenge.nextLevel.Picture3.visible = true;
        game->focus = Focus::Picture3;
    });
    expectOnScreen(window->nextLevelPanel()->root(), "the next-level panel");
    window->dispatch([&] {
        game->challenge.nextLevel.Picture3.visible = false;
        game->focus = Focus::Window;
    });
    key(kKeyEsc);

    // One player against a record of the longest holder's name.
    QSettings("Youlong", "Youlong").setValue("HighScore/NO.1", "999");
    QSettings("Youlong", "Youlong").setValue("HighScore/NO.1's Name", "龍龍龍龍龍龍龍");
    s.twoPlayer = false;
    ASSERT_TRUE(writeGameSettings(dir / "Youlong.ini", s));
    window->dispatch([&] { game->lbl_Click(kLblStartLit); });
    ASSERT_TRUE(game->inGame);
    expectCaptionsApartAndOnScreen("one player");
    expectCaptionsClearOfTheEdges("one player");
    window->dispatch([&] {
        game->nameBoxes.picShow[0].visible = true;
        game->focus = Focus::Text1;
    });
    expectOnScreen(window->soloNameBox(), "the name box");
}

// A scripted game on a map walled along its top and bottom rows, with a time limit: a
// snake runs the row above the bottom wall under the score board, round the field,
// then pauses; for one player and for two.
TEST_P(Layout, NoCaptionIsHiddenByTheFieldThroughAGameOnAWalledMap) {
    const int rows = game->grid.rows;
    MapData map;
    map.startPoint = {2 * 300, (rows - 2) * 300};
    map.timeLimit = 99;
    map.highScore = 999;
    map.holderName = "龍龍龍龍龍龍龍";
    map.pairRecord = {"龍龍龍龍龍龍龍", "蛇蛇蛇蛇蛇蛇蛇", 999, 999, 999};
    for (int col = 0; col < 24; ++col) {
        map.blockPoints.push_back({col * 300, (rows - 1) * 300});
        map.blockPoints.push_back({col * 300, 0});
    }
    map.blockCount = static_cast<int32_t>(map.blockPoints.size());
    ASSERT_TRUE(writeMap(dir / "Maps" / "Wall.8H", map));
    for (int two : {0, 1}) {
        SCOPED_TRACE(two ? "two players" : "one player");
        GameSettings s;
        s.speedSetting = 10;
        s.initLength = 8;
        s.gameMode = GameType::CustomMap;
        s.mapFile = "Wall.8H";
        s.twoPlayer = two == 1;
        ASSERT_TRUE(writeGameSettings(dir / "Youlong.ini", s));
        window->dispatch([&] { game->lbl_Click(kLblStartLit); });
        ASSERT_TRUE(game->inGame);
        expectHintClear("the first still moment");
        key(kKeyRight);
        for (int step = 0; step < 28 && game->roundLive; step += 4) {
            play(4 * 150);
            expectCaptionsApartAndOnScreen("running");
            expectNoCaptionHidden("running");
            expectCaptionsClearOfTheEdges("running");
        }
        // Snake 2 starts on a cell of chance, which may lie on snake 1's way.
        if (game->roundLive) key(kKeySpace);
        expectHintClear(game->roundLive ? "paused" : "the life ended");
        expectCaptionsApartAndOnScreen("halted");
        expectNoCaptionHidden("halted");
        expectCaptionsClearOfTheEdges("halted");
        key(kKeyEsc);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Values(ScreenSize{640, 480}, ScreenSize{800, 600}, ScreenSize{1024, 768},
                                           ScreenSize{1366, 768}, ScreenSize{1920, 1080}, ScreenSize{2560, 1440}),
                         [](const auto& p) { return std::to_string(p.param.w) + "x" + std::to_string(p.param.h); });

}  // namespace
}  // namespace youlong
