// The title menu's hover: a word lights up under the pointer with a click.
#include "game/core/game.h"

namespace youlong {

void Game::lbl_MouseMove(int index) {
    if (index != kLblStart && index != kLblSettings && index != kLblQuit) return;
    const auto word = static_cast<FormLabel>(index);
    files.playSound("Click.wav");
    lbl[word].visible = false;
    lbl[litTwin(word)].visible = true;
}

void Game::Form_MouseMove() {
    if (inGame) return;
    for (FormLabel word : kTitleWords) {
        lbl[word].visible = true;
        lbl[litTwin(word)].visible = false;
    }
}

}  // namespace youlong
