// The failed-write messages, in one place for every writer of the game.
#include "game/records/write_failure.h"

#include <cerrno>
#include <system_error>

#include "mapfile/file_error.h"
#include "mapfile/record_file.h"
#include "mapfile/whole_file.h"

namespace youlong {

namespace {

// Returns a clause without a closing full stop, because both callers add their own "。" straight
// after it.
std::string causeOf(WriteFailure why, int error) {
    switch (why) {
    // Errno 0 means the cause is unknown, so a general guess is given instead of looking 0 up.
    case WriteFailure::Refused: return error == 0 ? "磁盘已满或文件夹只读" : fileErrorCause(error);
    case WriteFailure::MapChanged: return "地图文件在游戏开始后被改动或已经损坏";
    case WriteFailure::ReplayFolder:
        // O_NOFOLLOW's answer: the recording is never written through a link.
        if (error == ELOOP)
            return "录像用的临时文件 Movies/temp.mov 或 temp.fod 是一个链接或不是普通文件，游戏不通过它写入";
        return error == 0 ? "回放文件夹 Movies 无法写入"
                          : "回放文件夹 Movies 无法写入（" + fileErrorCause(error) + "）";
    }
    // Each case above returns, so only a value outside the enumerators gets here.
    return fileErrorCause(error);
}

}  // namespace

std::string failedWriteMessage(const std::string& what, WriteFailure why, int error) {
    return "无法保存" + what + "：" + causeOf(why, error) + "。\n游戏继续，以前保存的内容没有改变。";
}

std::string failedReplayMessage(WriteFailure why, int error, bool recordStored, bool hadReplay) {
    std::string text = "无法保存这局的回放：" + causeOf(why, error) + "。\n游戏继续，";
    text += recordStored ? "新纪录已经保存，但没有回放" : "新纪录照样保存，但没有回放";
    if (hadReplay) text += "；这张地图以前的回放不再提供";
    return text + "。";
}

std::string failedSettingsMessage(int error) {
    return "无法把设置保存到 Youlong.ini：" + fileErrorCause(error) +
           "。\n这一局按刚才选的设置开始；下次启动游戏时还是以前保存的设置。";
}

// Call right after the failed write: the first test relies on the last file error still being that
// write's.
WriteFailure mapWriteFailure(const std::filesystem::path& map, int32_t n) {
    if (lastFileError() == ESTALE) return WriteFailure::MapChanged;  // its content is not the round's
    // With ec, exists() returns false on an error instead of throwing, so a path that cannot be
    // examined also counts as changed.
    std::error_code ec;
    if (!std::filesystem::exists(map, ec)) return WriteFailure::MapChanged;  // deleted since
    RecordFile file(map, OpenMode::ReadOnly);
    if (!file.isOpen()) return WriteFailure::Refused;
    auto first = file.read(1);
    // With n = 40, a first record of 40 gives Refused; 41, or a record that cannot be read, gives
    // MapChanged.
    return first && first->getLong() == n ? WriteFailure::Refused : WriteFailure::MapChanged;
}

}  // namespace youlong
