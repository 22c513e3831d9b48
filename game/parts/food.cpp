// Food placement: a random free cell of the field into x, y.
#include <algorithm>
#include <cmath>

#include "game/parts/food.h"

namespace youlong {

namespace {

// Random draws tried before choosing among the free cells directly. Both ways are
// uniform over the free cells, so the mixture is too; the bound keeps a nearly full
// field from costing an unbounded number of draws.
constexpr int kDraws = 4;

// Where food goes when no cell is free, in cells from the field's corner: far enough
// off the field that no head comes near it.
constexpr int kParkCells = -30;

// A draw of one of 0 .. n-1 from r in [0, 1), the product and the floor in single
// precision. A draw that single precision rounds up to n is kept on the last one.
int32_t draw(int32_t n, double r) {
    if (!(r >= 0.0)) r = 0.0;  // also NaN
    if (r > 1.0) r = 1.0;
    float v = std::floor(static_cast<float>(n) * static_cast<float>(r));
    return std::clamp(static_cast<int32_t>(v), 0, n - 1);
}

}  // namespace

void Food::PlaceFood(const FoodField& f) {
    if (f.recorder.replaying()) {
        const FoodRecord r = f.recorder.nextPlayedFood();
        x = r.x;
        y = r.y;
        return;
    }
    if (!seeded_) {
        // Once: re-seeding from a clock before every draw repeats a rejected cell until
        // the clock moves on.
        f.platform.randomize();
        seeded_ = true;
    }
    if (!drawFreeCell(f)) {
        parkFood(f.grid);
        return;
    }
    if (parked) {
        parked = false;
        f.imgFood.visible = true;
    }
    if (f.settings.gameMode == GameType::CustomMap) f.recorder.recordFood(FoodRecord{x, y});
}

// Candidates are the cells of columns 0 .. cols-2 and rows 0 .. rows-2.
bool Food::drawFreeCell(const FoodField& f) {
    const int32_t cols = f.grid.cols - 1, rows = f.grid.rows - 1;
    if (cols <= 0 || rows <= 0) return false;
    for (int attempt = 0; attempt < kDraws; ++attempt) {
        const int32_t cx = draw(cols, f.platform.rnd()) * f.grid.cellSize;
        const int32_t cy = draw(rows, f.platform.rnd()) * f.grid.cellSize;
        if (candidateIsFree(f, cx, cy)) {
            x = cx;
            y = cy;
            return true;
        }
    }
    return chooseAmongFreeCells(f);
}

static bool nearAny(const Grid& g, float x, float y, const ShapeArray& a) {
    for (const Shape& e : a.elements())
        if (g.WithinHalfCell(x, y, e.left, e.top)) return true;
    return false;
}

// Stacked and hidden elements and the parked placeholders count too. With two players
// neither snake 2 nor the present food cell may be chosen.
bool Food::candidateIsFree(const FoodField& f, int32_t cx, int32_t cy) {
    const float fx = static_cast<float>(cx), fy = static_cast<float>(cy);
    if (nearAny(f.grid, fx, fy, f.snakes[0].body) || nearAny(f.grid, fx, fy, f.obstacles)) return false;
    if (f.settings.twoPlayer &&
        (nearAny(f.grid, fx, fy, f.snakes[1].body) || f.grid.WithinHalfCell(fx, fy, f.imgFood.left, f.imgFood.top)))
        return false;
    return true;
}

// Marks the candidate cell near each element (the grid's cellNear: at most one is),
// then picks one free cell uniformly.
bool Food::chooseAmongFreeCells(const FoodField& f) {
    const int32_t cellSize = f.grid.cellSize;
    const int32_t cols = f.grid.cols - 1, rows = f.grid.rows - 1;
    cellTaken_.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
    auto mark = [&](float left, float top) {
        int32_t ci = 0, ri = 0;
        if (f.grid.cellNear(left, top, ci, ri) && ci < cols && ri < rows)
            cellTaken_[static_cast<size_t>(ri) * static_cast<size_t>(cols) + static_cast<size_t>(ci)] = 1;
    };
    auto markAll = [&](const ShapeArray& a) {
        for (const Shape& e : a.elements()) mark(e.left, e.top);
    };
    markAll(f.snakes[0].body);
    markAll(f.obstacles);
    if (f.settings.twoPlayer) {
        markAll(f.snakes[1].body);
        mark(f.imgFood.left, f.imgFood.top);
    }
    const int32_t freeCount = static_cast<int32_t>(std::count(cellTaken_.begin(), cellTaken_.end(), 0));
    if (freeCount == 0) return false;
    int32_t pick = draw(freeCount, f.platform.rnd());
    for (size_t i = 0; i < cellTaken_.size(); ++i) {
        if (cellTaken_[i]) continue;
        if (pick-- == 0) {
            x = static_cast<int32_t>(i % static_cast<size_t>(cols)) * cellSize;
            y = static_cast<int32_t>(i / static_cast<size_t>(cols)) * cellSize;
            return true;
        }
    }
    return false;
}

// A second draw gives snake 2 a free cell: off the food, snake 1 and obstacles. In a
// recorded game it is a food record like any other. The draw is for snake 2, so the
// food stays as it is, parked or not.
void Food::placeSecondSnakeHead(const FoodField& f, Shape& head) {
    const bool wasParked = parked, shown = f.imgFood.visible;
    PlaceFood(f);
    parked = wasParked;
    f.imgFood.visible = shown;
    head.left = static_cast<float>(x);
    head.top = static_cast<float>(y);
}

// No free cell: the food waits off the field until a later call finds one; the callers
// that move imgFood there hide it.
void Food::parkFood(const Grid& grid) {
    x = kParkCells * grid.cellSize;
    y = kParkCells * grid.cellSize;
    parked = true;
}

}  // namespace youlong
