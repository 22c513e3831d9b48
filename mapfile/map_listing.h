// The maps of a folder as both programs list them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace youlong {

// The names of the regular files directly in dir whose names end in ".8H", sorted by
// the bytes of their names, so the same folder lists the same way on every run (a
// stored list position stays valid). Only names the game can show and store are listed:
// valid UTF-8 that GBK can hold, at most 126 GBK bytes (the String of Youlong.ini's
// record 6), so a listed map is always found again; a file named otherwise (GBK bytes
// copied from another system, a 255-byte name) is left out. A missing or unreadable folder lists nothing; a
// folder that fails part-way lists what was read. Never throws.
std::vector<std::string> listMapFiles(const std::filesystem::path& dir);

}  // namespace youlong
