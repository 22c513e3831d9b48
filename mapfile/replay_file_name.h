// The names of a map's kept replay files in Movies, shared by the game and the editor.
#pragma once

#include <cstdint>
#include <string>

namespace youlong {

// The map's file name with every "8H" replaced by the extension ("mov" or "fod"),
// case-sensitive: Park.8H keeps Park.mov and Park.fod, X8H.8H keeps Xmov.mov.
std::string replayFileName(const std::string& mapFile, const std::string& extension);

// The largest replay file a game can make, with room to spare: a direction record per
// turn (at most one a step, and the tick is 16 bits) and a few events, a food record per
// meal (a score is 16 bits). 2^17 records of 128 bytes: 16 MiB. A bigger file is damaged.
inline constexpr int64_t kMaxReplayFileBytes = int64_t{1} << 24;

// True for a map whose replay files would be the live recording files temp.mov and
// temp.fod (temp.8H): such a map keeps no replay, and the editor refuses the name.
bool isLiveRecordingName(const std::string& mapFile);

}  // namespace youlong
