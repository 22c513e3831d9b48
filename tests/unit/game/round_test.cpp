// Round start: fresh snakes, scores, timers, the countdown, and where the food may lie.
#include <gtest/gtest.h>

#include <set>

#include "core_fixture.h"
#include "tests/support/memory_replay_store.h"

using namespace youlong;

// Dirties a started game's state, calls StartRound and compares what the round resets with what it
// keeps. Snake 1 begins on the fixed cell (11, 8), while snake 2's cell is drawn, so the tests ask
// only which cells it must avoid. Where a test attaches a replay store, the round's opening
// positions appear as numbered food records: the food is record 1 and snake 2's start cell is
// record 2. Such a store is local to its test while the recorder belongs to the fixture's game, so
// the test ends by attaching nullptr.
TEST_F(CoreTest, ARoundStartsStandingStillOnTheStartCell) {
    start({.length = 5, .twoPlayer = true, .highScore = 7});
    // Leftovers of an earlier round, which StartRound has to clear: a score, the game-over label
    // and a running banner timer.
    g.snakes[0].score = 9;
    g.lbl[kLblGameOver].visible = true;
    g.bannerTimer.setEnabled(true);
    g.StartRound();
    EXPECT_EQ(g.snakes[0].tail, 4);
    EXPECT_EQ(g.snakes[0].body.ubound(), 4);
    EXPECT_EQ(g.snakes[1].tail, 4);
    EXPECT_EQ(g.snakes[1].body.ubound(), 4);
    EXPECT_EQ(g.snakes[0].score, 2);
    EXPECT_EQ(g.snakes[1].score, 2);
    // The whole body is stacked on one cell at the start. Snake 2's elements are compared with its
    // own head because its cell is drawn.
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cellOf(g.snakes[0].body[i]), Cell(11, 8));
        EXPECT_TRUE(g.snakes[0].body[i].visible);
        EXPECT_EQ(cellOf(g.snakes[1].body[i]), cellOf(g.snakes[1].body[0]));
        EXPECT_TRUE(g.snakes[1].body[i].visible);
    }
    EXPECT_EQ(g.snakes[0].body[0].width, cs());
    EXPECT_EQ(g.snakes[0].body[3].fillColour, 0x00C0FFC0u);
    EXPECT_EQ(g.snakes[1].body[3].fillColour, 0x00FFC0FFu);
    EXPECT_TRUE(g.roundLive);
    EXPECT_TRUE(g.pausePenaltyTaken);
    EXPECT_FALSE(g.snakes[0].armed || g.snakes[1].armed || g.crashed);
    // No term can be negative, so a sum of 0 means that each one is 0.
    EXPECT_EQ(g.snakes[0].dir + g.snakes[1].dir + g.snakes[0].wantDir + g.snakes[1].wantDir + g.snakes[0].ring +
                  g.snakes[1].ring + g.pairScore,
              0);
    EXPECT_TRUE(g.snakes[0].stepTimer.enabled());
    EXPECT_FALSE(g.snakes[1].stepTimer.enabled());  // until a key starts it
    EXPECT_TRUE(g.snakes[0].watchTimer.enabled());
    EXPECT_TRUE(g.snakes[1].watchTimer.enabled());
    EXPECT_FALSE(g.bannerTimer.enabled());
    EXPECT_FALSE(g.lbl[kLblGameOver].visible);
    EXPECT_EQ(g.lbl[kLblGameOver].top, 960);
    EXPECT_EQ(g.lbl[kLblBest].caption, "007");
    EXPECT_EQ(g.lbl[kLblScore].caption, "002");
    EXPECT_EQ(g.lbl[kLblPairScore].caption, "000");
    // Without a time limit the countdown stays off and timeLeft rests at 999.
    EXPECT_FALSE(g.countdownTimer.enabled());
    EXPECT_EQ(g.timeLeft, 999);
    EXPECT_FALSE(g.lbl[kLblTimeLeft].visible);
}

TEST_F(CoreTest, TheLastChallengeLevelKeepsTheScoresOfALostLife) {
    struct Row {
        bool challenge;
        int level;
        bool roundLive;
        bool keep;
    };
    // Keeping the scores takes all three conditions: challenge mode, level 10 and a round that is
    // no longer live. Rows two to four each break one of them.
    for (const Row& r : {Row{true, 10, false, true}, Row{true, 10, true, false}, Row{true, 9, false, false},
                         Row{false, 10, false, false}}) {
        SCOPED_TRACE(testing::Message() << r.challenge << " " << r.level << " " << r.roundLive);
        start({.twoPlayer = true});
        g.challenge.challengeMode = r.challenge;
        g.challenge.level = r.level;
        // StartRound sets this flag to true, so the row's value is written after start() and
        // before the call under test.
        g.roundLive = r.roundLive;
        g.snakes[0].score = 40;
        g.snakes[1].score = 35;
        g.pairScore = 35;
        g.StartRound();
        EXPECT_EQ(g.snakes[0].score, r.keep ? 40 : 2);
        EXPECT_EQ(g.snakes[1].score, r.keep ? 35 : 2);
        // The pair score goes back to 0 even in the row that keeps both snakes' scores.
        EXPECT_EQ(g.pairScore, 0);
        EXPECT_EQ(g.lbl[kLblPairScore].caption, "000");
    }
}

TEST_F(CoreTest, ATimeLimitStartsTheCountdown) {
    start({.timeLimit = 60});
    EXPECT_EQ(g.timeLeft, 60);
    EXPECT_TRUE(g.countdownTimer.enabled());
    EXPECT_EQ(g.countdownTimer.interval(), 1000);
    EXPECT_EQ(g.lbl[kLblTimeLeft].caption, "60");
    EXPECT_TRUE(g.lbl[kLblTimeLeft].visible);
    g.countdownTimer.setInterval(0);  // a paused countdown, then Enter
    g.StartRound();
    // A timer with interval 0 still reports enabled(), so only running() shows that StartRound
    // restored the interval.
    EXPECT_TRUE(g.countdownTimer.running());
}

TEST_F(CoreTest, FoodOnTheStartCellIsMovedOffIt) {
    start();
    MemoryReplayStore store;
    g.recorder.attach(&store);
    foodAt({11, 8});
    // The food's place is held twice, as the image's position and as food.x and food.y in twips,
    // so both are set to the same cell.
    g.food.x = 11 * g.grid.cellSize;
    g.food.y = 8 * g.grid.cellSize;
    g.StartRound();
    EXPECT_NE(cellOf(g.imgFood), Cell(11, 8));
    EXPECT_TRUE(g.imgFood.visible);
    // The round's first food record says where the food really is.
    EXPECT_EQ(store.foods[1], (FoodRecord{static_cast<int32_t>(g.imgFood.left), static_cast<int32_t>(g.imgFood.top)}));
    EXPECT_EQ(g.recorder.foodRecNo(), 1);
    // At 80 ms a step this second holds 12 steps. Food left under the snake would be eaten, which
    // arms the watch, and the watch would find the head on its stacked body.
    g.clock.advanceTo(g.clock.now() + 1000);  // standing still: no meal, no sudden end
    EXPECT_FALSE(g.crashed);
    EXPECT_EQ(g.snakes[0].score, 2);
    g.recorder.attach(nullptr);
}

TEST_F(CoreTest, FoodLeftElsewhereStaysAndIsRecordedAsRecordOne) {
    start();
    MemoryReplayStore store;
    g.recorder.attach(&store);
    g.settings.gameMode = GameType::CustomMap;
    foodAt({3, 3});
    g.food.x = 3 * g.grid.cellSize;
    g.food.y = 3 * g.grid.cellSize;
    // Puts the recorder's counters well away from 0, so that the zeros below show a reset.
    for (int i = 0; i < 12; ++i) g.recorder.recordEvent(kPaidPauseRecord);  // a round's records so far
    g.recorder.skipToStep(300);
    g.StartRound();
    EXPECT_EQ(cellOf(g.imgFood), Cell(3, 3));
    EXPECT_EQ(store.foods[1], (FoodRecord{3 * 640, 3 * 640}));
    EXPECT_EQ(g.recorder.foodRecNo(), 1);
    EXPECT_EQ(g.recorder.moveRecNo(), 0);
    EXPECT_EQ(g.recorder.tick(), 0);
    g.recorder.attach(nullptr);
}

TEST_F(CoreTest, ParkedFoodComesBackAtTheNextRound) {
    start();
    g.food.parked = true;
    g.imgFood.visible = false;
    foodAway();
    g.StartRound();
    EXPECT_FALSE(g.food.parked);
    EXPECT_TRUE(g.imgFood.visible);
    EXPECT_GE(g.imgFood.left, 0);
}

TEST_F(CoreTest, SnakeTwoStartsOnAFreeCell) {
    start({.twoPlayer = true});
    MemoryReplayStore store;
    g.recorder.attach(&store);
    g.settings.gameMode = GameType::CustomMap;
    g.playfield.Block.load(1);
    g.playfield.Block[1].left = 2 * cs();
    g.playfield.Block[1].top = 2 * cs();
    // The food sweeps rows 0 to 12 and the first cell of row 13. At i = 195 it lies on (11, 8), so
    // StartRound moves it first and snake 2 must avoid its new cell.
    for (int i = 0; i < 300; ++i) {
        foodAt({static_cast<int>(i % 23), static_cast<int>((i / 23) % 17)});
        g.StartRound();
        const Shape& head2 = g.snakes[1].body[0];
        ASSERT_FALSE(g.grid.WithinHalfCell(head2, g.imgFood));
        ASSERT_FALSE(g.grid.WithinHalfCell(head2, g.snakes[0].body[0]));
        ASSERT_FALSE(g.grid.WithinHalfCell(head2, g.playfield.Block[1]));
        ASSERT_TRUE(head2.visible);
    }
    // Its cell is the round's second food record.
    EXPECT_EQ(store.foods[2], (FoodRecord{static_cast<int32_t>(g.snakes[1].body[0].left),
                                          static_cast<int32_t>(g.snakes[1].body[0].top)}));
    // Still 2 after 300 rounds, since the numbering restarts with each one.
    EXPECT_EQ(g.recorder.foodRecNo(), 2);
    g.recorder.attach(nullptr);
}

TEST_F(CoreTest, EnterDuringAReplayStartsALiveRound) {
    start();
    MemoryReplayStore store;
    g.recorder.attach(&store);
    g.recorder.beginPlayback();
    key(kKeyEnter);
    EXPECT_EQ(store.closeCalls, 1);
    EXPECT_FALSE(g.recorder.replaying());
    EXPECT_TRUE(g.roundLive);
    g.recorder.attach(nullptr);
}

TEST_F(CoreTest, NoCellLeftForSnakeTwoLeavesTheFoodAsItIs) {
    // Every cell is an obstacle but snake 1's start cell and the food's: snake 2's draw
    // finds nothing, and the food stays on the field, shown and not parked.
    start({.twoPlayer = true});
    // The last column and row get no obstacle, so the test relies on the draw not offering them.
    // On 24 x 18 cells the loops visit 23 x 17 = 391 and block 389.
    for (int c = 0; c < g.grid.cols - 1; ++c)
        for (int r = 0; r < g.grid.rows - 1; ++r) {
            if ((c == 11 && r == 8) || (c == 4 && r == 4)) continue;
            const int i = g.playfield.Block.ubound() + 1;
            g.playfield.Block.load(i);
            g.playfield.Block[i].left = static_cast<float>(c) * cs();
            g.playfield.Block[i].top = static_cast<float>(r) * cs();
        }
    foodAt({4, 4});
    g.imgFood.visible = true;
    g.StartRound();
    EXPECT_EQ(cellOf(g.imgFood), Cell(4, 4));
    EXPECT_TRUE(g.imgFood.visible);
    EXPECT_FALSE(g.food.parked);
}
