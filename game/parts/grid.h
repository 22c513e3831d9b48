// The playfield's grid as a value: measured from the screen, with the half-cell test.
#pragma once

#include <cmath>
#include <cstdint>

#include "game/controls/form.h"

namespace youlong {

// Positions are in twips; every cell of the field is cellSize on a side.
struct Grid {
    // cellSize, cols, rows and mapScale from the screen's size in twips.
    void compute(int32_t screenW, int32_t screenH);
    // The free-play start cell: the whole cell touching the field's centre from the
    // upper left (integer division, so odd row or column counts stay on the grid).
    void setFreePlayStart();
    // True when a and b are less than half a cell apart on both axes.
    bool WithinHalfCell(const Shape& a, const Shape& b) const;
    bool WithinHalfCell(float ax, float ay, float bx, float by) const {
        const float half = static_cast<float>(cellSize * 0.5);
        return std::fabs(ax - bx) < half && std::fabs(ay - by) < half;
    }
    // The cell of the field a position is near by the half-cell test, if one is: at most
    // one can be, the one whose corner is nearest.
    // Inline, with no floor or division in the loop of a caller that looks at many shapes.
    bool cellNear(float left, float top, int32_t& col, int32_t& row) const {
        const double perCell = 1.0 / cellSize;
        const double c = left * perCell + 0.5, r = top * perCell + 0.5;
        // Also false for a position that is not a number. Truncation is the floor here.
        if (!(c >= 0 && c < cols && r >= 0 && r < rows)) return false;
        col = static_cast<int32_t>(c);
        row = static_cast<int32_t>(r);
        return WithinHalfCell(static_cast<float>(col * cellSize), static_cast<float>(row * cellSize), left, top);
    }

    int32_t cellSize = 0, cols = 0, rows = 0;
    float mapScale = 0;                // map units per twip
    int32_t start1X = 0, start1Y = 0;  // snake 1's start cell; also set by the map loading
};

}  // namespace youlong
