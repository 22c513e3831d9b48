// Both programs under a real window manager (openbox): the game covers the screen above
// every window, also those opened later, and holds the keyboard until Esc ends it; the
// editor's window stands in the middle of the screen in its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "tests/e2e/support/game_session.h"
#include "tests/e2e/support/window_manager.h"
#include "tests/e2e/support/xvfb_session.h"

namespace youlong::e2e {
namespace {

using namespace std::chrono_literals;

class WindowManagerTest : public ::testing::Test, protected GameSession {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepareApp("window_manager_" + currentTestName()));
        env = homeEnvironment(home);
        env["XDG_CACHE_HOME"] = (home / ".cache").string();
        env["XDG_DATA_HOME"] = (home / ".local" / "share").string();
        wm.emplace(x, "openbox", app, env);
        ASSERT_TRUE(waitForWindowManager(x)) << "openbox did not start";
    }

    // The program's window once the manager has mapped it and made it active.
    std::optional<WindowId> activeWindowOf(Program& program) {
        std::optional<WindowId> window;
        waitFor([&] {
            window = windowOfProcess(x, program.pid());
            return window && activeWindow(x) == *window;
        });
        return window;
    }

    std::map<std::string, std::string> env;
    std::optional<Program> wm;
};

TEST_F(WindowManagerTest, TheGameCoversTheScreenAboveLaterWindowsAndEscGivesTheKeyboardBack) {
    game.emplace(x, app / "Youlong", app, env);
    const auto window = activeWindowOf(*game);
    ASSERT_TRUE(window) << "the game's window never became active";
    ASSERT_TRUE(waitFor([&] { return titleShown(x); })) << "the title never showed";
    EXPECT_EQ(frameRect(x, *window), QRect(0, 0, 1024, 768)) << "full screen, no frame";
    const auto states = windowStates(x, *window);
    EXPECT_NE(std::find(states.begin(), states.end(), "_NET_WM_STATE_ABOVE"), states.end());
    EXPECT_TRUE(waitFor([&] { return x.keyboardGrabbed(); })) << "the game should hold the keyboard";

    // A window opened later, in the middle of the screen, stays below the game.
    // (xmessage does not say its process id: it is the other managed window.)
    Program later(x, "xmessage", app, env, {"-center", "a later window"});
    ASSERT_TRUE(waitFor([&] { return stackingOrder(x).size() == 2; })) << "xmessage never showed";
    const auto stack = stackingOrder(x);
    const WindowId other = stack.front() == *window ? stack.back() : stack.front();
    EXPECT_EQ(stack.back(), *window) << "the game is no longer on top";
    EXPECT_FALSE(boxOf(x.screenshot(), kBlue, wordBand(1)).isEmpty()) << "the title's middle word is covered";

    // The keys still reach the game: Esc at the title ends it, and the keyboard is free.
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
    EXPECT_FALSE(x.keyboardGrabbed());
    EXPECT_TRUE(waitFor([&] { return activeWindow(x) == other; })) << "the later window did not get the keyboard";
}

TEST_F(WindowManagerTest, TheEditorStandsCentredInItsFrame) {
    Program editor(x, app / "YoulongEdit", app, env);
    const auto window = activeWindowOf(editor);
    ASSERT_TRUE(window) << "the editor's window never became active";
    QRect frame;
    // Centred once the frame is there; the window may take a moment to move.
    const bool centred = waitFor([&] {
        frame = frameRect(x, *window);
        const int left = frame.left(), right = 1024 - (frame.right() + 1);
        const int top = frame.top(), bottom = 768 - (frame.bottom() + 1);
        return frame.size() != windowRect(x, *window).size() && std::abs(left - right) <= 1 &&
               std::abs(top - bottom) <= 1;
    });
    EXPECT_TRUE(centred) << "frame at " << frame.x() << "," << frame.y() << " size " << frame.width() << "x"
                         << frame.height();
    // The manager's own close key ends it: the window goes, then the program. On a very
    // busy machine (load four times the cores) one Alt+F4 in a few hundred has been left
    // unanswered while openbox went on answering other requests; the key is then
    // pressed once more, and the log says so.
    const auto closed = [&] {
        x.key("alt+F4");
        return waitFor([&] { return !windowShown(x, *window); });
    };
    bool gone = closed();
    if (!gone) {
        std::cerr << "The editor's window stayed after Alt+F4: pressing it again.\n";
        gone = closed();
    }
    EXPECT_TRUE(gone) << "the editor's window stayed after Alt+F4, twice";
    EXPECT_EQ(editor.waitForExit(), std::optional<int>(0));
}

}  // namespace
}  // namespace youlong::e2e
