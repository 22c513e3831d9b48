// The screen's size changed (a new mode, a monitor swapped): the title follows it at
// once, a game in progress keeps its grid and the window draws it scaled to fit.
#include "game/core/game.h"

namespace youlong {

void Game::Form_Resize() {
    if (inGame) {
        screenChangedInGame = true;
        return;
    }
    followScreenAtTitle();
}

void Game::followScreenAtTitle() {
    screenChangedInGame = false;
    measureScreen();
    platform_.screenChanged(screenW, screenH);
    // Every caption measured again, for the new screen's text size.
    captions.measureAll();
    layOutForm();
    // The preview grid was built anew: an open panel shows its selected map on it again.
    if (settingsPanel.Picture1.visible) mapBrowser.File1_Click();
}

}  // namespace youlong
