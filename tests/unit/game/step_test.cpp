// The snake step: the body ring, wrapping at the edges, reversal, eating, growth and scores.
#include <gtest/gtest.h>

#include <set>

#include "core_fixture.h"
#include "tests/support/memory_replay_store.h"

using namespace youlong;

// Runs the snake's step by calling the timer handlers directly, Timer1_Timer for snake 1 and
// Timer4_Timer for snake 2, so one call is one step and the clock need not move. A test places the
// snake and the food, puts the direction asked for in wantDir and reads the result from the body,
// dir, the scores and the labels. In the body array, element 0 is the head and element 1 the neck;
// the others are reused in turn, with ring naming the one moved last. A round starts with the body
// stacked on one cell, so the first steps also unfold it.
class Step : public CoreTest {
protected:
    // Counts distinct cells, not elements: the set merges elements that share a cell. A snake that
    // has just eaten has six elements but still counts 5 until the new one leaves the cell it was
    // put on.
    size_t cellsOfSnake1() const {
        std::set<Cell> cells;
        for (const Shape& s : g.snakes[0].body.elements()) cells.insert(cellOf(s));
        return cells.size();
    }
};

TEST_F(Step, BodyFollowsTheRingWithoutShifting) {
    start();
    roundAt({5, 5});
    g.snakes[0].wantDir = kKeyRight;
    // Each step gives the neck's old cell to body[ring], then the head's old cell to the neck.
    // From the stack on (5, 5), step 2 leaves (5, 5) in body[2], step 3 leaves (6, 5) in body[3]
    // and step 4 leaves (7, 5) in body[4].
    for (int i = 0; i < 4; ++i) g.Timer1_Timer();
    // tail = 4, ring = 4: behind the neck come body(4), body(3), body(2).
    ASSERT_EQ(g.snakes[0].tail, 4);
    ASSERT_EQ(g.snakes[0].ring, 4);
    EXPECT_EQ(bodyOrder(g.snakes[0].body, g.snakes[0].ring),
              (std::vector<Cell>{{9, 5}, {8, 5}, {7, 5}, {6, 5}, {5, 5}}));
    EXPECT_EQ(cellOf(g.snakes[0].body[4]), Cell(7, 5));
    EXPECT_EQ(cellOf(g.snakes[0].body[2]), Cell(5, 5));
    // The next step moves body(2), the tail end, to just behind the neck.
    g.Timer1_Timer();
    // After the tail index the ring returns to 2, not to 0 or 1, because the head and the neck
    // move at every step and take no turn in it.
    EXPECT_EQ(g.snakes[0].ring, 2);
    EXPECT_EQ(cellOf(g.snakes[0].body[2]), Cell(8, 5));
    EXPECT_EQ(bodyOrder(g.snakes[0].body, g.snakes[0].ring),
              (std::vector<Cell>{{10, 5}, {9, 5}, {8, 5}, {7, 5}, {6, 5}}));
}

TEST_F(Step, HeadWrapsAtEachEdgeAndTheNeckStaysOnTheNearEdge) {
    struct Row {
        int screenW, screenH;
        bool snake2;
        int dir;
        Cell from, head, neck;
    };
    // 1024 x 768: 24 x 18 cells; 3840 x 2160: 24 x 14 cells of 2400 twips, whose far
    // edges (57600, 33600 twips) lie beyond 16-bit positions.
    const Row rows[] = {
        {15360, 11520, false, kKeyUp, {4, 0}, {4, 17}, {4, 0}},
        {15360, 11520, false, kKeyDown, {4, 17}, {4, 0}, {4, 17}},
        {15360, 11520, false, kKeyLeft, {0, 6}, {23, 6}, {0, 6}},
        {15360, 11520, false, kKeyRight, {23, 6}, {0, 6}, {23, 6}},
        {15360, 11520, true, kKeyW, {4, 0}, {4, 17}, {4, 0}},
        {15360, 11520, true, kKeyS, {4, 17}, {4, 0}, {4, 17}},
        {15360, 11520, true, kKeyA, {0, 6}, {23, 6}, {0, 6}},
        {15360, 11520, true, kKeyD, {23, 6}, {0, 6}, {23, 6}},
        {57600, 32400, false, kKeyRight, {23, 6}, {0, 6}, {23, 6}},
        {57600, 32400, false, kKeyDown, {4, 13}, {4, 0}, {4, 13}},
        {57600, 32400, true, kKeyD, {23, 6}, {0, 6}, {23, 6}},
        {57600, 32400, true, kKeyW, {4, 0}, {4, 13}, {4, 0}},
    };
    // The cell size follows from the screen, 15360 / 24 = 640 or 57600 / 24 = 2400 twips, so each
    // row starts a game of its own after setting the screen.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.screenW << " dir " << r.dir);
        FakePlatform fp;
        fp.screenW = r.screenW;
        fp.screenH = r.screenH;
        Game game(fp);
        startFreePlay(game, fp, {.twoPlayer = r.snake2});
        const float c = static_cast<float>(game.grid.cellSize);
        // Far off the field, so that no meal gets mixed up with the wrap.
        game.imgFood.left = game.imgFood.top = -40 * c;
        ShapeArray& a = r.snake2 ? game.snakes[1].body : game.snakes[0].body;
        // The whole body is stacked on the edge cell. One step then takes the head across and
        // leaves the neck on the cell the head came from.
        for (int i = 0; i <= a.ubound(); ++i) {
            a[i].left = static_cast<float>(r.from.first) * c;
            a[i].top = static_cast<float>(r.from.second) * c;
        }
        if (r.snake2) {
            game.snakes[1].wantDir = r.dir;
            game.Timer4_Timer();
        } else {
            game.snakes[0].wantDir = r.dir;
            game.Timer1_Timer();
        }
        EXPECT_EQ(a[0].left, static_cast<float>(r.head.first) * c);
        EXPECT_EQ(a[0].top, static_cast<float>(r.head.second) * c);
        EXPECT_EQ(a[1].left, static_cast<float>(r.neck.first) * c);
        EXPECT_EQ(a[1].top, static_cast<float>(r.neck.second) * c);
    }
}

TEST_F(Step, ARowHangingOffTheScreenIsEnteredBeforeTheWrap) {
    p.screenW = 24000;  // 1600 x 900: 14 rows of 1000 twips on a 13500-twip screen
    p.screenH = 13500;
    start();
    // Row 12 lies at 12000 twips. The first step reaches 13000, a row that runs on to 14000 and so
    // past the screen's 13500, yet it is still entered; the second step wraps to 0.
    roundAt({3, 12});
    g.snakes[0].wantDir = kKeyDown;
    g.Timer1_Timer();
    EXPECT_EQ(g.snakes[0].body[0].top, 13000);  // the half-hidden last row
    g.Timer1_Timer();
    EXPECT_EQ(g.snakes[0].body[0].top, 0);
}

TEST_F(Step, AHeadOffTheGridNeverWraps) {
    start();
    // Shifts the start 100 twips off the cell grid, so the head never stands exactly on an edge
    // row. StartRound must come after this, as it places the snake.
    g.grid.start1X = 5 * g.grid.cellSize + 100;
    g.grid.start1Y = 2 * g.grid.cellSize + 100;
    foodAway();
    g.StartRound();
    g.snakes[0].wantDir = kKeyUp;
    for (int i = 0; i < 40; ++i) g.Timer1_Timer();
    // From 1380 twips, 40 steps of 640 upwards end at -24220.
    EXPECT_EQ(g.snakes[0].body[0].top, 2 * cs() + 100 - 40 * cs());
}

TEST_F(Step, AReversalIsRefusedForBothSnakes) {
    struct Row {
        bool snake2;
        int dir, asked, kept;
    };
    const Row rows[] = {
        {false, kKeyLeft, kKeyRight, kKeyLeft},
        {false, kKeyRight, kKeyLeft, kKeyRight},
        {false, kKeyUp, kKeyDown, kKeyUp},
        {false, kKeyDown, kKeyUp, kKeyDown},
        {false, kKeyLeft, kKeyUp, kKeyUp},
        {false, 0, kKeyDown, kKeyDown},
        {true, kKeyA, kKeyD, kKeyA},
        {true, kKeyD, kKeyA, kKeyD},
        {true, kKeyW, kKeyS, kKeyW},
        {true, kKeyS, kKeyW, kKeyS},
        {true, kKeyA, kKeyS, kKeyS},
        {true, 0, kKeyW, kKeyW},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dir << " asked " << r.asked);
        start({.twoPlayer = true});
        MemoryReplayStore store;
        g.recorder.attach(&store);
        g.settings.gameMode = GameType::CustomMap;
        if (r.snake2) {
            g.snakes[1].dir = r.dir;
            g.snakes[1].wantDir = r.asked;
            g.Timer4_Timer();
            EXPECT_EQ(g.snakes[1].dir, r.kept);
        } else {
            g.snakes[0].wantDir = g.snakes[0].dir = r.dir;
            g.Timer1_Timer();  // the direction in force is recorded nowhere
            // Drops what the preparing step may have stored, so that the count below belongs to
            // the direction asked for.
            store.moves.clear();
            g.snakes[0].wantDir = r.asked;
            g.Timer1_Timer();
            EXPECT_EQ(g.snakes[0].dir, r.kept);
            // A refused request is also overwritten: going left and asked for right, wantDir is
            // left again after the step.
            EXPECT_EQ(g.snakes[0].wantDir, r.kept);
            // A refusal stores no move and a turn stores one, as does the first direction after
            // standing still.
            EXPECT_EQ(store.moves.size(), r.kept == r.dir ? 0u : 1u);
        }
        g.recorder.attach(nullptr);
    }
}

TEST_F(Step, StandingStillCountsMovesTheRingAndEats) {
    start();
    roundAt({5, 5});
    // No direction is set, yet the step counts a tick and advances the ring; only the head stays
    // where it is.
    g.Timer1_Timer();
    EXPECT_EQ(g.recorder.tick(), 1);
    EXPECT_EQ(g.snakes[0].ring, 1);
    EXPECT_EQ(cellOf(g.snakes[0].body[0]), Cell(5, 5));
    foodAt({5, 5});
    g.Timer1_Timer();
    EXPECT_EQ(g.recorder.tick(), 2);
    EXPECT_EQ(g.snakes[0].ring, 2);
    EXPECT_EQ(g.snakes[0].score, 3);
    EXPECT_TRUE(g.snakes[0].armed);  // a meal arms the watch
    // ... whose pass at the end of the step finds the head on its stacked body.
    EXPECT_TRUE(g.crashed);
}

TEST_F(Step, GrowthShowsWhenTheNewElementFirstMoves) {
    // Eating with the ring at k (of tail T) lets the tail move T - k more steps.
    for (int ahead = 1; ahead <= 3; ++ahead) {
        SCOPED_TRACE(ahead);
        start();
        roundAt({1, 5});
        g.snakes[0].wantDir = kKeyRight;
        // Four steps would unfold the body; six also fix the ring at 3 (1, 2, 3, 4, 2, 3) with the
        // head on (7, 5). Eating 1, 2 or 3 steps later then finds the ring at 4, 2 or 3.
        for (int i = 0; i < 6; ++i) g.Timer1_Timer();
        ASSERT_EQ(cellsOfSnake1(), 5u);
        foodAt({7 + ahead, 5});
        for (int i = 0; i < ahead; ++i) g.Timer1_Timer();
        ASSERT_EQ(g.snakes[0].score, 3);
        // The meal has already raised tail by one, so the length before it is tail - 1.
        const int k = g.snakes[0].ring, oldTail = g.snakes[0].tail - 1;
        EXPECT_EQ(g.snakes[0].tail, g.snakes[0].body.ubound());
        EXPECT_EQ(g.snakes[0].body[g.snakes[0].tail].fillColour, 0x00C0FFC0u);
        EXPECT_TRUE(g.snakes[0].body[g.snakes[0].tail].visible);
        EXPECT_EQ(cellOf(g.snakes[0].body[g.snakes[0].tail]), cellOf(g.snakes[0].body[k]));  // right behind the neck
        // A second meal on the way would add another element and spoil the count.
        foodAway();
        // With k = 2 and an old tail of 4, the next two steps move body[3] and body[4], and the
        // snake still covers 5 cells. The third moves the new body[5] off the cell it shared,
        // which makes 6.
        for (int i = 0; i < oldTail - k; ++i) {
            g.Timer1_Timer();
            EXPECT_EQ(cellsOfSnake1(), 5u);
        }
        g.Timer1_Timer();
        EXPECT_EQ(cellsOfSnake1(), 6u);
        g.Timer1_Timer();
        EXPECT_EQ(cellsOfSnake1(), 6u);
        EXPECT_FALSE(g.crashed);
    }
}

TEST_F(Step, MealsScoreAndSetTheRecordFlag) {
    struct Row {
        bool two, snake2;
        int16_t s1, s2, high;
        int16_t after1, after2, pair;
        bool record;
    };
    // With two players only the pair score is held against the high score. In the fourth row snake
    // 1 reaches 8 against a high score of 5, but the pair stays at 5, so there is no record.
    const Row rows[] = {
        {false, false, 10, 2, 10, 11, 2, 0, true},  // passes 10 at 11
        {false, false, 9, 2, 10, 10, 2, 0, false},  // reaching it is not passing it
        {true, false, 7, 5, 4, 8, 5, 5, true},      // the pair scores the lower one
        {true, false, 7, 5, 5, 8, 5, 5, false},    {true, true, 7, 5, 4, 7, 6, 6, true},
        {true, true, 6, 5, 0, 6, 6, 6, true},  // a tie: score2, the same value
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.two << r.snake2 << " " << r.s1 << "/" << r.s2);
        start({.twoPlayer = r.two, .highScore = r.high});
        roundAt({5, 5});
        if (r.two) putSnake2({9, 9});
        // Set after start(), which resets the scores. The labels are not refreshed here, so the
        // other snake's captions are compared with their saved text, not with its score.
        g.snakes[0].score = r.s1;
        g.snakes[1].score = r.s2;
        g.newRecord = false;
        const std::string lbl11 = g.lbl[kLblScore].caption, lbl22 = g.lbl[kLblPairScore1].caption,
                          lbl23 = g.lbl[kLblPairScore2].caption;
        p.sounds.clear();
        // A moving head: the watch after the meal finds no stacked body to end the life.
        if (r.snake2) {
            g.snakes[1].wantDir = kKeyD;
            foodAt({10, 9});
            g.Timer4_Timer();
        } else {
            g.snakes[0].wantDir = kKeyRight;
            foodAt({6, 5});
            g.Timer1_Timer();
        }
        EXPECT_EQ(g.snakes[0].score, r.after1);
        EXPECT_EQ(g.snakes[1].score, r.after2);
        EXPECT_EQ(g.newRecord, r.record);
        EXPECT_EQ(p.soundNames(), std::vector<std::string>{"Eat.wav"});
        if (r.two) {
            EXPECT_EQ(g.pairScore, r.pair);
            EXPECT_EQ(g.lbl[kLblPairScore].caption, format000(r.pair));
        }
        // Snake 2's meal rewrites its own pair label and leaves both of snake 1's alone; snake 1's
        // meal rewrites its two and leaves snake 2's.
        if (r.snake2) {
            EXPECT_EQ(g.lbl[kLblPairScore2].caption, format000(r.after2));
            EXPECT_EQ(g.lbl[kLblScore].caption, lbl11);
            EXPECT_EQ(g.lbl[kLblPairScore1].caption, lbl22);
            EXPECT_EQ(g.snakes[1].tail, g.snakes[1].body.ubound());
            EXPECT_EQ(g.snakes[1].body[g.snakes[1].tail].fillColour, 0x00FFC0FFu);
        } else {
            EXPECT_EQ(g.lbl[kLblScore].caption, format000(r.after1));
            EXPECT_EQ(g.lbl[kLblPairScore1].caption, format000(r.after1));
            EXPECT_EQ(g.lbl[kLblPairScore2].caption, lbl23);
        }
        // The food moved to a cell the head is not on.
        EXPECT_EQ(g.imgFood.left, static_cast<float>(g.food.x));
        EXPECT_FALSE(g.grid.WithinHalfCell(g.imgFood, r.snake2 ? g.snakes[1].body[0] : g.snakes[0].body[0]));
    }
}
