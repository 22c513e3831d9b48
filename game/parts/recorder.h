// Snake 1's game as it is recorded on a custom map, or played back from a kept replay.
#pragma once

#include <cstdint>
#include <filesystem>

#include "game/parts/snake.h"
#include "game/records/replay_store.h"

namespace youlong {

// What a recording holds besides the turns, as the game carries it out (replay_events.cpp).
class ReplayEventCommands {
public:
    virtual ~ReplayEventCommands() = default;
    // Snake 1 pays a point for a pause, when it has one: its score, its label, the sound.
    virtual void payPausePoint() = 0;
    // The time limit has run out: the countdown shows zero.
    virtual void timeUp() = 0;
};

// The recording and playback state of the one-player snake: the step count, the turn
// and food record numbers, and the record a replay waits for. The records go to and
// come from a ReplayStore; without one nothing is recorded and played records read as
// zeros. The game decides when a game is recorded (a custom map); the recorder keeps
// the numbering, so that a replay meets every record at the step it was written.
class Recorder {
public:
    explicit Recorder(ReplayEventCommands& game) : game_(game) {}
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void attach(ReplayStore* store) { store_ = store; }
    ReplayStore* store() const { return store_; }

    bool replaying() const { return replaying_; }
    int tick() const { return tickCount_; }  // snake 1's steps this round
    int moveRecNo() const { return movieRecNo_; }
    int foodRecNo() const { return foodRecNo_; }
    // In a replay: the tick of the record waiting for its step; 0 once none is left.
    int waitingTick() const { return movieTick_; }
    // The games on a custom map and the rounds of any game begun this run, counted: a
    // new number is a new round, its steps counted from 0 again.
    int roundsBegun() const { return roundsBegun_; }

    // ---- a game and its rounds ----
    // A custom-map game is set up: its first food is record 1, and a recorded game starts
    // with empty files, so that a kept replay holds this game alone.
    void startGame();
    // A round starts recording afresh: a replay ends, the files are emptied and the
    // round's first food is record 1.
    void startRound(FoodRecord firstFood);
    // The round's first food moved before the first step.
    void rewriteFirstFood(FoodRecord food);
    // Opens a kept replay and arms its playback for the next game start.
    void openPlayback(const std::filesystem::path& moves, const std::filesystem::path& food);
    // Plays back the store's open replay from its first record.
    void beginPlayback();
    // Playback ends (its files closed) and the counts are back at zero.
    void stop();
    // Sets the step count, as a game of that many steps would have left it.
    void skipToStep(int tick) { tickCount_ = tick; }

    // ---- a step of snake 1 ----
    void countStep() { tickCount_ += 1; }
    // A turn of a recorded game is written; in a replay, the recorded turn due at this
    // step replaces what the keys wanted.
    void turn(int& wantDir, int dir, bool recordedGame);
    // Writes a pause or time-up record at this step; nothing in a replay.
    void recordEvent(int16_t what);

    // ---- what a recording holds besides the turns (replay_events.cpp) ----
    // A pause paid for in play: the game takes the point, and a recorded game records it.
    void takePausePoint(bool recordedGame);
    // Records a paid pause or a time-up after the step just taken (kPaidPauseRecord, kTimeUpRecord).
    void recordAfterStep(int16_t what, bool recordedGame) {
        if (recordedGame) recordEvent(what);
    }
    // In a replay: what the record game did after the step just taken, played again.
    void replayEventsAfterStep();

    // ---- the food ----
    FoodRecord nextPlayedFood();
    void recordFood(FoodRecord food);

    // A direction record is a turn (an arrow key's code), not a pause or a time-up.
    static bool isTurnKey(int direction) { return direction >= kKeyLeft && direction <= kKeyDown; }

private:
    // The waiting record belongs to this step.
    bool recordDueNow() const;
    bool turnDue() const { return recordDueNow() && isTurnKey(movieDir_); }
    // In a replay: the waiting record is a pause or time-up that followed this step.
    bool eventDue() const { return replaying_ && recordDueNow() && !isTurnKey(movieDir_); }
    // The next record of the replay becomes the waiting one.
    void nextPlayedMove();
    ReplayEventCommands& game_;
    ReplayStore* store_ = nullptr;
    bool replaying_ = false;
    int tickCount_ = 0;
    int movieRecNo_ = 0, movieDir_ = 0, movieTick_ = 0;
    int foodRecNo_ = 0;
    int roundsBegun_ = 0;
};

// Inline: snake 1's step calls it every tick (the step benchmark).
inline bool Recorder::recordDueNow() const {
    // A record holds its tick in 16 bits, so a game past 32767 steps compares it that
    // way; tick 0 is a read past the last record and never matches. Kept so: recorded
    // games play back only with this very comparison.
    return movieTick_ != 0 && static_cast<int16_t>(movieTick_) == static_cast<int16_t>(tickCount_);
}

inline void Recorder::turn(int& wantDir, int dir, bool recordedGame) {
    if (wantDir != dir && !replaying_ && recordedGame) {
        movieTick_ = tickCount_;
        movieRecNo_ += 1;
        movieDir_ = wantDir;
        if (store_)
            store_->writeMove(movieRecNo_,
                              MoveRecord{static_cast<int16_t>(movieDir_), static_cast<int16_t>(movieTick_)});
    }
    if (replaying_ && turnDue()) {
        // A recorded direction passed the reversal test when it was recorded.
        wantDir = movieDir_;
        nextPlayedMove();
    }
}

}  // namespace youlong
