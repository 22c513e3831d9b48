// The failed-write messages, in one place for every writer of the game.
#include "game/records/write_failure.h"

#include <system_error>

#include "mapfile/file_error.h"
#include "mapfile/record_file.h"

namespace youlong {

std::string failedWriteMessage(const std::string& what, WriteFailure why, int error) {
    std::string cause;
    switch (why) {
    case WriteFailure::Refused: cause = error == 0 ? "磁盘已满或文件夹只读" : fileErrorCause(error); break;
    case WriteFailure::MapChanged: cause = "地图文件在游戏开始后被改动或已经损坏"; break;
    case WriteFailure::ReplayFolder:
        cause = "回放文件夹 Movies 无法写入";
        if (error != 0) cause += "（" + fileErrorCause(error) + "）";
        break;
    }
    return "无法保存" + what + "：" + cause + "。\n游戏继续，以前保存的内容没有改变。";
}

std::string failedSettingsMessage(int error) {
    return "无法把设置保存到 Youlong.ini：" + fileErrorCause(error) +
           "。\n这一局按刚才选的设置开始；下次启动游戏时还是以前保存的设置。";
}

WriteFailure mapWriteFailure(const std::filesystem::path& map, int32_t n) {
    std::error_code ec;
    if (!std::filesystem::exists(map, ec)) return WriteFailure::MapChanged;  // deleted since
    RecordFile file(map, OpenMode::ReadOnly);
    if (!file.isOpen()) return WriteFailure::Refused;
    auto first = file.read(1);
    return first && first->getLong() == n ? WriteFailure::Refused : WriteFailure::MapChanged;
}

}  // namespace youlong
