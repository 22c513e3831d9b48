// Food placement: the candidate cells, what counts as taken, a full field, replay and recording.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "core_fixture.h"
#include "tests/support/memory_replay_store.h"

using namespace youlong;

// These tests put the field into a known state, call PlaceFood and read the chosen cell back from
// the food's position in twips. The fixture helps from both ends: it scripts the random draws that
// lead to a given cell, or blocks candidates with obstacles until only chosen ones stay open. The
// replay and recording tests attach an in-memory store to the recorder instead, and detach it
// before it goes out of scope.
class FoodPlacement : public CoreTest {
protected:
    // The r that draws index i of n.
    static double pickOf(int i, int n) { return (i + 0.5) / n; }
    // The column is drawn before the row, so the order of the two pushes matters. For column 11 of
    // 23 the value is 11.5 / 23 = 0.5, which scales back to 11.5 and so to index 11.
    void script(Cell c) {
        p.scriptedRandom.push_back(pickOf(c.first, g.grid.cols - 1));
        p.scriptedRandom.push_back(pickOf(c.second, g.grid.rows - 1));
    }
    // Integer division turns twips into a cell: with 640 to a cell, (7040, 5120) is (11, 8).
    Cell placed() const { return {g.food.x / g.grid.cellSize, g.food.y / g.grid.cellSize}; }
    // Obstacles on every candidate cell except those given.
    void coverAllBut(const std::set<Cell>& open) {
        // Both loops stop one short because the last column and the last row are not candidates.
        for (int c = 0; c < g.grid.cols - 1; ++c)
            for (int r = 0; r < g.grid.rows - 1; ++r) {
                if (open.count({c, r})) continue;
                // Obstacles are added above the present upper bound, so element 0, which load
                // copies, keeps its place.
                int i = g.playfield.Block.ubound() + 1;
                g.playfield.Block.load(i);
                g.playfield.Block[i].left = static_cast<float>(c) * cs();
                g.playfield.Block[i].top = static_cast<float>(r) * cs();
            }
    }
};

TEST_F(FoodPlacement, UniformOverColumnsAndRowsBeforeTheLastOnesAndSeededOnce) {
    start();  // snake 1 stacked on (11, 8)
    std::map<Cell, int> seen;
    // The 24 x 18 grid has 23 x 17 = 391 candidates. The stacked snake takes just one of them,
    // which leaves 390 cells and 39,000 placements.
    const int perCell = 100, cells = 23 * 17 - 1;
    for (int i = 0; i < perCell * cells; ++i) {
        g.food.PlaceFood(g.foodField());
        ASSERT_EQ(g.food.x % g.grid.cellSize, 0);
        ASSERT_EQ(g.food.y % g.grid.cellSize, 0);
        ++seen[placed()];
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(cells));
    EXPECT_EQ(seen.count({11, 8}), 0u);
    double chi2 = 0;
    for (auto& [cell, n] : seen) {
        EXPECT_GE(cell.first, 0);
        EXPECT_LE(cell.first, 22);
        EXPECT_GE(cell.second, 0);
        EXPECT_LE(cell.second, 16);
        // A cell's share grows with the square of its distance from 100: 110 hits add 1, 130 add
        // 9.
        chi2 += (n - perCell) * (n - perCell) / static_cast<double>(perCell);
    }
    // 389 degrees of freedom: the mean is 389, a deviation of 150 is far beyond chance.
    EXPECT_LT(chi2, 540);
    EXPECT_EQ(p.randomizeCalls, 1);
}

TEST_F(FoodPlacement, ADrawThatRoundsUpStaysOnTheLastCandidate) {
    start();
    // Narrowed to single precision this value becomes 1.0, and 1.0 x 23 would give column 23, one
    // past the last candidate.
    p.scriptedRandom = {0.99999999, 0.99999999};
    g.food.PlaceFood(g.foodField());
    EXPECT_EQ(placed(), Cell(22, 16));
}

TEST_F(FoodPlacement, WhatMakesACellTaken) {
    struct Row {
        const char* what;
        bool two;
        Cell candidate;
        float obstacleDx;  // an obstacle this far right of the candidate, 0 = none
        bool taken;
    };
    // The last two rows sit on either side of the limit: half of a 640 cell is 320, so 300 blocks
    // the candidate and exactly 320 does not.
    const Row rows[] = {
        {"snake 1's cell", false, {11, 8}, 0, true},
        {"one player: the food's own cell is free", false, {3, 3}, 0, false},
        {"two players: the food's cell", true, {3, 3}, 0, true},
        {"two players: snake 2's cell", true, {15, 12}, 0, true},
        {"obstacle a few twips off the grid", false, {6, 2}, 300, true},
        {"obstacle exactly half a cell away", false, {6, 2}, 320, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        start({.twoPlayer = r.two});
        if (r.two) putSnake2({15, 12});
        foodAt({3, 3});
        if (r.obstacleDx != 0) {
            g.playfield.Block[0].left = static_cast<float>(r.candidate.first) * cs() + r.obstacleDx;
            g.playfield.Block[0].top = static_cast<float>(r.candidate.second) * cs();
        }
        // A free candidate uses only two of the four scripted values; without the clear, the other
        // two would leak into the next row.
        p.scriptedRandom.clear();
        script(r.candidate);
        // The fallback cell, reached only if the first candidate is rejected.
        script({20, 1});
        g.food.PlaceFood(g.foodField());
        EXPECT_EQ(placed(), r.taken ? Cell(20, 1) : r.candidate);
    }
}

TEST_F(FoodPlacement, AFewFreeCellsAreChosenUniformlyWithBoundedDraws) {
    start();
    coverAllBut({{0, 0}, {22, 16}});
    std::map<Cell, int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int before = p.rndCalls;
        g.food.PlaceFood(g.foodField());
        // Redrawing until a hit could not keep to this bound: with 2 free cells among 391 it would
        // take about 195 pairs of draws on average.
        EXPECT_LE(p.rndCalls - before, 9);
        ++seen[placed()];
    }
    ASSERT_EQ(seen.size(), 2u);
    // Each cell expects 1000 of the 2000 placements with a standard deviation of about 22, so 850
    // leaves ample room for chance.
    EXPECT_GT(seen[Cell(0, 0)], 850);
    EXPECT_GT(seen[Cell(22, 16)], 850);
}

TEST_F(FoodPlacement, ChoosingAmongFreeCellsAgreesWithTheHalfCellTest) {
    // Obstacles scattered a little off the grid, as maps put them.
    std::mt19937 rng(7);
    for (int layout = 0; layout < 40; ++layout) {
        SCOPED_TRACE(layout);
        start();
        // Offsets reach 330, just beyond the half cell of 320, so some obstacles block a
        // neighbouring cell instead of the one they were meant for.
        std::uniform_int_distribution<int> col(0, 23), row(0, 17), off(-330, 330);
        const int count = 300 + layout * 3;
        for (int i = 0; i < count; ++i) {
            int j = g.playfield.Block.ubound() + 1;
            g.playfield.Block.load(j);
            g.playfield.Block[j].left = static_cast<float>(col(rng) * g.grid.cellSize + off(rng));
            g.playfield.Block[j].top = static_cast<float>(row(rng) * g.grid.cellSize + off(rng));
        }
        // The expected set is worked out the slow way, testing every candidate against every
        // segment and obstacle. The food's own cell is left out because it counts as free with one
        // player.
        std::set<Cell> free;
        for (int c = 0; c < 23; ++c)
            for (int r = 0; r < 17; ++r) {
                bool taken = false;
                for (const ShapeArray* a : {&g.snakes[0].body, &g.playfield.Block})
                    for (const Shape& s : a->elements())
                        taken |= g.grid.WithinHalfCell(static_cast<float>(c) * cs(), static_cast<float>(r) * cs(),
                                                       s.left, s.top);
                if (!taken) free.insert({c, r});
            }
        for (int i = 0; i < 20; ++i) {
            g.food.PlaceFood(g.foodField());
            if (free.empty()) {
                EXPECT_TRUE(g.food.parked);
            } else {
                EXPECT_EQ(free.count(placed()), 1u);
            }
        }
    }
}

TEST_F(FoodPlacement, AFullFieldParksTheFoodUntilACellFreesUp) {
    start();
    roundAt({23, 17});  // the snake on the last cell, which is no candidate
    coverAllBut({{4, 4}});
    foodAt({4, 4});
    g.snakes[0].wantDir = g.snakes[0].dir = 0;
    // The snake eats the last free cell's food: nothing is left.
    g.snakes[0].body[0].left = 4 * cs();
    // With the head on (4, 4) and obstacles on the other candidates, the food has nowhere to go
    // after this tick.
    g.snakes[0].body[0].top = 4 * cs();
    g.Timer1_Timer();
    EXPECT_TRUE(g.food.parked);
    EXPECT_FALSE(g.imgFood.visible);
    // Parked food lies further left of the field than the field is wide.
    EXPECT_LT(g.imgFood.left, -static_cast<float>(g.grid.cols) * cs());
    EXPECT_LT(g.imgFood.top, 0);
    // A later call finds a freed cell and shows the food again.
    g.playfield.Block[g.playfield.Block.ubound()].left = 1000 * cs();
    // The obstacle just moved away was the last one loaded, so the freed cell is (22, 16).
    g.food.PlaceFood(g.foodField());
    EXPECT_FALSE(g.food.parked);
    EXPECT_TRUE(g.imgFood.visible);
}

TEST_F(FoodPlacement, NoCandidateCellsAtAll) {
    p.screenW = 15360;
    // The size must be set before start lays out the grid. With one row, rows - 1 is 0 and no
    // candidate is left, however many columns there are.
    p.screenH = 400;  // a single row: its last row is the only one
    start();
    g.food.PlaceFood(g.foodField());
    EXPECT_TRUE(g.food.parked);
}

TEST_F(FoodPlacement, AReplayTakesTheRecordedCellsAsTheyStand) {
    start();
    MemoryReplayStore store;
    // Records are numbered from 1 and hold twips, not cells.
    store.playedFoods = {{1, {11 * 640, 8 * 640}}, {2, {3 * 640, 4 * 640}}};
    g.recorder.attach(&store);
    g.recorder.beginPlayback();
    const int draws = p.rndCalls;
    g.food.PlaceFood(g.foodField());
    EXPECT_EQ(placed(), Cell(11, 8));  // under the snake, used all the same
    g.food.PlaceFood(g.foodField());
    EXPECT_EQ(placed(), Cell(3, 4));
    g.food.PlaceFood(g.foodField());  // past the end of the file: zeros, the top-left cell
    EXPECT_EQ(placed(), Cell(0, 0));
    EXPECT_EQ(g.recorder.foodRecNo(), 3);
    // Playback must not touch the random source, not even once the records have run out.
    EXPECT_EQ(p.rndCalls, draws);
    EXPECT_TRUE(store.foods.empty());
    // The store is local and dies before the fixture's game, so the recorder must let go of it
    // first.
    g.recorder.attach(nullptr);
}

TEST_F(FoodPlacement, CustomMapGamesRecordEveryCell) {
    for (GameType mode : {GameType::FreePlay, GameType::CustomMap, GameType::Challenge}) {
        SCOPED_TRACE(static_cast<int>(mode));
        start();
        MemoryReplayStore store;
        g.recorder.attach(&store);
        g.settings.gameMode = mode;
        g.recorder.startGame();  // as the game start leaves it
        g.food.PlaceFood(g.foodField());
        g.food.PlaceFood(g.foodField());
        if (mode == GameType::CustomMap) {
            ASSERT_EQ(store.foods.size(), 2u);
            // Key 2 is the second placement, which is also where the food lies now.
            EXPECT_EQ(store.foods[2], (FoodRecord{g.food.x, g.food.y}));
            EXPECT_EQ(g.recorder.foodRecNo(), 2);
        } else {
            EXPECT_TRUE(store.foods.empty());
        }
        g.recorder.attach(nullptr);
    }
}
