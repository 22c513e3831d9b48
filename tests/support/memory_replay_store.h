// Replay files held in memory, for tests: what was written, and what a replay plays.
#pragma once

#include <map>

#include "game/records/replay_store.h"

namespace youlong {

class MemoryReplayStore : public ReplayStore {
public:
    std::map<int, MoveRecord> moves;        // the temporary direction file
    std::map<int, FoodRecord> foods;        // the temporary food file
    std::map<int, MoveRecord> playedMoves;  // the replay being played
    std::map<int, FoodRecord> playedFoods;
    int closeCalls = 0;
    std::filesystem::path openedMoves, openedFood;  // the last replay opened for playback

    void clearRecording() override {
        moves.clear();
        foods.clear();
    }
    void openPlayed(const std::filesystem::path& m, const std::filesystem::path& f) override {
        openedMoves = m;
        openedFood = f;
    }
    void writeMove(int recNo, const MoveRecord& r) override { moves[recNo] = r; }
    void writeFood(int recNo, const FoodRecord& r) override { foods[recNo] = r; }
    MoveRecord readPlayedMove(int recNo) override {
        auto it = playedMoves.find(recNo);
        return it == playedMoves.end() ? MoveRecord{} : it->second;
    }
    FoodRecord readPlayedFood(int recNo) override {
        auto it = playedFoods.find(recNo);
        return it == playedFoods.end() ? FoodRecord{} : it->second;
    }
    void closePlayed() override { ++closeCalls; }
};

}  // namespace youlong
