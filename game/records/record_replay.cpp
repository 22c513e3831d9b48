// Keeping the replay of a record game on a custom map beside the map's name in Movies.
#include <system_error>

#include "game/core/game.h"
#include "mapfile/map_file.h"
#include "mapfile/replay_file_name.h"

namespace youlong {

namespace fs = std::filesystem;

namespace {

// What the player is told when a record game keeps no replay.
constexpr const char* kReplayWhat = "这局的回放";
constexpr const char* kLiveFilesName =
    "这张地图名为 temp，它的回放会和录像用的临时文件 temp.mov、temp.fod 同名，\n"
    "所以不保存回放。纪录照常保存；给地图换个名字就能保存回放了。";

bool copied(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

bool renamed(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool present(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

void removeQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

// One kept file and the names it passes through while it is replaced.
struct KeptFile {
    fs::path live, kept, fresh, old;
    bool hadOld = false;
    bool freshInPlace = false;

    KeptFile(const fs::path& movies, const std::string& liveName, const std::string& keptName)
        : live(movies / liveName), kept(movies / keptName), fresh(movies / (keptName + ".part")),
          old(movies / (keptName + ".old")) {}

    // The new copy beside the old file; nothing kept before is touched.
    bool prepare() { return copied(live, fresh); }
    bool moveOldAside() {
        hadOld = present(kept);
        return !hadOld || renamed(kept, old);
    }
    bool putFreshInPlace() { return freshInPlace = renamed(fresh, kept); }
    // Back to the pair kept before, as far as the folder lets us; an old file that
    // cannot take its name again stays beside it rather than be lost.
    void putOldBack() {
        if (freshInPlace) removeQuietly(kept);
        if (hadOld && !renamed(old, kept)) stranded = true;
    }
    void tidy() {
        removeQuietly(fresh);
        if (!stranded) removeQuietly(old);
    }
    bool stranded = false;
};

} // namespace

// Both files and the map's record N + 7 change together or not at all: new copies are
// written beside the old pair, the old pair steps aside, the copies take its names and
// the length is written last; any failure puts the old pair back.
bool Game::keepRecordReplay() {
    if (mapPath().empty()) return false;  // no map to keep it for; the name box says so
    // The replay files would be the live recording, overwritten by the next round.
    if (isLiveRecordingName(settings.mapFile)) {
        if (!replayFailureTold_) platform_.messageBox(kLiveFilesName, "游龙无双", MessageIcon::Information);
        replayFailureTold_ = true;
        return false;
    }
    const fs::path movies = appDir / "Movies";
    // A recording that could not be written whole is not this game.
    bool ok = replayFiles.recordingWhole();
    replayFiles.closeRecording();

    KeptFile mov(movies, "temp.mov", replayFileName(settings.mapFile, "mov"));
    KeptFile fod(movies, "temp.fod", replayFileName(settings.mapFile, "fod"));
    ok = ok && mov.prepare() && fod.prepare();
    bool mapWritten = false;
    if (ok) {
        ok = mov.moveOldAside() && fod.moveOldAside() && mov.putFreshInPlace() && fod.putFreshInPlace();
        mapWritten = ok && writeReplayLength(mapPath(), blockCount, settings.initLength);
        if (!mapWritten) {
            mov.putOldBack();
            fod.putOldBack();
        }
    }
    mov.tidy();
    fod.tidy();
    replayFiles.openRecording(movies);

    // A folder that stays unwritable is told about once, not at every record. The
    // message says which failed: the replay folder, or the map (changed or damaged).
    if (!mapWritten && !replayFailureTold_) {
        if (!ok) reportFailedWrite(kReplayWhat, WriteFailure::ReplayFolder);
        else reportFailedMapWrite(kReplayWhat);
    }
    replayFailureTold_ = !mapWritten;
    return mapWritten;
}

} // namespace youlong
