// The title menu's hover: a word lights up under the pointer with a click.
#include "game/core/game.h"

namespace youlong {

void Game::lbl_MouseMove(int index) {
    if (index != 0 && index != 2 && index != 4) return;
    playSound("Click.wav");
    lbl[index].visible = false;
    lbl[index + 1].visible = true;
}

void Game::Form_MouseMove() {
    if (inGame) return;
    for (int i = 0; i < 6; i += 2) {
        lbl[i].visible = true;
        lbl[i + 1].visible = false;
    }
}

} // namespace youlong
