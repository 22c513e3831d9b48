// A free-play game on a 1024 x 768 screen (cells of 640 twips, 24 x 18) to drive by hand.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/support/free_play.h"

namespace youlong {

using Cell = std::pair<int, int>;

class CoreTest : public ::testing::Test {
protected:
    FakePlatform p;
    Game g{p};

    void start(const FreePlayOptions& o = {}) {
        startFreePlay(g, p, o);
        foodAway();
    }
    float cs() const { return static_cast<float>(g.grid.cellSize); }
    // Keeps the food out of the way so no step eats by chance.
    void foodAway() { g.imgFood.left = g.imgFood.top = -40 * cs(); }
    void foodAt(Cell c) {
        g.imgFood.left = static_cast<float>(c.first) * cs();
        g.imgFood.top = static_cast<float>(c.second) * cs();
    }
    // A new round with snake 1 (and snake 2, when two play) on the given cells.
    void roundAt(Cell s1) {
        g.grid.start1X = s1.first * g.grid.cellSize;
        g.grid.start1Y = s1.second * g.grid.cellSize;
        foodAway();
        g.StartRound();
    }
    void putSnake2(Cell c) {
        for (int i = 0; i <= g.snakes[1].body.ubound(); ++i) {
            g.snakes[1].body[i].left = static_cast<float>(c.first) * cs();
            g.snakes[1].body[i].top = static_cast<float>(c.second) * cs();
        }
    }
    void key(int code) {
        g.clock.handleEvent([&] { g.Form_KeyDown(code); });
    }
    Cell cellOf(const Shape& s) const { return {static_cast<int>(s.left / cs()), static_cast<int>(s.top / cs())}; }
    // The cells of a snake from head to tail, in the order the body ring gives.
    std::vector<Cell> bodyOrder(const ShapeArray& a, int ring) const {
        std::vector<Cell> cells{cellOf(a[0])};
        if (a.ubound() >= 1) cells.push_back(cellOf(a[1]));
        const int tail = a.ubound();
        if (ring >= 2) {
            for (int i = ring; i >= 2; --i) cells.push_back(cellOf(a[i]));
            for (int i = tail; i > ring; --i) cells.push_back(cellOf(a[i]));
        }
        return cells;
    }
    // Runs the clock on to snake 1's next step.
    void nextStep() { g.clock.advanceTo(g.snakes[0].stepTimer.due()); }
};

}  // namespace youlong
