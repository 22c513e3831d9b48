// The replay files as the step, the food placement and the round start see them.
#pragma once

#include <cstdint>

namespace youlong {

// A change of snake 1's direction and the step (tickCount) at which it took effect.
// The tick stays 16 bits: the kept replays on disk hold it so, and the step compares it so.
struct MoveRecord {
    int16_t direction = 0;
    int16_t tick = 0;
    friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

// A cell where the food was put, in twips of the recording screen.
struct FoodRecord {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const FoodRecord&, const FoodRecord&) = default;
};

// The temporary files being recorded and the files of the replay being played, by
// record number from 1. A read past the end yields a record of zeros.
class ReplayStore {
public:
    virtual ~ReplayStore() = default;
    virtual void writeMove(int recNo, const MoveRecord& record) = 0;
    virtual void writeFood(int recNo, const FoodRecord& record) = 0;
    virtual MoveRecord readPlayedMove(int recNo) = 0;
    virtual FoodRecord readPlayedFood(int recNo) = 0;
    // Closes the two files of the replay being played.
    virtual void closePlayed() = 0;
};

} // namespace youlong
