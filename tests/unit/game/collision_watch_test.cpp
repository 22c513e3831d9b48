// The collision watch: own body from element 3, the other snake, obstacles and the countdown.
#include <gtest/gtest.h>

#include "core_fixture.h"

using namespace youlong;

class Watch : public CoreTest {
protected:
    // Snake 1 unfolded along row 5 from column 2, head at column 6, armed, standing.
    void unfoldedSnake1() {
        // The round begins with every element on one cell, and four steps to the right spread them
        // out and bring the head from column 2 to 6. Clearing both directions makes the snake
        // stand, and armed is set by hand so that the watch applies.
        start({.twoPlayer = true});
        roundAt({2, 5});
        putSnake2({20, 15});
        g.snakes[0].wantDir = kKeyRight;
        for (int i = 0; i < 4; ++i) g.Timer1_Timer();
        g.snakes[0].wantDir = g.snakes[0].dir = 0;
        g.snakes[0].armed = true;
    }
    void headAt(ShapeArray& a, Cell c) {
        a[0].left = static_cast<float>(c.first) * cs();
        a[0].top = static_cast<float>(c.second) * cs();
    }
};

// The head is put on elements 1 to 4 in turn. Elements 1 and 2 must not count as a hit, 3 and 4
// must, and a hit also ends the live round. The snake is built anew each time because a crash
// would carry over.
TEST_F(Watch, OwnBodyCountsFromElementThree) {
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        unfoldedSnake1();
        ASSERT_FALSE(g.crashed);
        g.snakes[0].body[0].left = g.snakes[0].body[i].left;
        g.snakes[0].body[0].top = g.snakes[0].body[i].top;
        g.Timer5_Timer();
        EXPECT_EQ(g.crashed, i >= 3);
        EXPECT_EQ(g.roundLive, i < 3);
    }
}

TEST_F(Watch, TheOtherSnakeAndObstacles) {
    struct Row {
        const char* what;
        bool armed1, armed2;
        Cell head1, head2;
        bool crash;
    };
    // Snake 1 lies downwards from its head; snake 2's body stays on (20,15).
    const Row rows[] = {
        {"heads meet, snake 1 armed", true, false, {8, 8}, {8, 8}, true},
        {"heads meet, snake 2 armed", false, true, {8, 8}, {8, 8}, true},
        {"heads meet, nobody armed", false, false, {8, 8}, {8, 8}, false},
        {"snake 2 into unarmed snake 1", false, true, {5, 5}, {5, 7}, true},
        {"apart", true, true, {5, 5}, {6, 5}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        start({.twoPlayer = true});
        roundAt({5, 5});
        putSnake2({20, 15});
        for (int i = 0; i <= g.snakes[0].body.ubound(); ++i) {
            g.snakes[0].body[i].left = static_cast<float>(r.head1.first) * cs();
            // Element i lies i rows below the head. With the head on (5,5), element 2 is on (5,7),
            // where snake 2's head goes in the fourth row: against the other snake, elements below
            // 3 count as well.
            g.snakes[0].body[i].top = static_cast<float>(r.head1.second + i) * cs();
        }
        headAt(g.snakes[1].body, r.head2);
        g.snakes[0].armed = r.armed1;
        g.snakes[1].armed = r.armed2;
        g.Timer5_Timer();
        EXPECT_FALSE(g.crashed && !r.armed1 && !r.armed2);
        // Both watch handlers run before the result is checked, so a crash found by either one
        // counts.
        g.Timer6_Timer();
        EXPECT_EQ(g.crashed, r.crash);
    }
}

TEST_F(Watch, ObstaclesNeedNotLieOnTheGrid) {
    struct Row {
        float dx, dy;
        bool crash;
    };
    // Cells are 640 twips wide, and a hit needs both distances to be under half a cell: 319 and
    // 319 crash, while exactly 320 on one axis, in either direction, does not.
    for (const Row& r : {Row{37, -12, true}, Row{319, 319, true}, Row{320, 0, false}, Row{0, -320, false}}) {
        SCOPED_TRACE(testing::Message() << r.dx << "," << r.dy);
        unfoldedSnake1();
        g.Block.load(1);
        g.Block[1].left = g.snakes[0].body[0].left + r.dx;
        g.Block[1].top = g.snakes[0].body[0].top + r.dy;
        g.Timer5_Timer();
        EXPECT_EQ(g.crashed, r.crash);
    }
}

TEST_F(Watch, TheCountdownEndsTheLifeAtZeroArmedOrNot) {
    struct Row {
        bool armed;
        int timeLeft;
        bool crash;
    };
    for (const Row& r : {Row{true, 0, true}, Row{false, 0, true}, Row{true, 1, false}, Row{false, 999, false}}) {
        SCOPED_TRACE(testing::Message() << r.armed << " " << r.timeLeft);
        unfoldedSnake1();
        g.mapTimeLimit = 30;
        // The new round starts with the limit in place, but it also stacks the snake on its start
        // cell again, so the four steps have to be repeated.
        roundAt({2, 5});
        g.snakes[0].wantDir = kKeyRight;
        for (int i = 0; i < 4; ++i) g.Timer1_Timer();
        g.snakes[0].wantDir = g.snakes[0].dir = 0;
        g.snakes[0].armed = r.armed;
        // Set right before the watch runs, so each row decides the count itself. Only 0 ends the
        // life, whether the snake is armed or not.
        g.timeLeft = r.timeLeft;
        g.Timer5_Timer();
        EXPECT_EQ(g.crashed, r.crash);
        EXPECT_EQ(g.countdownTimer.running(), !r.crash);
        EXPECT_EQ(g.snakes[0].stepTimer.enabled(), !r.crash);
    }
}

TEST_F(CoreTest, AnUnsteeredRoundTimesOutAtZeroAndNeverShowsLess) {
    start({.timeLimit = 3});
    EXPECT_EQ(g.lbl[kLblTimeLeft].caption, "03");
    EXPECT_TRUE(g.lbl[kLblTimeLeft].visible);
    // Runs far past the limit of 3 without any key pressed, so a count that went on after the
    // crash would show below 00.
    g.clock.advanceTo(g.clock.now() + 60000);
    EXPECT_TRUE(g.crashed);
    EXPECT_FALSE(g.roundLive);
    EXPECT_EQ(g.timeLeft, 0);
    EXPECT_EQ(g.lbl[kLblTimeLeft].caption, "00");
    EXPECT_FALSE(g.snakes[0].armed);
}

TEST_F(CoreTest, ACountdownAtTheTitleEndsNothing) {
    start({.timeLimit = 3});
    key(kKeyEsc);
    g.snakes[0].watchTimer.setEnabled(true);  // as the restart of the challenge leaves it
    g.clock.advanceTo(g.clock.now() + 10000);
    EXPECT_FALSE(g.crashed);
    EXPECT_FALSE(g.inGame);
}

TEST_F(Watch, NoWatchBeforeTheFirstKeyOrMeal) {
    start();
    roundAt({5, 5});  // every element stacked on the start cell
    g.Timer5_Timer();
    EXPECT_FALSE(g.crashed);
    // The elements from 3 on still share the head's cell, so arming the snake is the only change,
    // and it is enough to turn the same position into a crash.
    g.snakes[0].armed = true;  // eaten while standing, body still stacked
    g.Timer5_Timer();
    EXPECT_TRUE(g.crashed);
}
