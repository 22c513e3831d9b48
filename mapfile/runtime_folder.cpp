// The runtime folder both programs share: the program's own folder, or a per-user one.
#include "mapfile/runtime_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "mapfile/file_error.h"
#include "mapfile/whole_file.h"

namespace youlong {

namespace fs = std::filesystem;

namespace {

bool isWritableFolder(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

std::string failure(const std::string& what, const fs::path& path, int error) {
    return what + " " + path.string() + "：" + fileErrorCause(error);
}

std::string failure(const std::string& what, const fs::path& path, const std::error_code& ec) {
    return failure(what, path, ec.value());
}

bool sameContent(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return x && y && std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y), {});
}

enum class Copy { Missing, Differing };

// Copies every regular file of `from` that `to` lacks, or (Differing) also every one
// whose content in `to` is not the same. Each copy is a whole-file rewrite (written
// beside, held, flushed, renamed in), so a copy cut short never stands as a finished map.
std::string copyInto(const fs::path& from, const fs::path& to, Copy which, const std::string& what = "无法复制地图") {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return {};
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const fs::path target = to / entry.path().filename();
        if (fs::exists(target, ec) && (which == Copy::Missing || sameContent(entry.path(), target))) continue;
        const auto bytes = readWhole(entry.path(), kMaxWholeFileBytes);
        if (!bytes || !replaceWhole(target, *bytes, newFileMode())) return failure(what, target, lastFileError());
    }
    if (ec) return failure("无法读取", from, ec);
    return {};
}

// Youlong.ini and the Movies folder of a program folder the game leaves, where the new
// folder lacks them.
std::string copyPlayerFiles(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::is_regular_file(from / "Youlong.ini", ec) && !fs::exists(to / "Youlong.ini", ec)) {
        const auto bytes = readWhole(from / "Youlong.ini", kMaxWholeFileBytes);
        if (!bytes || !replaceWhole(to / "Youlong.ini", *bytes, newFileMode()))
            return failure("无法复制设置文件", to / "Youlong.ini", lastFileError());
    }
    return copyInto(from / "Movies", to / "Movies", Copy::Missing, "无法复制回放");
}

fs::path perUserFolder(const RuntimeSources& sources) {
    // The XDG rule: a relative $XDG_DATA_HOME is invalid and ignored.
    if (!sources.xdgDataHome.empty() && fs::path(sources.xdgDataHome).is_absolute())
        return fs::path(sources.xdgDataHome) / "Youlong";
    if (sources.home.empty()) return {};
    return fs::path(sources.home) / ".local" / "share" / "Youlong";
}

}  // namespace

RuntimeFolder locateRuntimeFolder(const RuntimeSources& sources) {
    std::error_code ec;
    const fs::path& own = sources.programDir;
    const bool ownHoldsData = fs::is_directory(own / "Maps", ec);
    if (ownHoldsData && isWritableFolder(own) && isWritableFolder(own / "Maps"))
        return {own, own / "Sounds", {}, {}, {}};
    // A read-only copy that carries its data is its own shipped data.
    const fs::path shipped = ownHoldsData ? own : sources.installedData;
    RuntimeFolder out{perUserFolder(sources), shipped / "Sounds", shipped, {}, {}};
    if (out.appDir.empty()) out.error = "无法确定游戏文件夹: 没有设置 HOME";
    return out;
}

RuntimeFolder findRuntimeFolder(const RuntimeSources& sources) {
    RuntimeFolder out = locateRuntimeFolder(sources);
    if (!out.error.empty() || out.shippedDir.empty()) return out;
    std::error_code ec;
    const bool firstStart = !fs::exists(out.appDir / "Maps", ec);
    for (const fs::path& dir : {out.appDir / "Maps" / "Ggzj", out.appDir / "Movies"}) {
        fs::create_directories(dir, ec);
        if (ec || !isWritableFolder(dir)) {
            out.error =
                failure("无法建立游戏文件夹", dir, ec ? ec : std::make_error_code(std::errc::permission_denied));
            return out;
        }
    }
    // Sample maps only once: they hold their records, and a map the player deleted
    // stays deleted. The levels hold no player data (the challenge's records live in
    // Youlong.ini), so each start makes them the shipped ones again: a missing level
    // comes back, and a level changed by an upgrade reaches a returning player.
    if (firstStart) out.error = copyInto(out.shippedDir / "Maps", out.appDir / "Maps", Copy::Missing);
    if (out.error.empty())
        out.error = copyInto(out.shippedDir / "Maps" / "Ggzj", out.appDir / "Maps" / "Ggzj", Copy::Differing);
    // The player's own program folder: its settings, hero lists, pair record and kept
    // replays come along with the maps, once.
    if (firstStart && out.error.empty() && out.shippedDir == sources.programDir) {
        out.error = copyPlayerFiles(sources.programDir, out.appDir);
        if (out.error.empty())
            out.notice = "游戏文件夹 " + sources.programDir.string() +
                         " 不能写入。\n游戏从现在起把设置、纪录、地图和回放放在 " + out.appDir.string() +
                         "，原来的 Youlong.ini、地图和保存的回放已经复制过去。";
    }
    return out;
}

RuntimeSources runtimeSourcesOf(const fs::path& programDir, const fs::path& installedDataFromProgram) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return {programDir, (programDir / installedDataFromProgram).lexically_normal(), xdg ? xdg : "", home ? home : ""};
}

}  // namespace youlong
