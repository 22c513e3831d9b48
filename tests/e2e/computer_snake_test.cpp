// The computer at snake 2's keys in the real game: chosen in the options, it waits for
// player one, takes no W/A/S/D, sets off with player one and turns by itself.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "game/records/settings_file.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

using namespace std::chrono_literals;

// Cells between two heads on the wrap-around field.
int wrappedDistance(Cell a, Cell b) {
    const int dc = std::abs(a.col - b.col), dr = std::abs(a.row - b.row);
    return std::min(dc, kCols - dc) + std::min(dr, kRows - dr);
}

enum class Seen { Turned, WentRound, RoundOver, StoodStill };

const char* said(Seen s) {
    switch (s) {
    case Seen::Turned: return "turned";
    case Seen::WentRound: return "went twice round the field without turning";
    case Seen::RoundOver: return "was run into by player one every round";
    case Seen::StoodStill: return "stood still";
    }
    return "";
}

// Follows snake 2's head as it is seen to move: Turned once it has left both the row
// and the column it started on, which a snake going straight never does; WentRound
// when it has gone twice round the field without that. Counted in cells seen, not in
// seconds, so a busy machine slowing the game and the looks alike changes nothing.
Seen followSnakeTwo(const XvfbSession& x, Cell start) {
    Cell last = start;
    for (int gone = 0; gone < 2 * (kCols + kRows);) {
        std::optional<Cell> now;
        bool over = false;
        if (!waitFor([&] {
                const QImage shot = x.screenshot();
                over = showsGameOver(shot);
                return over || ((now = onlyCellOf(shot, kHead2)) && *now != last);
            }))
            return Seen::StoodStill;
        if (over) return Seen::RoundOver;
        if (now->col != start.col && now->row != start.row) return Seen::Turned;
        gone += wrappedDistance(last, *now);
        last = *now;
    }
    return Seen::WentRound;
}

class ComputerSnakeTest : public ::testing::Test, protected GameSession {
protected:
    void SetUp() override { prepareApp("computer_snake_" + currentTestName()); }
};

TEST_F(ComputerSnakeTest, SnakeTwoWaitsForPlayerOneTakesNoKeysAndTurnsByItself) {
    GameSettings settings;
    settings.twoPlayer = true;
    ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", settings));
    {
        QSettings store(QString::fromStdString((home / ".config" / "Youlong" / "Youlong.conf").string()),
                        QSettings::IniFormat);
        store.setValue("Options/Computer", "1");
        store.setValue("Options/ComputerStrength", "2");
    }
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    std::optional<Cell> start;
    ASSERT_TRUE(waitFor([&] { return (start = onlyCellOf(x.screenshot(), kHead2)).has_value(); }))
        << "no head of snake 2";

    // Its keys are the computer's, and the computer waits for player one.
    x.key("d");
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(onlyCellOf(x.screenshot(), kHead2), start) << "snake 2 moved before player one set off";

    // Player one sets off; snake 2 follows and turns. Player one only runs straight on,
    // so it may run into snake 2 before that is seen: then Enter, the next round.
    Seen seen = Seen::RoundOver;
    for (int round = 0; round < 5 && seen == Seen::RoundOver; ++round) {
        if (round > 0) {
            // Each round starts snake 2 on a cell of its own.
            x.key("Return");
            ASSERT_TRUE(waitFor([&] {
                const QImage shot = x.screenshot();
                return !showsGameOver(shot) && onlyCellOf(shot, kHead) == Cell{11, 8} &&
                       (start = onlyCellOf(shot, kHead2)).has_value();
            })) << "no next round";
        }
        x.key("Right");
        seen = followSnakeTwo(x, *start);
    }
    EXPECT_STREQ(said(seen), said(Seen::Turned)) << "snake 2 never turned";
    x.key("Escape");
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

}  // namespace
}  // namespace youlong::e2e
