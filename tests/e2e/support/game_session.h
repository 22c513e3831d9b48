// The game run in a test as a player runs it: its screen, its runtime folder and home, the title, the first round.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/e2e/support/game_screen.h"
#include "tests/e2e/support/xvfb_session.h"

namespace youlong::e2e {

// HOME and the per-user settings folder under home, so nothing of the real user's is read or written.
std::map<std::string, std::string> homeEnvironment(const std::filesystem::path& home);

// The running test's own name, for folders that must not meet another test's.
std::string currentTestName();

// Mixed into a test fixture: a private 1024 x 768 screen, and the game started on it
// from a fresh runtime folder with a home folder of its own.
class GameSession {
protected:
    GameSession() = default;
    // A screen of another size or kind (one that can change its size).
    GameSession(int width, int height, XvfbSession::Screen kind) : x(width, height, kind) {}

    // A fresh runtime folder app of this name with an empty home folder inside it.
    void prepareApp(const std::string& name);
    // Starts the game with the home environment; returns at once.
    void launchGame();
    // Starts the game and waits for the title's first word.
    void startGame();
    // "开始" clicked as a player does; the green head shows on its start cell, column 11, row 8.
    void startFreePlay();
    // Snake 1's head, when exactly one cell shows it.
    std::optional<Cell> head() const { return onlyCellOf(x.screenshot(), kHead); }

    XvfbSession x{1024, 768};
    std::filesystem::path app;
    std::filesystem::path home;
    std::optional<Program> game;
};

// Whether the title's first word shows in its blue look.
bool titleShown(const XvfbSession& x);

// Whether the name box of a new record shows: a light grey plate in the middle of the screen.
bool nameBoxShown(const XvfbSession& x);

// Types text into the name box and waits for its own effect, more blue text in the
// white name field across the middle of the box; false when that never came.
bool typeName(const XvfbSession& x, const std::string& text);

// Steers snake 1 from its start cell heading nowhere until it has eaten the food: down
// to the food's row, then right along it (the field wraps). Each key is chosen from where
// the head is seen, so a late look on a busy machine, which lets the head run past the
// row, costs only another lap down to it; with only Down and Right the head never turns
// back into its body. The heading it ends on, or nothing when the food was never eaten.
std::optional<std::string> steerToFood(const XvfbSession& x, Cell food);

}  // namespace youlong::e2e
