// The editor's map folder: map names and replacing a map without ever losing it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "mapfile/map_file.h"

namespace youlong::editor {

// True when name + ".8H" is a file name in the map folder itself: no folder separator
// and not "." or "..". An empty name (the file ".8H") is allowed.
bool isMapName(const std::string& name);

// Where saveMapReplacing writes a map before renaming it: in dir, not ending in .8H,
// so a leftover is never listed as a map.
std::filesystem::path temporaryMapPath(const std::filesystem::path& dir);

// Removes the temporary files that saves cut short left in dir: every one no process
// holds. One being written (by this editor or another, or by the game) stays.
void removeStaleSaves(const std::filesystem::path& dir);

// Writes the map completely under a temporary name in its folder (created when
// missing), flushes it, renames it over path and flushes the folder (writeMap), so a
// failure, a kill or a power loss leaves the old file or the new one whole. Returns
// false, with nothing left behind, when the map was not saved.
bool saveMapReplacing(const std::filesystem::path& path, const MapData& map);

}  // namespace youlong::editor
