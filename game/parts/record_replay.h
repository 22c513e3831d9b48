// The replay of a record game on a custom map, kept with its record: the part and what it asks of the game.
#pragma once

#include <filesystem>
#include <string>

#include "game/parts/recorder.h"
#include "game/platform/platform.h"
#include "game/records/game_files.h"
#include "game/records/game_settings.h"
#include "mapfile/replay_keeping.h"

namespace youlong {

// What keeping the replay asks of the game (the game implements it in game/core/name_entry.cpp).
class RecordReplayCommands {
public:
    virtual ~RecordReplayCommands() = default;
    // The loaded map's one-player record as the game holds it now.
    virtual KeptRecord mapRecord() const = 0;
};

// Stages the recording at the life's end and stores it with the record when the name is
// given (game/parts/record_replay.cpp); a failure is told once until a replay is kept.
class RecordReplay {
public:
    // The map and the folder are the files' (mapPath, appDir); so are the messages of a failed write.
    RecordReplay(Platform& platform, Recorder& recorder, GameFiles& files, const GameSettings& settings,
                 RecordReplayCommands& game)
        : platform_(platform), recorder_(recorder), files_(files), settings_(settings), game_(game) {}
    RecordReplay(const RecordReplay&) = delete;
    RecordReplay& operator=(const RecordReplay&) = delete;

    // At the life's end: the recording staged beside the map's kept pair. False when
    // nothing was staged (the player has been told why, once).
    bool keepRecordReplay();
    // At the name: the record, with the staged pair as one change when withReplay. False
    // when the replay that was to be kept is not; the record may still be stored.
    bool storeSoloMapRecord(bool withReplay);

private:
    // The replay of a record game is lost: the player is told what that costs.
    void tellReplayLost(WriteFailure why, int error, bool recordStored, bool hadReplay);
    Platform& platform_;
    Recorder& recorder_;
    GameFiles& files_;
    const GameSettings& settings_;
    RecordReplayCommands& game_;
    bool replayFailureTold_ = false;  // told that a record game kept no replay, none kept since
};

}  // namespace youlong
