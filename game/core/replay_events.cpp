// What a recording holds besides the turns: a paid pause and a time-up, each right after a step.
#include "game/core/game.h"

namespace youlong {

void Game::takePausePoint() {
    snakes[0].score -= 1;
    captions.showScore(snakes[0], kSnakeTraits[0]);
    files.playSound("Pause.wav");
}

void Game::recordAfterStep(int16_t what) {
    if (settings.gameMode == 1) recorder.recordEvent(what);
}

// The pauses and the time-up of the record game, after the step they followed: the
// score and the end come out as they did, whatever the replay's own pace.
void Game::replayEventsAfterStep() {
    while (roundLive && recorder.eventDue()) {
        const int what = recorder.waitingDirection();
        if (what == kPaidPauseRecord && snakes[0].score > 0) takePausePoint();
        if (what == kTimeUpRecord) {
            timeLeft = 0;
            captions.setCaption(kLblTimeLeft, format00(timeLeft));
        }
        recorder.nextPlayedMove();
    }
}

}  // namespace youlong
