// Keeping the replay of a record game on a custom map beside the map's name in Movies.
#include <system_error>

#include "game/core/game.h"
#include "game/records/record_replay.h"

namespace youlong {

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Copies a recording to a scratch file; a failed copy (a full disk) touches no replay
// kept before.
bool copyPrepared(const std::filesystem::path& from, const std::filesystem::path& scratch) {
    std::error_code ec;
    const bool copied = std::filesystem::copy_file(from, scratch, std::filesystem::copy_options::overwrite_existing, ec);
    return copied && !ec;
}

} // namespace

std::string replayFileName(const std::string& mapFile, const std::string& extension) {
    return replaceAll(mapFile, "8H", extension);
}

bool Game::keepRecordReplay() {
    if (mapPath().empty()) return false;  // no map to keep it for; the name box says so
    const std::filesystem::path movies = appDir / "Movies";
    const std::filesystem::path mov = movies / replayFileName(mapFile, "mov");
    const std::filesystem::path fod = movies / replayFileName(mapFile, "fod");
    const std::filesystem::path movScratch = movies / (mov.filename().string() + ".part");
    const std::filesystem::path fodScratch = movies / (fod.filename().string() + ".part");

    replayFiles.closeRecording();
    // Scratch copies first, then the map's record, then the copies take their names:
    // whichever step fails, the map and its earlier replay still belong together.
    bool copied = copyPrepared(movies / "temp.mov", movScratch) && copyPrepared(movies / "temp.fod", fodScratch);
    const bool mapWritten = copied && writeReplayLength(mapPath(), blockCount, initLength);
    std::error_code ec;
    if (mapWritten) {
        std::filesystem::rename(movScratch, mov, ec);
        copied = !ec;
    }
    if (mapWritten && copied) {
        std::filesystem::rename(fodScratch, fod, ec);
        copied = !ec;
    }
    std::filesystem::remove(movScratch, ec);
    std::filesystem::remove(fodScratch, ec);
    replayFiles.openRecording(movies);
    if (!copied) reportFailedWrite("这局的回放", WriteFailure::ReplayFolder);
    else if (!mapWritten) reportFailedMapWrite("这局的回放");
    return copied && mapWritten;
}

} // namespace youlong
