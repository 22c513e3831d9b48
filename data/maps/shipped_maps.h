// The maps that ship with the game, built through the map module so they are exactly the editor's format.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "mapfile/map_file.h"

namespace youlong {

inline constexpr int kLevelCount = 10;
inline constexpr int kDrawnCols = 24;  // the maps are drawn on a 4:3 screen's grid
inline constexpr int kDrawnRows = 18;

struct ShippedMap {
    std::string fileName;  // 01.8H .. 10.8H for the levels
    MapData map;
};

std::vector<ShippedMap> challengeLevels();
std::vector<ShippedMap> sampleMaps();

// Writes the levels into mapsDir/Ggzj and every sample map that mapsDir lacks. False,
// with what failed in error, when a file could not be written.
bool stageShippedMaps(const std::filesystem::path& mapsDir, std::string& error);

}  // namespace youlong
