// The game as a desktop citizen under a real window manager (openbox): while its window
// is on another desktop, minimised or not the active window the round is held, and
// when it is back it holds the keyboard again and the round goes on where it stood; a
// second start brings the running game to the front.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "tests/e2e/support/game_session.h"
#include "tests/e2e/support/window_manager.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kStepMs = 150;  // speed 10

// The turns recorded in the live direction file (4-byte records: direction, step): each
// one's step number.
std::vector<int> recordedTurnSteps(const fs::path& movies) {
    std::ifstream in(movies / "temp.mov", std::ios::binary);
    std::vector<int> steps;
    char record[4];
    while (in.read(record, sizeof record)) {
        const auto tick =
            static_cast<int16_t>(static_cast<uint8_t>(record[2]) | (static_cast<uint8_t>(record[3]) << 8));
        const auto dir = static_cast<int16_t>(static_cast<uint8_t>(record[0]) | (static_cast<uint8_t>(record[1]) << 8));
        if (dir >= 37 && dir <= 40) steps.push_back(tick);
    }
    return steps;
}

long long msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

class WindowAwayTest : public ::testing::Test, protected GameSession {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepareApp("window_away_" + currentTestName()));
        env = homeEnvironment(home);
        env["XDG_CACHE_HOME"] = (home / ".cache").string();
        env["XDG_DATA_HOME"] = (home / ".local" / "share").string();
        // An empty map at the slowest speed: its rounds are recorded, turn by turn.
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        m.holderName = "qox";
        m.highScore = 99;
        ASSERT_TRUE(writeMap(app / "Maps" / "Away.8H", m));
        GameSettings s;
        s.speedSetting = 10;
        s.initLength = 5;
        s.gameMode = GameType::CustomMap;
        s.mapFile = "Away.8H";
        ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", s));
        wm.emplace(x, "openbox", app, env);
        ASSERT_TRUE(waitForWindowManager(x)) << "openbox did not start";
        game.emplace(x, app / "Youlong", app, env);
        window = activeWindowOf(*game);
        ASSERT_TRUE(window) << "the game's window never became active";
        ASSERT_TRUE(waitFor([&] { return titleShown(x); })) << "the title never showed";
        ASSERT_TRUE(waitFor([&] { return x.keyboardGrabbed(); })) << "the game should hold the keyboard";
    }

    std::optional<WindowId> activeWindowOf(Program& program) {
        std::optional<WindowId> w;
        waitFor([&] {
            w = windowOfProcess(x, program.pid());
            return w && activeWindow(x) == *w;
        });
        return w;
    }

    bool gameActive() { return activeWindow(x) == *window; }

    std::map<std::string, std::string> env;
    std::optional<Program> wm;
    std::optional<WindowId> window;
};

struct Away {
    const char* name;
    // Takes the game's window away, and brings it back, as a desktop user would.
    std::function<void(const XvfbSession&, WindowId game, WindowId other)> leave, back;
};

std::string hex(WindowId w) { return std::to_string(w); }

const Away kAways[] = {
    {"AnotherDesktop",
     [](const XvfbSession& x, WindowId, WindowId) {
         x.xdotool({"set_desktop", "1"});
     },
     [](const XvfbSession& x, WindowId, WindowId) {
         x.xdotool({"set_desktop", "0"});
     }},
    {"Minimised",
     [](const XvfbSession& x, WindowId g, WindowId) {
         x.xdotool({"windowminimize", hex(g)});
     },
     [](const XvfbSession& x, WindowId g, WindowId) {
         x.xdotool({"windowactivate", hex(g)});
     }},
    {"AnotherWindowActive",
     [](const XvfbSession& x, WindowId, WindowId o) {
         x.xdotool({"windowactivate", hex(o)});
     },
     [](const XvfbSession& x, WindowId g, WindowId) {
         x.xdotool({"windowactivate", hex(g)});
     }},
};

TEST_F(WindowAwayTest, TheRoundIsHeldWhileTheWindowIsAwayAndTakesKeysWhenBack) {
    // Another window to make active: xmessage does not say its process id, so it is the
    // other managed window.
    Program other(x, "xmessage", app, env, {"-geometry", "+10+10", "another window"});
    ASSERT_TRUE(waitFor([&] { return stackingOrder(x).size() == 2; })) << "xmessage never showed";
    const auto stack = stackingOrder(x);
    const WindowId otherWindow = stack.front() == *window ? stack.back() : stack.front();
    if (!gameActive()) x.xdotool({"windowactivate", hex(*window)});
    ASSERT_TRUE(waitFor([&] { return gameActive() && x.keyboardGrabbed(); }));

    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    const std::vector<std::string> turns = {"Down", "Right", "Up", "Left"};
    size_t turn = 0;
    for (const Away& away : kAways) {
        SCOPED_TRACE(away.name);
        // A turn, then a step or two, then away for 2.5 s: at 150 ms a step that would
        // be 16 steps.
        const size_t before = recordedTurnSteps(app / "Movies").size();
        const auto start = Clock::now();
        x.key(turns[turn++ % turns.size()]);
        ASSERT_TRUE(waitFor([&] { return recordedTurnSteps(app / "Movies").size() == before + 1; }))
            << "the turn was not recorded";
        std::this_thread::sleep_for(300ms);
        const long long presentBefore = msSince(start);
        away.leave(x, *window, otherWindow);
        ASSERT_TRUE(waitFor([&] { return !gameActive(); })) << "the window never went away";
        EXPECT_TRUE(waitFor([&] { return !x.keyboardGrabbed(); })) << "the game kept the keyboard while away";
        std::this_thread::sleep_for(2500ms);
        const auto backAt = Clock::now();
        away.back(x, *window, otherWindow);
        ASSERT_TRUE(waitFor([&] { return gameActive(); })) << "the window never came back";
        ASSERT_TRUE(waitFor([&] { return x.keyboardGrabbed(); })) << "the keyboard was not taken again";
        // A key at once: it ends the ready moment and turns the snake.
        x.key(turns[turn++ % turns.size()]);
        ASSERT_TRUE(waitFor([&] { return recordedTurnSteps(app / "Movies").size() == before + 2; }))
            << "the game took no key after coming back";
        const long long presentAfter = msSince(backAt);
        const auto steps = recordedTurnSteps(app / "Movies");
        const int between = steps[before + 1] - steps[before];
        // Only the time the window was there counts, give or take the moments a busy
        // machine takes to tell the game it went away and came back (two steps each).
        EXPECT_LE(between, (presentBefore + presentAfter) / kStepMs + 4)
            << "steps while the window was away: " << between << " in " << presentBefore << " + " << presentAfter
            << " ms present";
        EXPECT_GE(between, 1) << "the round did not go on";
    }
    // Esc still ends the game from where it stands.
    x.key("Escape");
    ASSERT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kMagenta, wordBand(0)).isEmpty(); }))
        << "the title did not come back";
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

// A second start brings the running game to the front and ends; a lock left by a killed
// game is taken over.
TEST_F(WindowAwayTest, ASecondStartBringsTheRunningGameForwardAndEnds) {
    x.xdotool({"windowminimize", hex(*window)});
    ASSERT_TRUE(waitFor([&] { return !gameActive(); })) << "the window was not minimised";
    Program second(x, app / "Youlong", app, env);
    EXPECT_EQ(second.waitForExit(), std::optional<int>(0));
    EXPECT_TRUE(waitFor([&] { return gameActive(); })) << "the running game did not come forward";
    EXPECT_TRUE(waitFor([&] { return x.keyboardGrabbed(); })) << "nor take the keyboard again";
    EXPECT_TRUE(game->running());

    // The running game killed: its lock goes with it, and the next start runs.
    ::kill(game->pid(), SIGKILL);
    game->waitForExit();
    game.emplace(x, app / "Youlong", app, env);
    ASSERT_TRUE(activeWindowOf(*game)) << "a start after a killed game did not open its window";
    ASSERT_TRUE(waitFor([&] { return titleShown(x); }));
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

}  // namespace
}  // namespace youlong::e2e
