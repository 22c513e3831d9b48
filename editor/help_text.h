// The text of the editor's help message.
#pragma once

#include <string>

namespace youlong::editor {

// Ten lines, each but the last followed by CR LF CR LF; mapsFolder is where the maps
// are kept (the runtime folder in use), so the player knows which file to share.
std::string helpText(const std::string& mapsFolder);

}  // namespace youlong::editor
