// The countdown of a map's time limit, one second a tick.
#include "game/core/game.h"
#include "game/core/number_format.h"

namespace youlong {

void Game::Timer3_Timer() {
    // The count stops at 0: the collision watch ends the life there, and the display
    // never shows a negative number of seconds.
    if (timeLeft > 0) --timeLeft;
    lbl[6].caption = formatNumber(timeLeft, 2);
}

} // namespace youlong
