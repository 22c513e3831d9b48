// The playfield grid derived from the screen, and the half-cell proximity test.
#include <algorithm>
#include <cmath>

#include "game/controls/rounding.h"
#include "game/core/game.h"

namespace youlong {

void Game::computeGrid() {
    mapScale = static_cast<float>(0.6 / (screenW / 12000.0));
    // A screen narrower than half a cell would give a zero cell; keep one twip.
    cellSize = std::max(1, roundEven(screenW / 24.0));
    gridCols = std::max(1, roundEven(static_cast<double>(screenW) / cellSize));
    gridRows = std::max(1, roundEven(static_cast<double>(screenH) / cellSize));
}

void Game::setFreePlayStart() {
    start1X = (gridCols / 2 - 1) * cellSize;
    start1Y = (gridRows / 2 - 1) * cellSize;
}

bool Game::WithinHalfCell(float ax, float ay, float bx, float by) const {
    const float half = static_cast<float>(cellSize * 0.5);
    return std::fabs(ax - bx) < half && std::fabs(ay - by) < half;
}

bool Game::WithinHalfCell(const Shape& a, const Shape& b) const { return WithinHalfCell(a.left, a.top, b.left, b.top); }

}  // namespace youlong
