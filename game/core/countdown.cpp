// The countdown of a map's time limit, one second a tick.
#include "game/core/game.h"

namespace youlong {

// A round with a time limit counts it down from the full limit in lbl(6); one
// without shows no countdown and leaves 999 seconds that never run out.
void Game::StartCountdown() {
    if (playfield.mapTimeLimit != 0) {
        timeLeft = playfield.mapTimeLimit;
        countdownTimer.setEnabled(true);
        countdownTimer.setInterval(1000);
        captions.setCaption(lbl, kLblTimeLeft, format00(timeLeft));
        lbl[kLblTimeLeft].visible = true;
    } else {
        timeLeft = 999;
        countdownTimer.setEnabled(false);
        lbl[kLblTimeLeft].visible = false;
    }
}

void Game::Timer3_Timer() {
    // The count stops at 0: the collision watch ends the life there, and the display
    // never shows a negative number of seconds.
    // A replay's countdown never runs out by itself: its pace against the steps is not
    // the record game's (no waits before the steps keys made), so the recording says at
    // which step the time was up.
    if (timeLeft > (recorder.replaying() ? 1 : 0)) --timeLeft;
    captions.setCaption(lbl, kLblTimeLeft, format00(timeLeft));
}

}  // namespace youlong
