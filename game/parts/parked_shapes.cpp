// The unused element 0 of the obstacle and second-snake arrays, parked far off the field.
#include "game/parts/parked_shapes.h"

namespace youlong {

void parkObstaclePlaceholder(ShapeArray& block, const Grid& grid) {
    block[0].visible = false;
    block[0].left = static_cast<float>(-10 * grid.cellSize);
    block[0].top = static_cast<float>(-10 * grid.cellSize);
}

void parkSecondSnakeHead(ShapeArray& body2, const Grid& grid) {
    body2[0].visible = false;
    body2[0].left = static_cast<float>(-20 * grid.cellSize);
    body2[0].top = static_cast<float>(-20 * grid.cellSize);
}

}  // namespace youlong
