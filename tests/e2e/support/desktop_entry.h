// What an installed menu entry runs: the program named by its Exec line.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace youlong::e2e {

// The Exec line's command (our entries take no arguments and need no quoting), or ""
// when the entry is missing or has none.
inline std::string desktopEntryExec(const std::filesystem::path& entry) {
    std::ifstream in(entry);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Exec=", 0) == 0) return line.substr(5);
    return "";
}

}  // namespace youlong::e2e
