// The causes of failed file changes, worded once.
#include "mapfile/file_error.h"

#include <cerrno>
#include <cstring>

#include "mapfile/whole_file.h"

namespace youlong {

// Turns an errno value into one Chinese phrase for the player, with codes that mean the same to
// them sharing a phrase. EXDEV also needs the path from refusedLink(), and a code not listed falls
// back on strerror's text.
std::string fileErrorCause(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "磁盘已满";
    case EROFS: return "磁盘是只读的";
    case EACCES:
    case EPERM: return "没有写入的权限（文件或文件夹只读）";
    case ENOENT:
    case ENOTDIR: return "文件夹不存在";
    case EISDIR:
    case EINVAL:
    case ELOOP: return "那里不是一个普通文件（是文件夹、链接或设备）";
    case EFBIG: return "文件大得不正常，已经损坏";
    case EIO: return "磁盘读写出错";
    case ESTALE: return "地图文件在游戏开始后被改动或已经损坏";
    case EXDEV:
        return refusedLink().string() + " 是一个链接，指向游戏文件夹以外或不属于你的文件；游戏不通过这样的链接写入";
    case 0: return "原因不明";
    default: return std::string("系统错误：") + std::strerror(error);
    }
}

}  // namespace youlong
