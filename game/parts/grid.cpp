// The playfield grid derived from the screen, and the half-cell proximity test.
#include "game/parts/grid.h"

#include <algorithm>
#include <cmath>

#include "game/controls/rounding.h"

namespace youlong {

void Grid::compute(int32_t screenW, int32_t screenH) {
    mapScale = static_cast<float>(0.6 / (screenW / 12000.0));
    // A screen narrower than half a cell would give a zero cell; keep one twip.
    cellSize = std::max(1, roundEven(screenW / 24.0));
    cols = std::max(1, roundEven(static_cast<double>(screenW) / cellSize));
    rows = std::max(1, roundEven(static_cast<double>(screenH) / cellSize));
}

void Grid::setFreePlayStart() {
    start1X = (cols / 2 - 1) * cellSize;
    start1Y = (rows / 2 - 1) * cellSize;
}

bool Grid::WithinHalfCell(const Shape& a, const Shape& b) const { return WithinHalfCell(a.left, a.top, b.left, b.top); }

}  // namespace youlong
