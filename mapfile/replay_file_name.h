// The names of a map's kept replay files in Movies, shared by the game and the editor.
#pragma once

#include <string>

namespace youlong {

// The map's file name with every "8H" replaced by the extension ("mov" or "fod"),
// case-sensitive: Park.8H keeps Park.mov and Park.fod, X8H.8H keeps Xmov.mov.
std::string replayFileName(const std::string& mapFile, const std::string& extension);

// True for a map whose replay files would be the live recording files temp.mov and
// temp.fod (temp.8H): such a map keeps no replay, and the editor refuses the name.
bool isLiveRecordingName(const std::string& mapFile);

} // namespace youlong
