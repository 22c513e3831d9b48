// What the game does for a paid pause and a time-up a recording holds.
#include "game/core/game.h"

namespace youlong {

void ReplayEvents::payPausePoint() {
    SnakeState& s = g_.snakes[0];
    if (s.score <= 0) return;
    s.score -= 1;
    g_.captions.showScore(s, kSnakeTraits[0]);
    g_.files.playSound("Pause.wav");
}

void ReplayEvents::timeUp() {
    g_.timeLeft = 0;
    g_.captions.setCaption(kLblTimeLeft, format00(g_.timeLeft));
}

}  // namespace youlong
