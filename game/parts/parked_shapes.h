// Element 0 of the obstacles Block (a map without obstacles) and of snake 2's body (a game
// without a second snake) always exist; unused, they are hidden far off the field, where
// every half-cell test still sees them but nothing is ever near.
#pragma once

#include "game/controls/form.h"
#include "game/parts/grid.h"

namespace youlong {

void parkObstaclePlaceholder(ShapeArray& block, const Grid& grid);
void parkSecondSnakeHead(ShapeArray& body2, const Grid& grid);

}  // namespace youlong
