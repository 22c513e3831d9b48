// The unused element 0 of the obstacle and second-snake arrays, parked far off the field.
#include "game/core/game.h"

namespace youlong {

void Playfield::parkObstaclePlaceholder() {
    Block[0].visible = false;
    Block[0].left = static_cast<float>(-10 * grid_.cellSize);
    Block[0].top = static_cast<float>(-10 * grid_.cellSize);
}

void Game::parkSecondSnakeHead() {
    snakes[1].body[0].visible = false;
    snakes[1].body[0].left = static_cast<float>(-20 * grid.cellSize);
    snakes[1].body[0].top = static_cast<float>(-20 * grid.cellSize);
}

}  // namespace youlong
