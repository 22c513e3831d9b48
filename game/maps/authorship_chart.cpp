// The map authorship chart of the settings panel.
#include "game/core/game.h"

namespace youlong {

// The chart's picture box and its drawing come with the map browser; until then there
// is nothing to draw.
void Game::DrawMapChart() {}

} // namespace youlong
