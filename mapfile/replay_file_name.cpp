// The names of a map's kept replay files in Movies.
#include "mapfile/replay_file_name.h"

namespace youlong {

std::string replayFileName(const std::string& mapFile, const std::string& extension) {
    std::string name = mapFile;
    for (size_t at = name.find("8H"); at != std::string::npos; at = name.find("8H", at + extension.size()))
        name.replace(at, 2, extension);
    return name;
}

bool isLiveRecordingName(const std::string& mapFile) {
    return replayFileName(mapFile, "mov") == "temp.mov" || replayFileName(mapFile, "fod") == "temp.fod";
}

}  // namespace youlong
