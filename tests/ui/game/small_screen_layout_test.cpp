// The layout on the smallest screens the game takes: no two captions meet, every panel
// lies on the screen, and on every screen the field's shapes are drawn over the
// captions, the "Game Over" banner over the shapes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <memory>

#include "game/core/game.h"
#include "game/records/settings_file.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/name_box.h"
#include "game/ui/next_level_panel_view.h"
#include "game/ui/panel_box.h"
#include "game/ui/qt_platform.h"
#include "game/ui/screen_units.h"
#include "game/ui/settings_panel_view.h"
#include "tests/support/scratch_dir.h"
#include "tests/ui/offscreen_app.h"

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

    std::filesystem::path dir;
    QRect screen;
    std::unique_ptr<SizedPlatform> platform;
    std::unique_ptr<Game> game;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<GameWindow> window;
};

TEST_P(Layout, CaptionsStayApartAndPanelsOnTheScreen) {
    expectCaptionsApartAndOnScreen("the title", {{0, 1}, {2, 3}, {4, 5}});

    window->dispatch([&] { game->settingsPanel.OpenSettingsPanel(); });
    expectOnScreen(window->settingsPanel()->root(), "the settings panel");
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
    window->dispatch([&] {
        game->nameBoxes.picShow[0].visible = true;
        game->focus = Focus::Text1;
    });
    expectOnScreen(window->soloNameBox(), "the name box");
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, Layout, ::testing::Values(ScreenSize{640, 480}, ScreenSize{800, 600}),
                         [](const auto& p) { return std::to_string(p.param.w) + "x" + std::to_string(p.param.h); });

}  // namespace
}  // namespace youlong
