// The screen's size changed (a new mode, a monitor swapped): the title follows it at
// once, a game in progress keeps its grid and the window draws it scaled to fit.
#include "game/core/game.h"

namespace youlong {

void Game::Form_Resize() {
    if (inGame) {
        layout.screenChangedInGame = true;
        return;
    }
    layout.followScreenAtTitle(formPieces());
}

// The whole map chosen or given up in the options: the title and the panels follow the
// new area played on as they follow a new screen.
void Game::playAreaChanged() { layout.followScreenAtTitle(formPieces()); }

}  // namespace youlong
