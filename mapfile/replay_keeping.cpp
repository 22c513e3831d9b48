// Keeping a record game's replay: the protocol that makes the map's record and its replay pair one change.
//
// For the map Maps/X.8H whose pair is Movies/X.mov and Movies/X.fod (replayFileName), kept
// by the process P:
//   1. stage, at the end of the record game: the recording temp.mov and temp.fod is copied
//      whole to Movies/.X.mov.P.part and Movies/.X.fod.P.part and flushed; then the journal
//      Movies/.X.8H.P.keep is written: "n score length", the record the map will hold;
//      the folder is flushed, so all three outlast a power loss.
//   2. store, when the name is entered: the map is rewritten whole beside itself and
//      renamed in with score, holder, flag 1 and length (writeSoloRecord). That rename is
//      the commit point: before it the map has its old record and the old pair is
//      untouched; after it the map has the new record and the pair is the staged one.
//   3. The two part files are renamed over X.mov and X.fod, then the journal is removed.
// So a game that ends with the name box open leaves the old record with the old pair.
//
// Recovery at start-up, with the folder's lock held (folder_lock.h): every journal is a
// dead game's, whatever process id its name carries. When the map holds the journal's
// record (record 1 = n, score, flag 1, length), the change was committed and the part
// files still there are renamed in; otherwise they are removed. Then the journal goes.
// Any other part file nobody holds (a whole-file rewrite cut short, a stage without its
// journal) is removed, and so are the names an earlier version of the game used,
// X.mov.part (removed) and X.mov.old (the pair that still belonged to the map's record:
// put back). A game that runs unguarded (no lock could be had) can only go by the ids:
// it leaves the files of any running process's id alone.
#include "mapfile/replay_keeping.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <system_error>
#include <vector>

#include "mapfile/file_calls.h"
#include "mapfile/folder_lock.h"
#include "mapfile/map_file.h"
#include "mapfile/replay_file_name.h"
#include "mapfile/whole_file.h"

namespace youlong {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJournal = ".keep";

// The files of one keep, for the process `pid`.
struct KeepFiles {
    fs::path map, mov, fod, stagedMov, stagedFod, journal;

    KeepFiles(const fs::path& appDir, const std::string& mapFile, long pid) {
        const fs::path movies = appDir / "Movies";
        map = appDir / "Maps" / mapFile;
        mov = movies / replayFileName(mapFile, "mov");
        fod = movies / replayFileName(mapFile, "fod");
        stagedMov = hiddenFileFor(mov, pid, ".part");
        stagedFod = hiddenFileFor(fod, pid, ".part");
        journal = hiddenFileFor(movies / mapFile, pid, kJournal);
    }

    void removeStaged() const {
        removeFile(stagedMov);
        removeFile(stagedFod);
        removeFile(journal);
    }
};

bool present(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

std::string journalText(const KeptRecord& r) {
    return std::to_string(r.n) + " " + std::to_string(r.score) + " " + std::to_string(r.length) + "\n";
}

// Writes the journal whole and flushes it. A journal cut short by a kill is read as none.
bool writeJournal(const fs::path& file, const KeptRecord& r) {
    const std::string text = journalText(r);
    const int fd = fileCalls().open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        noteFileError(errno);
        return false;
    }
    const bool written = fileCalls().write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (!written) noteFileError(errno == 0 ? ENOSPC : errno);
    const bool synced = fileCalls().fsync(fd) == 0;
    const bool closed = fileCalls().close(fd) == 0;
    return written && synced && closed;
}

// The record a journal notes, when it is whole: three numbers and the line's end.
bool readJournal(const fs::path& file, KeptRecord& r) {
    const int fd = fileCalls().open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0);
    if (fd < 0) return false;
    char text[64];
    const ssize_t n = fileCalls().read(fd, text, sizeof text);
    fileCalls().close(fd);
    if (n <= 0 || text[n - 1] != '\n') return false;
    const char* at = text;
    const char* end = text + n - 1;
    auto number = [&](auto& value) {
        auto [next, ec] = std::from_chars(at, end, value);
        if (ec != std::errc()) return false;
        at = next < end && *next == ' ' ? next + 1 : next;
        return true;
    };
    return number(r.n) && number(r.score) && number(r.length) && at == end;
}

// A new record beats the old score, so a map holding the journal's score holds the new record.
bool committed(const fs::path& map, const KeptRecord& r) {
    MapFileState state;
    const MapData data = readMap(map, state);
    return state == MapFileState::Read && data.blockCount == r.n && data.highScore == r.score && data.hasReplay == 1 &&
           data.replayLength == static_cast<int16_t>(r.length);
}

// The part file still there takes the kept name (it was renamed in before, otherwise).
bool putInPlace(const fs::path& staged, const fs::path& kept) { return !present(staged) || renameFile(staged, kept); }

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

// Whether the files named with this process id are a dead game's: always, under the
// folder's lock.
bool stale(long pid, bool locked) { return pid != 0 && (locked || !processRunning(pid)); }

// Part files nobody is writing, in one folder.
void removeLeftoverParts(const fs::path& dir, bool locked) {
    for (const std::string& name : namesIn(dir))
        if (stale(partFileOwner(name), locked)) removeIfUnheld(dir / name);
}

// X.mov.old and X.mov.part, made by an earlier version while it replaced a pair.
void recoverEarlierNames(const fs::path& movies) {
    for (const std::string& name : namesIn(movies)) {
        const fs::path file = movies / name;
        if (name.ends_with(".mov.part") || name.ends_with(".fod.part")) {
            removeFile(file);
        } else if (name.ends_with(".mov.old") || name.ends_with(".fod.old")) {
            renameFile(file, movies / name.substr(0, name.size() - 4));
        }
    }
}

}  // namespace

bool ReplayKeeping::stage(const std::string& mapFile, const KeptRecord& record) {
    const KeepFiles files(appDir_, mapFile, ownProcessId());
    const fs::path movies = appDir_ / "Movies";
    const bool ok = copyWhole(movies / "temp.mov", files.stagedMov, kMaxReplayFileBytes) &&
                    copyWhole(movies / "temp.fod", files.stagedFod, kMaxReplayFileBytes) &&
                    writeJournal(files.journal, record);
    // The staged pair and its journal must outlast a power loss before the map's commit can.
    if (ok) syncFolder(movies);
    if (!ok) {
        const int why = lastFileError();
        files.removeStaged();
        noteFileError(why);
    }
    return ok;
}

KeepOutcome ReplayKeeping::store(const std::string& mapFile, const KeptRecord& record) {
    const KeepFiles files(appDir_, mapFile, ownProcessId());
    const MapIdentity map(record.n, record.digest);
    if (!writeSoloRecord(files.map, map, record.score, record.holder, 1, record.length)) {
        const int why = lastFileError();
        files.removeStaged();
        noteFileError(why);
        return KeepOutcome::NotStored;
    }
    if (putInPlace(files.stagedMov, files.mov) && putInPlace(files.stagedFod, files.fod)) {
        removeFile(files.journal);
        return KeepOutcome::Kept;
    }
    // The pair cannot take its names (a folder in the way): the map must not claim it.
    const int why = lastFileError();
    if (writeSoloRecord(files.map, map, record.score, record.holder, 0)) files.removeStaged();
    noteFileError(why);
    return KeepOutcome::RecordOnly;
}

void ReplayKeeping::discard(const std::string& mapFile) { KeepFiles(appDir_, mapFile, ownProcessId()).removeStaged(); }

void ReplayKeeping::recover() {
    const fs::path movies = appDir_ / "Movies";
    const bool locked = holdsFolderLock(appDir_);
    for (const std::string& name : namesIn(movies)) {
        const long pid = partFileOwner(name, kJournal);
        if (!stale(pid, locked)) continue;
        const KeepFiles files(appDir_, partFileTarget(name, kJournal), pid);
        KeptRecord record;
        if (!readJournal(files.journal, record) || !committed(files.map, record)) {
            files.removeStaged();
        } else if (putInPlace(files.stagedMov, files.mov) && putInPlace(files.stagedFod, files.fod)) {
            removeFile(files.journal);
        } else {
            // The pair cannot take its names: the map gives up its claim on it.
            const std::string holder = readMap(files.map).holderName;
            if (writeSoloRecord(files.map, record.n, record.score, holder, 0)) files.removeStaged();
        }
    }
    removeLeftoverParts(movies, locked);
    removeLeftoverParts(appDir_ / "Maps", locked);
    removeLeftoverParts(appDir_, locked);
    recoverEarlierNames(movies);
}

}  // namespace youlong
