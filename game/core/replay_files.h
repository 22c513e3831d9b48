// The replay files on disk: the temporary recording in Movies and the replay being played.
#pragma once

#include <filesystem>

#include "game/core/replay_store.h"
#include "mapfile/record_file.h"

namespace youlong {

// MoveRecord: direction and tick as two Integers. FoodRecord: x and y as two Longs.
class ReplayFiles : public ReplayStore {
public:
    // Opens movies/temp.mov and movies/temp.fod for the whole run; start-up makes the
    // folder when it is missing. Where they cannot be opened nothing is recorded.
    void openRecording(const std::filesystem::path& movies, bool makeFolder = false);
    void closeRecording();
    bool recording() const { return moves_.isWritable() && food_.isWritable(); }

    // Opens a kept replay for playback; a missing file is created empty.
    void openPlayed(const std::filesystem::path& moves, const std::filesystem::path& food);

    void writeMove(int recNo, const MoveRecord& record) override;
    void writeFood(int recNo, const FoodRecord& record) override;
    MoveRecord readPlayedMove(int recNo) override;
    FoodRecord readPlayedFood(int recNo) override;
    void closePlayed() override;

private:
    RecordFile moves_;
    RecordFile food_;
    RecordFile playedMoves_;
    RecordFile playedFood_;
};

} // namespace youlong
