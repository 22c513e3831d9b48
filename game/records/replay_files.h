// The replay files on disk: the temporary recording in Movies and the replay being played.
#pragma once

#include <filesystem>

#include "game/records/replay_store.h"
#include "mapfile/record_file.h"

namespace youlong {

// MoveRecord: direction and tick as two Integers. FoodRecord: x and y as two Longs.
MoveRecord decodeMove(RecordReader record);
FoodRecord decodeFood(RecordReader record);

class ReplayFiles : public ReplayStore {
public:
    // Opens movies/temp.mov and movies/temp.fod for the whole run; start-up makes the
    // folder when it is missing. Where they cannot be opened nothing is recorded.
    void openRecording(const std::filesystem::path& movies, bool makeFolder = false);
    void closeRecording();
    bool recording() const { return moves_.isWritable() && food_.isWritable(); }
    // True while every record of the present recording reached its file.
    bool recordingWhole() const { return recording() && !writeFailed_; }
    // The errno of what kept the recording from its files (lastFileError at the time).
    int recordingError() const { return writeError_; }

    void clearRecording() override;
    void writeMove(int recNo, const MoveRecord& record) override;
    void writeFood(int recNo, const FoodRecord& record) override;
    void openPlayed(const std::filesystem::path& moves, const std::filesystem::path& food) override;
    MoveRecord readPlayedMove(int recNo) override;
    FoodRecord readPlayedFood(int recNo) override;
    void closePlayed() override;
    FinishedRecording finishRecording() override;
    void resumeRecording() override;

private:
    std::filesystem::path movies_;
    RecordFile moves_;
    RecordFile food_;
    bool writeFailed_ = false;
    int writeError_ = 0;
    void noteWriteFailure();
    RecordFile playedMoves_;
    RecordFile playedFood_;
};

}  // namespace youlong
