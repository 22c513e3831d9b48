// What the step, the food placement and the round start record, and a recorded game played back.
#include <gtest/gtest.h>

#include <random>

#include "core_fixture.h"
#include "tests/support/memory_replay_store.h"

using namespace youlong;

TEST_F(CoreTest, OnlyChangesOfDirectionAreRecordedWithTheirStep) {
    MemoryReplayStore store;
    start({.gameMode = GameType::CustomMap, .replayStore = &store});
    for (int i = 0; i < 40; ++i) nextStep();
    key(kKeyUp);
    nextStep();
    key(kKeyUp);    // the direction in force
    key(kKeyDown);  // a reversal
    key(kKeyLeft);
    ASSERT_EQ(store.moves.size(), 2u);
    EXPECT_EQ(store.moves[1], (MoveRecord{38, 41}));
    EXPECT_EQ(store.moves[2], (MoveRecord{37, 44}));
    EXPECT_EQ(store.foods.count(1), 1u);
    g.recorder.attach(nullptr);
}

TEST_F(CoreTest, FreePlayRecordsNoDirections) {
    MemoryReplayStore store;
    start({.replayStore = &store});
    key(kKeyUp);
    key(kKeyLeft);
    EXPECT_TRUE(store.moves.empty());
    g.recorder.attach(nullptr);
}

TEST(Recording, APlayedBackGameEndsWithTheSameScoreAtTheSameStep) {
    int compared = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        MemoryReplayStore store;
        FakePlatform p(seed);
        Game g(p);
        startFreePlay(g, p, {.speed = 100, .gameMode = GameType::CustomMap, .replayStore = &store});
        std::mt19937 rng(seed);
        // Now and then a pause, whose point the recording keeps.
        std::uniform_int_distribution<int> gap(0, 1200), key(kKeyLeft - 1, kKeyDown);
        while (!g.crashed && g.clock.now() < 600000) {
            g.clock.advanceTo(g.clock.now() + gap(rng));
            const int k = key(rng) < kKeyLeft ? kKeySpace : key(rng);
            g.clock.handleEvent([&] { g.Form_KeyDown(k); });
            g.clock.advanceTo(g.clock.now());
        }
        if (!g.crashed || store.foods.size() < 2) continue;  // a kept replay always has a meal
        const int endTick = g.recorder.tick();
        const int16_t endScore = g.snakes[0].score;

        MemoryReplayStore played;
        played.playedMoves = store.moves;
        played.playedFoods = store.foods;
        FakePlatform p2(seed + 1000);
        Game r(p2);
        startFreePlay(r, p2, {.speed = 100, .gameMode = GameType::CustomMap, .replayStore = &played, .replay = true});
        while (!r.crashed && r.clock.now() < 3600000) r.clock.advanceTo(r.clock.now() + 1000);
        EXPECT_EQ(r.recorder.tick(), endTick);
        EXPECT_EQ(r.snakes[0].score, endScore);
        EXPECT_TRUE(played.moves.empty());  // playing back records nothing
        ++compared;
    }
    EXPECT_GE(compared, 3);
}

TEST_F(CoreTest, ALongGameReplaysTheTurnsItsSixteenBitTicksRecord) {
    // Ticks are stored in 16 bits: a turn past step 32767 is recorded wrapped and must be
    // found again at the same step; a record of tick 0 (past the end) never matches.
    MemoryReplayStore store;
    start({.gameMode = GameType::CustomMap, .replayStore = &store});
    g.recorder.skipToStep(40000 - 1);
    key(kKeyUp);
    ASSERT_EQ(store.moves.size(), 1u);
    EXPECT_EQ(store.moves[1].tick, static_cast<int16_t>(40000));

    MemoryReplayStore played;
    played.playedMoves[1] = store.moves[1];
    start({.gameMode = GameType::CustomMap, .replayStore = &played, .replay = true});
    g.recorder.skipToStep(40000 - 2);
    g.Timer1_Timer();
    EXPECT_EQ(g.snakes[0].dir, 0);
    g.Timer1_Timer();  // step 40000
    EXPECT_EQ(g.snakes[0].dir, kKeyUp);
    EXPECT_EQ(g.recorder.waitingTick(), 0);  // nothing more was recorded
    g.recorder.skipToStep(65536 - 1);
    g.Timer1_Timer();
    EXPECT_EQ(g.snakes[0].dir, kKeyUp);
    g.recorder.attach(nullptr);
}
