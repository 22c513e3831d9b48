// The replay files as the step, the food placement and the round start see them.
#pragma once

#include <cstdint>
#include <filesystem>

namespace youlong {

// A change of snake 1's direction and the step (tickCount) at which it took effect.
// The tick stays 16 bits: the kept replays on disk hold it so, and the step compares it so.
// Two more kinds of record say what else happened right after the step of their tick,
// so that a replay repeats the record game's score and end: the turns alone cannot
// tell them. A turn and such a record may share a tick; the turn comes first.
struct MoveRecord {
    int16_t direction = 0;
    int16_t tick = 0;
    friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};
inline constexpr int16_t kPaidPauseRecord = 32;  // a pause that cost a point (the space bar's code)
inline constexpr int16_t kTimeUpRecord = 1;      // the countdown ran out

// A cell where the food was put, in twips of the recording screen.
struct FoodRecord {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const FoodRecord&, const FoodRecord&) = default;
};

// How the recording of a game that just ended stood when its files were let go.
struct FinishedRecording {
    bool whole = false;         // every record reached its file
    bool folderRefused = true;  // the files could not be opened at all (Movies refused them)
    int error = 0;              // the errno of what kept the records from their files
};

// The temporary files being recorded and the files of the replay being played, by
// record number from 1. A read past the end yields a record of zeros.
class ReplayStore {
public:
    virtual ~ReplayStore() = default;
    // Empties the temporary files: a round's recording never carries records of an
    // earlier, longer one.
    virtual void clearRecording() = 0;
    virtual void writeMove(int recNo, const MoveRecord& record) = 0;
    virtual void writeFood(int recNo, const FoodRecord& record) = 0;
    // Opens a kept replay for playback; a missing file is created empty.
    virtual void openPlayed(const std::filesystem::path& moves, const std::filesystem::path& food) = 0;
    virtual MoveRecord readPlayedMove(int recNo) = 0;
    virtual FoodRecord readPlayedFood(int recNo) = 0;
    // Closes the two files of the replay being played.
    virtual void closePlayed() = 0;
    // Lets go of the temporary files, so that a record game's recording can be kept
    // (copied) whole, and says how it stood; resumeRecording takes the files again for
    // the next game. A store without files has no recording to keep.
    virtual FinishedRecording finishRecording() { return {}; }
    virtual void resumeRecording() {}
};

}  // namespace youlong
