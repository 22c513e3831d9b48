// Whether a name taken from a file or a list may be used as a path inside its folder.
#pragma once

#include <string_view>

namespace youlong {

// True for a plain file name: not empty, not "." or "..", and no folder separator
// ('/' or '\\') or NUL byte, so joining it to a folder can never leave that folder.
bool isPlainFileName(std::string_view name);

}  // namespace youlong
