// What a recording holds besides the turns: a paid pause and a time-up, each right after a step.
#include "game/core/game.h"

namespace youlong {

void Recorder::takePausePoint(bool recordedGame) {
    game_.payPausePoint();
    recordAfterStep(kPaidPauseRecord, recordedGame);  // a replay has no pauses, but pays this point
}

// The pauses and the time-up of the record game, after the step they followed: the
// score and the end come out as they did, whatever the replay's own pace.
void Recorder::replayEventsAfterStep() {
    while (eventDue()) {
        if (movieDir_ == kPaidPauseRecord) game_.payPausePoint();
        if (movieDir_ == kTimeUpRecord) game_.timeUp();
        nextPlayedMove();
    }
}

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
