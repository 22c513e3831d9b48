// What a recording holds besides the turns, as the game carries it out: a paid pause and
// a time-up, each right after the step it followed.
#include "game/core/game.h"

namespace youlong {

// Snake 1 pays a point for a pause, when it has one: its score, its label, the sound.
void Game::payPausePoint() {
    SnakeState& s = snakes[0];
    if (s.score <= 0) return;
    s.score -= 1;
    captions.showScore(lbl, s, kSnakeTraits[0]);
    files.playSound("Pause.wav", options.sound);
}

// A pause in play: the point is paid, and a recorded game records it (a replay has no
// pauses of its own, but pays the recorded ones: replayEventsAfterStep).
void Game::takePausePoint() {
    payPausePoint();
    recorder.recordAfterStep(kPaidPauseRecord, settings.gameMode == GameType::CustomMap);
}

// The pauses and the time-up of the record game, after the step they followed: the
// score and the end come out as they did, whatever the replay's own pace.
void Game::replayEventsAfterStep() {
    while (const std::optional<int> what = recorder.takeEventAfterStep()) {
        if (*what == kPaidPauseRecord) payPausePoint();
        if (*what == kTimeUpRecord) {
            timeLeft = 0;
            captions.setCaption(lbl, kLblTimeLeft, format00(timeLeft));
        }
    }
}

}  // namespace youlong
