// Whether a program can open its window at all, asked before the toolkit would abort.
#include "launch/display_check.h"

#include <cstdlib>
#include <string_view>

// Xlib last: its macros would clash with other headers.
#include <X11/Xlib.h>

namespace youlong {

std::string displayProblem() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && !std::string_view(platform).starts_with("xcb")) return {};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "no display: DISPLAY is not set (an X11 display is needed)";
    Display* connection = XOpenDisplay(display);
    if (!connection) return std::string("cannot open display ") + display;
    XCloseDisplay(connection);
    return {};
}

}  // namespace youlong
