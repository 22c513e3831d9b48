// The editor's map folder: map names and safe replacement of map files.
#include "editor/map_folder.h"

#include <system_error>

#include <cerrno>
#include <csignal>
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
    // One per process: two editors saving at once never share a temporary file.
    return dir / (std::string(kSavePrefix) + std::to_string(::getpid()) + std::string(kSaveSuffix));
}

// A folder that is missing or cannot be read sets ec and ends the loop quietly.
void removeStaleSaves(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test guarantees at least one character between prefix and suffix, so the
        // subtraction below cannot wrap and stol never gets an empty string.
        if (name.size() <= kSavePrefix.size() + kSaveSuffix.size() || !name.starts_with(kSavePrefix) ||
            !name.ends_with(kSaveSuffix))
            continue;
        const std::string digits =
            name.substr(kSavePrefix.size(), name.size() - kSavePrefix.size() - kSaveSuffix.size());
        // Nine digits reach at most 999999999, which fits a 32-bit pid, so stol cannot throw.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // Signal 0 delivers nothing and only tests whether the process exists. Pid 0 is skipped
        // because kill would take it as the caller's own process group.
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // A process that exists (EPERM: someone else's) may still be saving.
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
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
    const fs::path temp = temporaryMapPath(dir);
    if (!writeMap(temp, map)) {
        // The cause is kept across the cleanup and noted again, so cmdSave_Click reports why the
        // write failed and not how the removal went.
        const int why = lastFileError();
        fs::remove(temp, ec);
        noteFileError(why);
        return false;
    }
    // Until this rename succeeds, the old map at path has not been touched.
    if (!renameFile(temp, path)) {
        const int why = lastFileError();
        removeFile(temp);
        noteFileError(why);
        return false;
    }
    return true;
}

}  // namespace youlong::editor
