// The game under the window managers of desktops with several workspaces (openbox,
// xfwm4): a second start made on another desktop brings the running game to that
// desktop, on screen, active and holding the keyboard; and while another window has
// the keyboard and the game is still in sight, the game says it is held and how to go
// on, and a click on it goes on. Each manager runs on a display of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "tests/e2e/support/game_session.h"
#include "tests/e2e/support/window_manager.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr unsigned kSign = 0xFFFF00;         // the window's own signs are yellow
const QRect kSignBand(0, 0, 1024, 768 / 3);  // high on the screen
constexpr int kHeldSignWidth = 300;          // two long lines; "准 备" is far narrower
constexpr int kHeldSignHeight = 50;          // both lines

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (::access((fs::path(dirs.substr(start, end - start)) / program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::string testFolderName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return "desktops_" + name;
}

class DesktopsTest : public ::testing::TestWithParam<std::string>, protected GameSession {
protected:
    void SetUp() override {
        const std::string manager = GetParam();
        if (!onPath(manager)) GTEST_SKIP() << manager << " is not installed: tools/install-deps.sh --test adds it";
        ASSERT_NO_FATAL_FAILURE(prepareApp(testFolderName()));
        env = homeEnvironment(home);
        env["XDG_CACHE_HOME"] = (home / ".cache").string();
        env["XDG_DATA_HOME"] = (home / ".local" / "share").string();
        // An empty map at the slowest speed.
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        m.holderName = "qox";
        m.highScore = 99;
        ASSERT_TRUE(writeMap(app / "Maps" / "Desk.8H", m));
        GameSettings s;
        s.speedSetting = 10;
        s.initLength = 5;
        s.gameMode = GameType::CustomMap;
        s.mapFile = "Desk.8H";
        ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", s));

        if (manager == "xfwm4") {
            // xfwm4 reads its settings from xfconfd, which it reaches over a session
            // bus: a private one, ended with the test.
            const std::string address =
                "unix:abstract=youlong-e2e-" + std::to_string(::getpid()) + "-" + x.displayName().substr(1);
            bus.emplace(x, "dbus-daemon", app, env,
                        std::vector<std::string>{"--session", "--nofork", "--address=" + address});
            ASSERT_TRUE(waitFor([&] {
                return x.run("dbus-send", {"--bus=" + address, "--dest=org.freedesktop.DBus", "--print-reply",
                                           "/org/freedesktop/DBus", "org.freedesktop.DBus.Peer.Ping"}) == 0;
            })) << "the private session bus did not start";
            auto managerEnv = env;
            managerEnv["DBUS_SESSION_BUS_ADDRESS"] = address;
            managerEnv["NO_AT_BRIDGE"] = "1";  // no accessibility bus for GTK to start
            wm.emplace(x, "xfwm4", app, managerEnv, std::vector<std::string>{"--compositor=off"});
        } else {
            wm.emplace(x, manager, app, env);
        }
        ASSERT_TRUE(waitForWindowManager(x)) << manager << " did not start";
        ASSERT_TRUE(waitFor([&] { return currentDesktop(x) == 0UL; })) << manager << " shows no desktop 0";

        game.emplace(x, app / "Youlong", app, env);
        waitFor([&] {
            window = windowOfProcess(x, game->pid());
            return window && gameActive();
        });
        ASSERT_TRUE(window && gameActive()) << "the game's window never became active (window " << window.value_or(0)
                                            << ", active " << activeWindow(x) << ")";
        ASSERT_TRUE(waitFor([&] { return titleShown(x); })) << "the title never showed";
        ASSERT_TRUE(waitFor([&] { return x.keyboardGrabbed(); })) << "the game should hold the keyboard";
    }

    bool gameActive() { return activeWindow(x) == *window; }
    int heldSignWidth() { return boxOf(x.screenshot(), kSign, kSignBand).width(); }
    // Another window takes the keyboard; the game, full screen, is still in sight.
    void holdByAnotherWindow() {
        other.emplace(x, "xmessage", app, env, std::vector<std::string>{"-geometry", "+10+10", "another window"});
        ASSERT_TRUE(waitFor([&] { return managedWindows(x).size() == 2; })) << "xmessage never showed";
        const auto managed = managedWindows(x);
        const WindowId otherWindow = managed.front() == *window ? managed.back() : managed.front();
        x.xdotool({"windowactivate", std::to_string(otherWindow)});
        ASSERT_TRUE(waitFor([&] { return activeWindow(x) == otherWindow; })) << "the other window never became active";
    }

    std::map<std::string, std::string> env;
    std::optional<Program> bus;  // declared before the manager: it ends after it
    std::optional<Program> wm;
    std::optional<WindowId> window;
    std::optional<Program> other;
};

TEST_P(DesktopsTest, ASecondStartOnAnotherDesktopBringsTheGameToThatDesktop) {
    EXPECT_EQ(desktopOf(x, *window), 0UL);
    x.xdotool({"set_desktop", "1"});
    ASSERT_TRUE(waitFor([&] { return currentDesktop(x) == 1UL && !windowShown(x, *window); }))
        << "the player did not reach desktop 1 away from the game";

    Program second(x, app / "Youlong", app, env);
    EXPECT_EQ(second.waitForExit(), std::optional<int>(0));
    // The game came to the player: they stay on the desktop they started it from.
    EXPECT_TRUE(waitFor([&] { return desktopOf(x, *window) == 1UL && windowShown(x, *window); }))
        << "the game is on desktop " << desktopOf(x, *window).value_or(99) << ", the player on "
        << currentDesktop(x).value_or(99);
    EXPECT_EQ(currentDesktop(x), 1UL);
    EXPECT_TRUE(waitFor([&] { return gameActive(); })) << "the game is not the active window";
    EXPECT_TRUE(waitFor([&] { return x.keyboardGrabbed(); })) << "nor holds the keyboard again";
    EXPECT_TRUE(waitFor([&] { return titleShown(x); })) << "the title is not on screen";

    // It answers the keys there: Esc at the title ends it.
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

TEST_P(DesktopsTest, HeldInSightTheGameSaysSoAndAClickGoesOn) {
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    x.key("Down");
    ASSERT_TRUE(waitFor([&] { return head() && head()->row > 9; })) << "the snake did not set off";
    EXPECT_LT(heldSignWidth(), kHeldSignWidth) << "a held sign while the game had the keyboard";

    ASSERT_NO_FATAL_FAILURE(holdByAnotherWindow());
    EXPECT_TRUE(waitFor([&] { return heldSignWidth() >= kHeldSignWidth; })) << "the game did not say it is held";
    const auto heldAt = head();
    ASSERT_TRUE(heldAt);
    std::this_thread::sleep_for(600ms);  // four steps at this speed
    EXPECT_EQ(head(), heldAt) << "the snake went on while the game was held";

    // The click the sign asks for, away from the other window.
    x.click(700, 600);
    EXPECT_TRUE(waitFor([&] { return gameActive() && x.keyboardGrabbed(); })) << "the click did not bring it back";
    EXPECT_TRUE(waitFor([&] { return heldSignWidth() < kHeldSignWidth; })) << "the held sign stayed";
    x.key("Right");  // ends the ready moment and turns
    EXPECT_TRUE(waitFor([&] { return head() && head() != heldAt && head()->row == heldAt->row; }))
        << "the round did not go on with the keys";
    EXPECT_TRUE(game->running());
}

// Held with the settings panel open over the title: the sign shows whole above the
// panel, and a click on the panel only gives the keys back, to the panel.
TEST_P(DesktopsTest, HeldWithTheSettingsPanelOpenTheSignShowsAboveIt) {
    ASSERT_TRUE(pressTitleWord(x, 1)) << "\"设置\" never answered the pointer";
    const QPoint inPanel(400, 540);  // the panel's blank text area; black on the title
    const auto panelShown = [&] { return (x.pixel(inPanel.x(), inPanel.y()) & 0xFFFFFFu) != 0; };
    ASSERT_TRUE(waitFor(panelShown)) << "the panel never showed";
    EXPECT_LT(heldSignWidth(), kHeldSignWidth) << "a held sign while the game had the keyboard";

    ASSERT_NO_FATAL_FAILURE(holdByAnotherWindow());
    EXPECT_TRUE(waitFor([&] {
        const QRect sign = boxOf(x.screenshot(), kSign, kSignBand);
        return sign.width() >= kHeldSignWidth && sign.height() >= kHeldSignHeight;
    })) << "the held sign is not whole above the panel";

    x.click(inPanel.x(), inPanel.y());
    EXPECT_TRUE(waitFor([&] { return gameActive() && x.keyboardGrabbed(); })) << "the click did not bring it back";
    EXPECT_TRUE(waitFor([&] { return heldSignWidth() < kHeldSignWidth; })) << "the held sign stayed";
    EXPECT_TRUE(panelShown()) << "the click went through to the panel";
    x.key("Escape");
    EXPECT_TRUE(waitFor([&] { return !panelShown(); })) << "the panel did not take the keys again";
    EXPECT_TRUE(game->running());
}

INSTANTIATE_TEST_SUITE_P(Managers, DesktopsTest, ::testing::Values("openbox", "xfwm4"),
                         [](const ::testing::TestParamInfo<std::string>& manager) { return manager.param; });

}  // namespace
}  // namespace youlong::e2e
