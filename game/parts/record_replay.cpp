// Keeping the replay of a record game on a custom map: staged at the life's end, stored with the record.
#include "game/parts/record_replay.h"
#include "mapfile/map_file.h"
#include "mapfile/replay_file_name.h"
#include "mapfile/replay_keeping.h"
#include "mapfile/whole_file.h"

namespace youlong {

namespace {

constexpr const char* kLiveFilesName =
    "这张地图名为 temp，它的回放会和录像用的临时文件 temp.mov、temp.fod 同名，\n"
    "所以不保存回放。纪录照常保存；给地图换个名字就能保存回放了。";

}  // namespace

// The recording is copied beside the map's kept pair; the pair and the map change only
// when the record is stored (storeSoloMapRecord). The protocol is in replay_keeping.cpp.
bool RecordReplay::keepRecordReplay(const KeptRecord& record, const std::string& mapFile, Recorder& recorder,
                                    GameFiles& files) {
    if (files.mapPath(mapFile).empty()) return false;  // no map to keep it for; the name box says so
    // The replay files would be the live recording, overwritten by the next round.
    if (isLiveRecordingName(mapFile)) {
        if (!replayFailureTold_) platform_.messageBox(kLiveFilesName, "游龙无双", MessageIcon::Information);
        replayFailureTold_ = true;
        return false;
    }
    // A recording that could not be written whole is not this game.
    ReplayStore* store = recorder.store();
    const FinishedRecording recording = store ? store->finishRecording() : FinishedRecording{};
    const bool whole = recording.whole;
    KeptRecord staging = record;
    staging.holder.clear();  // the name is not given yet
    const bool staged = whole && ReplayKeeping(files.appDir).stage(mapFile, staging);
    if (store) store->resumeRecording();

    // A folder that stays unwritable is told about once, not at every record. The record
    // is stored without the replay, so the map's earlier one is given up (flag 0).
    if (!staged && !replayFailureTold_) {
        const WriteFailure why = whole || !recording.folderRefused ? WriteFailure::Refused : WriteFailure::ReplayFolder;
        const int error = whole ? lastFileError() : recording.error;
        tellReplayLost(why, error, false, readMap(files.mapPath(mapFile)).hasReplay == 1);
    }
    if (!staged) replayFailureTold_ = true;
    return staged;
}

void RecordReplay::tellReplayLost(WriteFailure why, int error, bool recordStored, bool hadReplay) {
    platform_.messageBox(failedReplayMessage(why, error, recordStored, hadReplay), "游龙无双", MessageIcon::Warning);
}

// The one-player record of a custom map, with the staged replay when there is one.
bool RecordReplay::storeSoloMapRecord(const KeptRecord& record, bool withReplay, const std::string& mapFile,
                                      GameFiles& files) {
    if (!withReplay) {
        if (!writeSoloRecord(files.mapPath(mapFile), MapIdentity(record.n, record.digest), record.score, record.holder,
                             0))
            files.reportFailedMapWrite("这张地图的纪录", mapFile, record.n);
        return true;
    }
    const bool hadReplay = readMap(files.mapPath(mapFile)).hasReplay == 1;
    switch (ReplayKeeping(files.appDir).store(mapFile, record)) {
    case KeepOutcome::Kept: replayFailureTold_ = false; return true;
    case KeepOutcome::RecordOnly:
        if (!replayFailureTold_) tellReplayLost(WriteFailure::Refused, lastFileError(), true, hadReplay);
        replayFailureTold_ = true;
        return false;
    case KeepOutcome::NotStored: files.reportFailedMapWrite("这张地图的纪录", mapFile, record.n); return false;
    }
    return false;
}

}  // namespace youlong
