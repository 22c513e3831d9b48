// Whether a program can open its window at all, asked before the toolkit would abort.
#include "launch/display_check.h"

#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace youlong {

std::string displayProblem() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && !std::string_view(platform).starts_with("xcb")) return {};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "no display: DISPLAY is not set (an X11 display is needed)";
    // A bare connection, made and closed: Xlib's would set up its own state on top, a
    // third of a millisecond more of the start-up for nothing.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool refused = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (refused) return std::string("cannot open display ") + display;
    return {};
}

}  // namespace youlong
