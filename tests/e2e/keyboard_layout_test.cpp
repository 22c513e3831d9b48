// Snake 2's keys under keyboard layouts set with setxkbmap: on Russian and Greek the keys
// at W/A/S/D's places steer; on French the letters W/A/S/D steer wherever they lie.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "game/records/settings_file.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

using namespace std::chrono_literals;

struct Layout {
    const char* name;                 // for setxkbmap
    std::array<const char*, 4> keys;  // the keysyms that type up, right, down, left for snake 2
};

// Up, right, down, left: clockwise, each a quarter turn from the one before.
constexpr int kUp = 0, kRight = 1;
constexpr Cell kStep[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr Cell kSnake1{11, 8};  // snake 1 stays still on its start cell

class KeyboardLayoutTest : public ::testing::TestWithParam<Layout>, protected GameSession {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepareApp(std::string("keyboard_layout_") + GetParam().name));
        ASSERT_EQ(x.run("setxkbmap", {"-display", x.displayName(), GetParam().name}), 0);
        GameSettings settings;
        settings.speedSetting = 10;  // 150 ms a cell
        settings.initLength = 5;
        settings.twoPlayer = true;
        ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", settings));
        ASSERT_NO_FATAL_FAILURE(startGame());
        // Snake 2 starts on a random cell, which may lie under the score board; then
        // back to the title and a new game.
        for (int attempt = 0; attempt < 5; ++attempt) {
            ASSERT_TRUE(pressTitleWord(x, 0));
            ASSERT_TRUE(waitFor([&] { return cellColour(x.screenshot(), kSnake1) == kHead; })) << "no free play";
            if (waitFor([&] { return head2().has_value(); }, 5s)) return;
            x.key("Escape");
            ASSERT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kMagenta, wordBand(2)).isEmpty(); }))
                << "Esc did not go back to the title";
        }
        FAIL() << "snake 2 never showed";
    }

    std::optional<Cell> head2() const { return onlyCellOf(x.screenshot(), kHead2); }

    // Presses the key for a direction once the way ahead cannot cross snake 1, and
    // waits for snake 2's head to go that way. `going` is the way it goes now (-1 while
    // it stands). On a busy machine the key may be handled some cells after the screen
    // read that chose the moment, so the head turns up to kLate cells further on: the
    // way ahead is kept clear of snake 1 for all of them, and the turn is seen on any of
    // their lines.
    bool steer(int direction, int going) {
        constexpr int kLate = 6;
        const bool vertical = kStep[direction].col == 0;
        const int late = going < 0 ? 0 : kLate;
        const auto along = [&](Cell c, int dir, int k) {
            return Cell{((c.col + k * kStep[dir].col) % kCols + kCols) % kCols,
                        ((c.row + k * kStep[dir].row) % kRows + kRows) % kRows};
        };
        std::optional<Cell> from;
        if (!waitFor(
                [&] {
                    from = head2();
                    if (!from) return false;
                    for (int k = 0; k <= late; ++k) {
                        const Cell turn = going < 0 ? *from : along(*from, going, k);
                        if (vertical ? turn.col == kSnake1.col : turn.row == kSnake1.row) return false;
                    }
                    return true;
                },
                10s, 5ms))
            return false;
        x.key(GetParam().keys[static_cast<size_t>(direction)]);
        // Two cells or more straight ahead of where the head turned: the next quarter turn
        // then cannot close a square on the snake's own body, and a screen read late on
        // a busy machine still finds the head on that line.
        const int cells = vertical ? kRows : kCols;
        return waitFor(
            [&] {
                const auto now = head2();
                if (!now) return false;
                for (int k = 0; k <= late; ++k) {
                    const Cell turn = going < 0 ? *from : along(*from, going, k);
                    for (int m = 2; m < cells; ++m)
                        if (*now == along(turn, direction, m)) return true;
                }
                return false;
            },
            10s, 5ms);
    }
};

TEST_P(KeyboardLayoutTest, SnakeTwoTurnsEveryWay) {
    // Vertical first unless snake 2 shares snake 1's column.
    const int first = head2()->col == kSnake1.col ? kRight : kUp;
    for (int turn = 0; turn < 4; ++turn) {
        const int direction = (first + turn) % 4;
        const int going = turn == 0 ? -1 : (direction + 3) % 4;
        ASSERT_TRUE(steer(direction, going)) << GetParam().keys[static_cast<size_t>(direction)] << " did not steer";
    }
    x.key("Escape");
    // The title's blue "无双" at the top right: nothing of a game is blue up there.
    ASSERT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kBlue, QRect(512, 0, 512, 230)).isEmpty(); }))
        << "Esc did not go back to the title";
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyboardLayoutTest,
    ::testing::Values(Layout{"ru", {"Cyrillic_tse", "Cyrillic_ve", "Cyrillic_yeru", "Cyrillic_ef"}},
                      Layout{"gr", {"Greek_finalsmallsigma", "Greek_delta", "Greek_sigma", "Greek_alpha"}},
                      // AZERTY: W and A lie elsewhere than on a US keyboard.
                      Layout{"fr", {"w", "d", "s", "a"}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace youlong::e2e
