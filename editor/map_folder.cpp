// The editor's map folder: map names and safe replacement of map files.
#include "editor/map_folder.h"

#include <system_error>

#include <unistd.h>

#include "mapfile/file_name.h"
#include "mapfile/whole_file.h"

namespace youlong::editor {

namespace fs = std::filesystem;

bool isMapName(const std::string& name) { return name.empty() || isPlainFileName(name); }

namespace {
constexpr std::string_view kSavePrefix = ".youlongedit-";
constexpr std::string_view kSaveSuffix = ".saving";
}  // namespace

// The temporary file sits in the map's own folder, so the final rename stays within one directory.
fs::path temporaryMapPath(const fs::path& dir) {
    // One per process, held under a lock while it is written (createHeld): two editors
    // saving at once never share one, and a clean-up never takes one being written.
    return dir / (std::string(kSavePrefix) + std::to_string(::getpid()) + std::string(kSaveSuffix));
}

void removeStaleSaves(const fs::path& dir) {
    // A temporary file nobody holds is a leftover of a save cut short, whatever process
    // id its name carries (ids are reused; an editor in its own PID namespace has the
    // same one at every start). The game's part files of maps are held the same way.
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool save = name.size() > kSavePrefix.size() + kSaveSuffix.size() && name.starts_with(kSavePrefix) &&
                          name.ends_with(kSaveSuffix);
        if (save || partFileOwner(name) != 0) removeIfUnheld(it->path());
    }
}

bool saveMapReplacing(const fs::path& path, const MapData& map) {
    std::error_code ec;
    noteFileError(0);
    const fs::path dir = path.parent_path();
    fs::create_directories(dir, ec);
    if (ec) {
        noteFileError(ec.value());
        return false;
    }
    return writeMap(path, map, temporaryMapPath(dir));
}

}  // namespace youlong::editor
