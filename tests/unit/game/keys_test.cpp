// The key handler: steering with the immediate step, the pause and its price, Enter and Esc.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "tests/support/memory_replay_store.h"

using namespace youlong;

// The head starts at cell (11, 8). A turn waits one interval, 80 ms at speed 80, inside the key
// handler and then steps at once, so Left puts the head on column 10 before the handler returns.
TEST_F(CoreTest, ATurnStepsOnceAfterOneIntervalAndRestartsTheTimer) {
    start({.speed = 80});
    MemoryReplayStore store;
    g.recorder.attach(&store);
    g.settings.gameMode = GameType::CustomMap;
    key(kKeyLeft);
    ASSERT_EQ(p.sleeps, std::vector<int>{80});
    EXPECT_TRUE(g.snakes[0].armed);
    EXPECT_EQ(cellOf(g.snakes[0].body[0]), Cell(10, 8));
    // Cleared so that the checks below see only what the Right key adds, not the moves and the
    // wait of the Left key.
    store.moves.clear();
    p.sleeps.clear();

    // Moving left, Right asked for: the wait, then one more step to the left.
    const int64_t t = g.clock.now();
    const int ticks = g.recorder.tick();
    key(kKeyRight);
    EXPECT_EQ(p.sleeps, std::vector<int>{80});
    EXPECT_EQ(g.clock.now(), t + 80);
    EXPECT_EQ(g.recorder.tick(), ticks + 1);
    EXPECT_EQ(cellOf(g.snakes[0].body[0]), Cell(9, 8));
    EXPECT_EQ(g.snakes[0].dir, kKeyLeft);
    EXPECT_TRUE(store.moves.empty());
    EXPECT_TRUE(g.snakes[0].stepTimer.enabled());
    // 80 ms of waiting plus one full interval counted from the step: had the timer kept its old
    // due time, a second step would follow too soon after the first.
    EXPECT_EQ(g.snakes[0].stepTimer.due(), t + 160);
    // The store is local to the test while the game belongs to the fixture and outlives it, so the
    // recorder must let go of the pointer here.
    g.recorder.attach(nullptr);
}

// After a pause, pressing the direction the snake already has resumes play without the wait and
// the extra step of a turn. Otherwise the repeats of a held key would drive the snake ahead of its
// timer.
TEST_F(CoreTest, TheDirectionInForceOnlyRestartsTheTimers) {
    start({.timeLimit = 30});
    key(kKeyUp);
    key(kKeySpace);
    EXPECT_FALSE(g.snakes[0].stepTimer.enabled());
    EXPECT_FALSE(g.countdownTimer.running());
    p.sleeps.clear();
    const int ticks = g.recorder.tick();
    const Cell head = cellOf(g.snakes[0].body[0]);
    key(kKeyUp);
    key(kKeyUp);  // a held key's repeats
    EXPECT_TRUE(p.sleeps.empty());
    EXPECT_EQ(g.recorder.tick(), ticks);
    EXPECT_EQ(cellOf(g.snakes[0].body[0]), head);
    EXPECT_TRUE(g.snakes[0].stepTimer.enabled());
    EXPECT_TRUE(g.countdownTimer.running());
    // Steering clears the mark, so the next Space can cost a point again.
    EXPECT_FALSE(g.pausePenaltyTaken);
}

// Five presses 150 ms apart make 750 ms. If each press restarted the countdown, its due time would
// move later every time and a player could stretch the time limit by steering.
TEST_F(CoreTest, SteeringDoesNotHoldTheCountdownBack) {
    start({.timeLimit = 30});
    key(kKeyUp);
    const int64_t due = g.countdownTimer.due();
    for (int i = 0; i < 5; ++i) {
        g.clock.advanceTo(g.clock.now() + 150);
        key(kKeyUp);
    }
    EXPECT_EQ(g.countdownTimer.due(), due);
}

// The point comes from the lower score, or from snake 2 when both are equal, and the pair score
// follows: 6, 6, 6 becomes 6, 5, 5, and 4, 6, 4 becomes 3, 6, 3. With two players a pair score of
// 0 makes the pause free, even though both snakes already have 2.
TEST_F(CoreTest, APauseCostsOnePointAfterSteering) {
    struct Row {
        const char* what;
        bool two;
        int16_t s1, s2, pair;
        bool steerFirst;
        int spaces;
        int16_t after1, after2, afterPair;
        size_t sounds;
    };
    const Row rows[] = {
        {"one space", false, 5, 2, 0, true, 1, 4, 2, 0, 1},
        {"twice in a row costs once", false, 5, 2, 0, true, 2, 4, 2, 0, 1},
        {"nothing steered since the round began", false, 5, 2, 0, false, 1, 5, 2, 0, 0},
        {"score 0 pauses for free", false, 0, 2, 0, true, 1, 0, 2, 0, 0},
        {"two players before any meal", true, 2, 2, 0, true, 1, 2, 2, 0, 0},
        {"two players, equal scores: from score2", true, 6, 6, 6, true, 1, 6, 5, 5, 1},
        {"two players, score1 lower", true, 4, 6, 4, true, 1, 3, 6, 3, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        start({.twoPlayer = r.two});
        g.snakes[0].score = r.s1;
        g.snakes[1].score = r.s2;
        g.pairScore = r.pair;
        if (r.steerFirst) {
            key(kKeyUp);
            g.snakes[0].score = r.s1;  // no meal on the way, but be sure
        }
        // Drops the sounds of the start and the steering, so the count below is the number of
        // points taken: two Spaces in a row still give one sound.
        p.sounds.clear();
        for (int i = 0; i < r.spaces; ++i) key(kKeySpace);
        EXPECT_EQ(g.snakes[0].score, r.after1);
        EXPECT_EQ(g.snakes[1].score, r.after2);
        EXPECT_EQ(g.pairScore, r.afterPair);
        EXPECT_EQ(p.sounds.size(), r.sounds);
        if (r.sounds) {  // a point taken is shown
            EXPECT_EQ(p.soundNames().back(), "Pause.wav");
            if (r.two) {
                EXPECT_EQ(g.lbl[kLblPairScore].caption, format000(r.afterPair));
                EXPECT_EQ(g.lbl[kLblPairScore1].caption, format000(r.after1));
                EXPECT_EQ(g.lbl[kLblPairScore2].caption, format000(r.after2));
            } else {
                EXPECT_EQ(g.lbl[kLblScore].caption, format000(r.after1));
            }
        }
        // The snakes stop in every row, also where the pause was free.
        EXPECT_FALSE(g.snakes[0].stepTimer.enabled());
        EXPECT_FALSE(g.snakes[1].stepTimer.enabled());
        EXPECT_EQ(g.countdownTimer.interval(), 0);
    }
}

// The score is still the starting 2 and the step timer still runs, so Space neither charged nor
// paused.
TEST_F(CoreTest, SpaceOutsideARoundDoesNothing) {
    start();
    key(kKeyUp);
    g.roundLive = false;
    key(kKeySpace);
    EXPECT_EQ(g.snakes[0].score, 2);
    EXPECT_TRUE(g.snakes[0].stepTimer.enabled());
}

TEST_F(CoreTest, LettersSteerSnakeTwoOnlyWithTwoPlayers) {
    start();
    key(kKeyW);
    EXPECT_FALSE(g.snakes[1].armed);
    EXPECT_TRUE(p.sleeps.empty());

    start({.twoPlayer = true});
    // A start draws the head of snake 2 at random; a fixed cell lets the check expect exactly one
    // column more after D, (4, 4) to (5, 4).
    putSnake2({4, 4});
    key(kKeyD);
    EXPECT_TRUE(g.snakes[1].armed);
    EXPECT_FALSE(g.snakes[0].armed);
    EXPECT_EQ(cellOf(g.snakes[1].body[0]), Cell(5, 4));
    // One player's key sets both step timers going, although snake 1 is not armed yet.
    EXPECT_TRUE(g.snakes[0].stepTimer.enabled());
    EXPECT_TRUE(g.snakes[1].stepTimer.enabled());
    EXPECT_EQ(p.sleeps, std::vector<int>{80});
}

TEST_F(CoreTest, DuringAReplayOnlyEnterAndEscAct) {
    start();
    g.recorder.beginPlayback();
    for (int k : {kKeyUp, kKeyLeft, kKeyW, kKeySpace}) key(k);
    EXPECT_FALSE(g.snakes[0].armed);
    EXPECT_EQ(g.snakes[0].wantDir, 0);
    // Still enabled after the Space, so the replay was not paused.
    EXPECT_TRUE(g.snakes[0].stepTimer.enabled());
    EXPECT_TRUE(p.sleeps.empty());
    key(kKeyEsc);
    EXPECT_FALSE(g.inGame);
    EXPECT_FALSE(g.recorder.replaying());
}

TEST_F(CoreTest, EnterActsOnlyOnTheGameScreen) {
    start();
    key(kKeyEsc);
    key(kKeyEnter);
    EXPECT_FALSE(g.roundLive);
    // Only the head element is left, as Esc made it: Enter at the title built no new snake.
    EXPECT_EQ(g.snakes[0].body.ubound(), 0);

    start();
    g.challenge.lives = 0;  // the challenge restarts from level 1 instead of a round
    g.challenge.level = 7;
    g.roundLive = false;
    key(kKeyEnter);
    EXPECT_EQ(g.challenge.level, 1);
}

TEST_F(CoreTest, EscAtTheTitleEndsTheProgram) {
    p.screenSaverRunning = true;
    key(kKeyEsc);
    EXPECT_TRUE(p.ended);
    EXPECT_FALSE(p.screenSaverRunning);
}

// The game is first put into a state with much to undo: two players, a time limit, a second block,
// a replay running and a hidden cursor. One Esc must bring all of it back to the title.
TEST_F(CoreTest, EscDuringAGameReturnsToTheTitle) {
    start({.twoPlayer = true, .timeLimit = 30});
    MemoryReplayStore store;
    g.recorder.attach(&store);
    // A second block makes the unloading visible: the upper bound has to fall from 1 back to 0.
    g.playfield.Block.load(1);
    g.playfield.Block[0].visible = g.playfield.Block[1].visible = true;
    g.recorder.beginPlayback();
    p.cursorCount = -1;  // hidden by the game start
    key(kKeyEsc);
    EXPECT_EQ(p.cursorCount, 0);
    EXPECT_FALSE(p.ended);
    EXPECT_EQ(store.closeCalls, 1);
    EXPECT_FALSE(g.inGame || g.playScreen || g.roundLive || g.recorder.replaying());
    for (int n : {1, 2, 4, 5, 6}) EXPECT_FALSE(g.clock.timer(n).enabled()) << n;
    EXPECT_TRUE(g.countdownTimer.enabled());  // keeps its state, ticking a hidden label
    for (FormLabel i : {kLblStart, kLblSettings, kLblQuit, kLblCredit, kLblTitleYoulong, kLblTitleWushuang})
        EXPECT_TRUE(g.lbl[i].visible) << i;
    for (FormLabel i : {kLblTimeLeft, kLblBest, kLblChallenge, kLblHolder, kLblScore, kLblGameOver, kLblLives,
                        kLblPairHolder1, kLblPairHolderScore2, kLblPairScore2})
        EXPECT_FALSE(g.lbl[i].visible) << i;
    EXPECT_EQ(g.lbl[kLblGameOver].top, 960);
    EXPECT_EQ(g.snakes[0].body.ubound(), 0);
    EXPECT_FALSE(g.snakes[0].body[0].visible);
    EXPECT_EQ(cellOf(g.snakes[0].body[0]), Cell(11, 8));
    EXPECT_EQ(g.snakes[1].body.ubound(), 0);
    // Snake 2 and the remaining block are parked at negative positions, 20 cells to the left and
    // 10 cells above, outside the field.
    EXPECT_EQ(g.snakes[1].body[0].left, -20 * cs());
    EXPECT_EQ(g.playfield.Block.ubound(), 0);
    EXPECT_FALSE(g.playfield.Block[0].visible);
    EXPECT_EQ(g.playfield.Block[0].top, -10 * cs());
    EXPECT_FALSE(g.imgFood.visible);
    EXPECT_EQ(g.snakes[0].tail, 4);
    EXPECT_EQ(g.snakes[0].score, 2);
    EXPECT_EQ(g.snakes[1].score, 2);
    EXPECT_EQ(g.lbl[kLblScore].caption, "002");
    // One sum covers three counters: as none of them goes below zero, a total of 0 means each was
    // reset.
    EXPECT_EQ(g.recorder.tick() + g.recorder.moveRecNo() + g.recorder.foodRecNo(), 0);
    g.recorder.attach(nullptr);
}
