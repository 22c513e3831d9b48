// The countdown of a map's time limit, one second a tick.
#include "game/core/game.h"

namespace youlong {

void Game::Timer3_Timer() {
    // The count stops at 0: the collision watch ends the life there, and the display
    // never shows a negative number of seconds.
    if (timeLeft > 0) --timeLeft;
    setCaption(6, format00(timeLeft));
}

} // namespace youlong
