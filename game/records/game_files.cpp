// The game's files, its sounds and the messages of a write that failed.
#include "game/records/game_files.h"

#include "mapfile/file_name.h"
#include "mapfile/whole_file.h"

namespace youlong {

// Finds the selected map's file, plays the shipped sounds and tells the player when a record could
// not be saved. mapPath refuses a name that is no plain file name, so the result stays directly
// inside Maps, and callers test for the empty path to mean no map.
std::filesystem::path GameFiles::mapPath(const std::string& mapFile) const {
    if (!isPlainFileName(mapFile)) return {};
    return appDir / "Maps" / mapFile;
}

void GameFiles::playSound(const char* name, bool soundOn) {
    if (soundOn) platform_.playSound((soundsDir / name).string());
}

void GameFiles::reportFailedWrite(const std::string& what, WriteFailure why) {
    // Returns before the box is built, so the second changed-map failure of a game is silent while
    // other causes are still told each time.
    if (why == WriteFailure::MapChanged) {
        if (mapChangeReported_) return;
        mapChangeReported_ = true;
    }
    platform_.messageBox(failedWriteMessage(what, why, lastFileError()), "游龙无双", MessageIcon::Warning);
}

void GameFiles::reportFailedMapWrite(const std::string& what, const std::string& mapFile, int32_t blockCount) {
    reportFailedWrite(what, mapWriteFailure(mapPath(mapFile), blockCount));
}

void GameFiles::reportNoMap(const std::string& what) {
    platform_.messageBox("没有选定地图，" + what + "无法保存。\n请在设置里选一张地图。", "游龙无双",
                         MessageIcon::Information);
}

}  // namespace youlong
