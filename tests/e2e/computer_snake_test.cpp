// The computer at snake 2's keys in the real game: chosen in the options, it waits for
// player one, takes no W/A/S/D, sets off with player one and turns by itself.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <chrono>
#include <optional>
#include <thread>

#include "game/records/settings_file.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

using namespace std::chrono_literals;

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

    // Player one sets off; snake 2 follows and, in time, turns: its head leaves both the
    // row and the column it started on, which a snake going straight never does.
    x.key("Right");
    EXPECT_TRUE(waitFor(
        [&] {
            const std::optional<Cell> now = onlyCellOf(x.screenshot(), kHead2);
            return now && now->col != start->col && now->row != start->row;
        },
        15s))
        << "snake 2 never turned";
    x.key("Escape");
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

}  // namespace
}  // namespace youlong::e2e
