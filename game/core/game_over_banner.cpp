// The "Game Over" banner sliding down to the upper third of the screen.
#include "game/core/game.h"

namespace youlong {

void Game::Timer2_Timer() {
    lbl[kLblGameOver].top += 200;
    if (lbl[kLblGameOver].top >= static_cast<float>(layout.screenH) / 3.0f) bannerTimer.setEnabled(false);
}

}  // namespace youlong
