// The editor's map folder: map names and safe replacement of map files.
#include "editor/map_folder.h"

#include <system_error>

#include <unistd.h>

#include "mapfile/file_name.h"

namespace youlong::editor {

namespace fs = std::filesystem;

bool isMapName(const std::string& name) {
    return name.empty() || isPlainFileName(name);
}

fs::path temporaryMapPath(const fs::path& dir) {
    // One per process: two editors saving at once never share a temporary file.
    return dir / (".youlongedit-" + std::to_string(::getpid()) + ".saving");
}

bool saveMapReplacing(const fs::path& path, const MapData& map) {
    std::error_code ec;
    const fs::path dir = path.parent_path();
    fs::create_directories(dir, ec);
    if (ec) return false;
    const fs::path temp = temporaryMapPath(dir);
    if (!writeMap(temp, map)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

} // namespace youlong::editor
