// Whether a program can open its window at all, asked before the toolkit would abort.
#pragma once

#include <string>

namespace youlong {

// Empty when the display the toolkit will use can be reached; otherwise one line that
// says what is missing. Only the X display is checked (the toolkit's default platform);
// a platform chosen with QT_QPA_PLATFORM other than xcb is left to the toolkit.
std::string displayProblem();

}  // namespace youlong
