// The replay of a record game on a custom map, kept with its record.
#pragma once

#include <filesystem>
#include <string>

#include "game/parts/recorder.h"
#include "game/platform/platform.h"
#include "game/records/game_files.h"
#include "mapfile/replay_keeping.h"

namespace youlong {

// Stages the recording at the life's end and stores it with the record when the name is
// given (game/parts/record_replay.cpp); a failure is told once until a replay is kept.
class RecordReplay {
public:
    explicit RecordReplay(Platform& platform) : platform_(platform) {}
    RecordReplay(const RecordReplay&) = delete;
    RecordReplay& operator=(const RecordReplay&) = delete;

    // `record` is the loaded map's one-player record as the game holds it then, `mapFile`
    // the selected map's name (the settings'); the map and the folder are the files'
    // (mapPath, appDir), and so are the messages of a failed write.
    // At the life's end: the recorder's recording staged beside the map's kept pair.
    // False when nothing was staged (the player has been told why, once).
    bool keepRecordReplay(const KeptRecord& record, const std::string& mapFile, Recorder& recorder, GameFiles& files);
    // At the name: the record, with the staged pair as one change when withReplay. False
    // when the replay that was to be kept is not; the record may still be stored.
    bool storeSoloMapRecord(const KeptRecord& record, bool withReplay, const std::string& mapFile, GameFiles& files);

private:
    // The replay of a record game is lost: the player is told what that costs.
    void tellReplayLost(WriteFailure why, int error, bool recordStored, bool hadReplay);
    Platform& platform_;
    bool replayFailureTold_ = false;  // told that a record game kept no replay, none kept since
};

}  // namespace youlong
