// A map's kept replay played headless through the model, to prove it repeats the record game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/platform/platform.h"

namespace youlong {

class Game;

struct ReplayCheck {
    enum Status { Match = 0, Mismatch = 1, NoReplay = 2 };
    Status status = NoReplay;
    std::string problem;      // why there is nothing to play (NoReplay)
    bool ended = false;       // the replay ran into the end of a life
    int16_t score = 0;        // snake 1's score when the replay stopped
    int endStep = 0;          // tickCount at the end (or where the replay was given up)
    int16_t recordScore = 0;  // the map's stored one-player record
    struct Cell {
        int col = 0, row = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    std::vector<Cell> heads;  // the head's cell after every step, when asked for
};

// What a screen would show of a replay, handed over as it plays: the game after its start,
// after every step, and after every slide of the "Game Over" banner once it has ended.
class ReplayViewer {
public:
    virtual ~ReplayViewer() = default;
    virtual void shown(const Game& game) = 0;
};

// The kept replay of appDir/Maps/mapFile played one step at a time on a game of its own,
// with the speed and shape stored in appDir/Youlong.ini, on the platform's screen and on
// the model's own clock: the engine of the check below and of the record's ghost. Writes
// nothing: no settings, no record, no recording.
class ReplayRun {
public:
    // Loads the replay's files whole and starts its game; problem() says why there is
    // nothing to play (then there is no game).
    ReplayRun(Platform& platform, const std::filesystem::path& appDir, const std::string& mapFile);
    ~ReplayRun();
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

    const std::string& problem() const { return problem_; }
    int16_t recordScore() const { return recordScore_; }
    // Plays on to the next step of snake 1: true when it came, false once the round has
    // ended or nothing more can happen.
    bool step();
    // The replay's game; only while there is one (problem() empty).
    Game& game() { return *game_; }
    const Game& game() const { return *game_; }

private:
    struct Loaded;
    std::string problem_;
    int16_t recordScore_ = 0;
    std::unique_ptr<Loaded> replay_;  // before the game, which reads it
    std::unique_ptr<Game> game_;
};

// Plays the kept replay of appDir/Maps/mapFile with the speed and shape stored in
// appDir/Youlong.ini, on the platform's screen and on the model's own clock. Writes
// nothing: no settings, no record, no recording. A map without the replay flag, missing
// replay files and files that cannot be a recording on this screen give NoReplay.
ReplayCheck checkKeptReplay(Platform& platform, const std::filesystem::path& appDir, const std::string& mapFile,
                            bool traceHeads = false, ReplayViewer* viewer = nullptr);

// One line for the player: the score reached, the step it ended at and the verdict.
std::string describe(const ReplayCheck& check);

}  // namespace youlong
