// The replay button of the settings panel: plays the selected map's kept record game.
#include "game/core/game.h"

namespace youlong {

void Game::cmdMovie_Click() {}

} // namespace youlong
