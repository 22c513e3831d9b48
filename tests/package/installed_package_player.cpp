// A player with an empty home on a Debian system where the package is installed: a
// round of the game and a map saved in the editor both land in the per-user folder, and
// nothing is written where the package put its files. Run by tests/package/run.sh on a
// fresh root it makes (YOULONG_PACKAGE_ROOT, played by its user "player" through chroot),
// and as the package's autopkgtest on the system it runs on (YOULONG_PACKAGE_ROOT=/, played
// by the user running the test, whose empty home for it is YOULONG_PLAYER_HOME).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/support/desktop_entry.h"
#include "tests/e2e/support/game_screen.h"
#include "tests/e2e/support/xvfb_session.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class InstalledPackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* r = std::getenv("YOULONG_PACKAGE_ROOT");
        if (!r) GTEST_SKIP() << "YOULONG_PACKAGE_ROOT is not set (make package-test and the autopkgtest set it)";
        root = r;
        if (root == "/") {
            const char* h = std::getenv("YOULONG_PLAYER_HOME");
            ASSERT_NE(h, nullptr) << "YOULONG_PLAYER_HOME: the player's empty home";
            home = h;
        } else {
            home = "/home/player";
        }
        ASSERT_TRUE(x.ok()) << "no Xvfb";
        ASSERT_TRUE(fs::is_empty(onHost(home))) << "the player's home should start empty";
    }

    // Runs an installed program as its menu entry runs it, as the player, with only the
    // environment a desktop session would give it.
    Program startAsPlayer(const std::string& program) {
        const std::string command =
            desktopEntryExec(onHost("/usr/share/applications") / ("org.youlong." + program + ".desktop"));
        EXPECT_EQ(command, "/usr/games/" + program);
        std::vector<std::string> args = {
            "/usr/bin/env", "-i",   "HOME=" + home.string(), "DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb",
            "LANG=C.UTF-8", command};
        if (root == "/") return Program(x, args.front(), home, {}, {args.begin() + 1, args.end()});
        args.insert(args.begin(), {"--userspec=player:player", root.string()});
        return Program(x, "chroot", "/", {}, args);
    }

    // A path of the system the package is installed on, as this process sees it.
    fs::path onHost(const fs::path& p) const { return root / p.relative_path(); }
    fs::path userFolder() const { return onHost(home) / ".local" / "share" / "Youlong"; }

    XvfbSession x{1024, 768};
    fs::path root;
    fs::path home;  // the player's, on the system the package is installed on
};

TEST_F(InstalledPackageTest, ARoundAndASavedMapLandInThePerUserFolder) {
    const auto started = fs::file_time_type::clock::now();

    // The game: free play, a crash into the snake's own body, Esc to the title, Esc out.
    {
        Program game = startAsPlayer("Youlong");
        ASSERT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kBlue, wordBand(0)).isEmpty(); }, 60s))
            << "the title never showed";
        ASSERT_TRUE(pressTitleWord(x, 0));
        ASSERT_TRUE(waitFor([&] { return cellColour(x.screenshot(), {11, 8}) == kHead; })) << "no free play";
        x.key("Right");
        ASSERT_TRUE(waitFor(
            [&] {
                return cellColour(x.screenshot(), {13, 8}) == kHead;
            },
            10s, 5ms))
            << "the snake did not go right";
        ASSERT_TRUE(turnIntoOwnBody(x, "Right", [&] {
            return !boxOf(x.screenshot(), kRed, QRect(0, 0, 1024, 400)).isEmpty();
        })) << "no \"Game Over\"";
        x.key("Escape");
        ASSERT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kMagenta, wordBand(2)).isEmpty(); }))
            << "Esc did not go back to the title";
        x.key("Escape");
        EXPECT_EQ(game.waitForExit(), std::optional<int>(0));
    }
    // The game start made the settings file; start-up opened the replay files.
    for (const char* made : {"Youlong.ini", "Movies/temp.mov", "Movies/temp.fod"})
        EXPECT_TRUE(fs::is_regular_file(userFolder() / made)) << made;
    for (const auto& level : fs::directory_iterator(onHost("/usr/share/youlong/Maps/Ggzj")))
        EXPECT_TRUE(fs::exists(userFolder() / "Maps" / "Ggzj" / level.path().filename())) << level.path();

    // The editor: an obstacle in the top row, saved under the default name.
    {
        Program editor = startAsPlayer("YoulongEdit");
        constexpr int left = (1024 - 768) / 2, top = (768 - 576) / 2;
        const int cellX = left + (5 * 384 + 192) / 15, cellY = top + 192 / 15;
        ASSERT_TRUE(waitFor([&] { return x.pixel(left + 192 / 15, cellY) == 0x80FF80; }, 60s))
            << "the editor's window did not show";
        x.click(cellX, cellY);
        ASSERT_TRUE(waitFor([&] { return x.pixel(cellX, cellY) == 0xFFC080; })) << "no obstacle painted";
        x.click(left + 623 + 50, top + 576 * 5 / 10 + 18);  // "保存"
        ASSERT_TRUE(waitFor([&] { return fs::exists(userFolder() / "Maps" / "默认.8H"); }))
            << "the map was not saved in the per-user folder";
        editor.kill();
    }

    // Nothing where the package put its programs and data changed.
    for (const char* folder : {"/usr/games", "/usr/share/youlong"}) {
        for (const auto& entry : fs::recursive_directory_iterator(onHost(folder))) {
            if (entry.is_regular_file() && !entry.is_symlink()) {
                EXPECT_LT(entry.last_write_time(), started) << entry.path();
            }
        }
    }
}

}  // namespace
}  // namespace youlong::e2e
