// What a failed change of a file means to the player, said the same way by both programs.
#pragma once

#include <string>

namespace youlong {

// The cause of an errno value from a failed write, rename or copy, in Chinese:
// "磁盘已满" for ENOSPC and EDQUOT, "磁盘是只读的" for EROFS, and so on.
std::string fileErrorCause(int error);

}  // namespace youlong
