// The text of the editor's help message.
#pragma once

#include <string>

namespace youlong::editor {

// Nine lines, each but the last followed by CR LF CR LF.
std::string helpText();

} // namespace youlong::editor
