// The names of a map's kept replay files in Movies.
#pragma once

#include <string>

namespace youlong {

// The map's file name with every "8H" replaced by the extension ("mov" or "fod"),
// case-sensitive: Park.8H keeps Park.mov and Park.fod, X8H.8H keeps Xmov.mov.
std::string replayFileName(const std::string& mapFile, const std::string& extension);

} // namespace youlong
