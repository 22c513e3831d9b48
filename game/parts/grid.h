// The playfield's grid as a value: measured from the screen, with the half-cell test.
#pragma once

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
    bool WithinHalfCell(float ax, float ay, float bx, float by) const;

    int32_t cellSize = 0, cols = 0, rows = 0;
    float mapScale = 0;                // map units per twip
    int32_t start1X = 0, start1Y = 0;  // snake 1's start cell; also set by the map loading
};

}  // namespace youlong
