// What a recording holds besides the turns: a paid pause and a time-up, each right after a step.
#include "game/core/game.h"

namespace youlong {

namespace {

bool isTurn(int direction) { return direction >= kKeyLeft && direction <= kKeyDown; }

} // namespace

void Game::takePausePoint() {
    snakes[0].score -= 1;
    showScore(snakes[0], kSnakeTraits[0]);
    playSound("Pause.wav");
}

void Game::recordAfterStep(int16_t what) {
    if (settings.gameMode != 1 || replaying || !replayStore) return;
    movieRecNo += 1;
    replayStore->writeMove(movieRecNo, MoveRecord{what, static_cast<int16_t>(tickCount)});
}

bool Game::turnDueNow() const {
    // A record holds its tick in 16 bits, so a game past 32767 steps compares it that
    // way; tick 0 is a read past the last record and never matches. Kept so: recorded
    // games play back only with this very comparison.
    return movieTick != 0 && static_cast<int16_t>(movieTick) == static_cast<int16_t>(tickCount) && isTurn(movieDir);
}

// The pauses and the time-up of the record game, after the step they followed: the
// score and the end come out as they did, whatever the replay's own pace.
void Game::replayEventsAfterStep() {
    while (replaying && roundLive && movieTick != 0 && !isTurn(movieDir) &&
           static_cast<int16_t>(movieTick) == static_cast<int16_t>(tickCount)) {
        if (movieDir == kPaidPauseRecord && snakes[0].score > 0) takePausePoint();
        if (movieDir == kTimeUpRecord) {
            timeLeft = 0;
            setCaption(kLblTimeLeft, format00(timeLeft));
        }
        movieRecNo += 1;
        const MoveRecord next = replayStore ? replayStore->readPlayedMove(movieRecNo) : MoveRecord{};
        movieDir = next.direction;
        movieTick = next.tick;
    }
}

} // namespace youlong
