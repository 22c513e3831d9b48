// The recorder's numbering of a game's records, kept or played.
#include "game/parts/recorder.h"

namespace youlong {

void Recorder::startGame() {
    roundsBegun_ += 1;
    foodRecNo_ = 0;
    if (!replaying_ && store_) store_->clearRecording();
}

void Recorder::startRound(FoodRecord firstFood) {
    roundsBegun_ += 1;
    if (replaying_ && store_) store_->closePlayed();
    foodRecNo_ = 1;
    replaying_ = false;
    movieRecNo_ = 0;
    tickCount_ = 0;
    if (store_) {
        store_->clearRecording();
        store_->writeFood(1, firstFood);
    }
}

void Recorder::rewriteFirstFood(FoodRecord food) {
    if (store_) store_->writeFood(1, food);
}

void Recorder::openPlayback(const std::filesystem::path& moves, const std::filesystem::path& food) {
    if (store_) store_->openPlayed(moves, food);
    beginPlayback();
}

void Recorder::beginPlayback() {
    const MoveRecord first = store_ ? store_->readPlayedMove(1) : MoveRecord{};
    movieDir_ = first.direction;
    movieTick_ = first.tick;
    movieRecNo_ = 1;
    tickCount_ = 0;
    foodRecNo_ = 0;
    replaying_ = true;
}

void Recorder::stop() {
    if (replaying_ && store_) store_->closePlayed();
    replaying_ = false;
    movieRecNo_ = 0;
    tickCount_ = 0;
    foodRecNo_ = 0;
}

void Recorder::recordEvent(int16_t what) {
    if (replaying_ || !store_) return;
    movieRecNo_ += 1;
    store_->writeMove(movieRecNo_, MoveRecord{what, static_cast<int16_t>(tickCount_)});
}

void Recorder::nextPlayedMove() {
    movieRecNo_ += 1;
    const MoveRecord next = store_ ? store_->readPlayedMove(movieRecNo_) : MoveRecord{};
    movieDir_ = next.direction;
    movieTick_ = next.tick;
}

FoodRecord Recorder::nextPlayedFood() {
    // A recorded cell is used as it stands, occupied or not.
    foodRecNo_ += 1;
    return store_ ? store_->readPlayedFood(foodRecNo_) : FoodRecord{};
}

void Recorder::recordFood(FoodRecord food) {
    foodRecNo_ += 1;
    if (store_) store_->writeFood(foodRecNo_, food);
}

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

}  // namespace youlong
