// A name typed by a player, as it can be stored: at most 7 characters the file's code page holds.
#pragma once

#include <string>

namespace youlong {

constexpr int kNameLength = 7;

// The first 7 characters of the typed text, control characters dropped, and every
// character the file's code page (GBK) cannot hold replaced by "?", so that what the
// labels show is what the files keep.
std::string storableName(const std::string& typed);

} // namespace youlong
