// Where a player's pictures go, and a name there that takes no picture's place.
#pragma once

#include <filesystem>
#include <string>

namespace youlong {

// The desktop's pictures folder (`xdg-user-dir PICTURES`) when it names a folder that
// exists; else the home folder.
std::filesystem::path picturesFolder();

// folder/stem.gif, or stem-2.gif, stem-3.gif ... when that name is taken.
std::filesystem::path freePictureName(const std::filesystem::path& folder, const std::string& stem);

}  // namespace youlong
