// The map browser of the settings panel: the map list, the selected map's preview and records.
#include "game/core/game.h"

namespace youlong {

void Game::refreshMapList() {}

void Game::File1_Click() {}

void Game::File1_DblClick() { cmdOK_Click(); }

} // namespace youlong
