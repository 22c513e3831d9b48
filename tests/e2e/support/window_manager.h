// What a window manager says about the windows on a test's display (EWMH properties).
#pragma once

#include <QRect>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace youlong::e2e {

class XvfbSession;

using WindowId = unsigned long;

// True once a window manager runs on the display (it has set _NET_SUPPORTING_WM_CHECK).
bool windowManagerRunning(const XvfbSession& x);

// Waits until the window manager runs and answers a request through its event loop:
// it puts _NET_FRAME_EXTENTS on a window of the test's own that asks for them
// (_NET_REQUEST_FRAME_EXTENTS). A manager that has only set its check property may
// still be starting up, and a window mapped then can stay unmanaged.
bool waitForWindowManager(const XvfbSession& x, std::chrono::milliseconds timeout = std::chrono::seconds(20));

// The managed windows, bottom to top (_NET_CLIENT_LIST_STACKING).
std::vector<WindowId> stackingOrder(const XvfbSession& x);

// The managed windows in the order they were mapped (_NET_CLIENT_LIST): not every
// manager keeps the stacking list (xfwm4 does not).
std::vector<WindowId> managedWindows(const XvfbSession& x);

// The managed window of a process (by _NET_WM_PID), if it has one.
std::optional<WindowId> windowOfProcess(const XvfbSession& x, int pid);

// The window the manager has made active (_NET_ACTIVE_WINDOW), 0 when none.
WindowId activeWindow(const XvfbSession& x);

// The desktop the manager shows (_NET_CURRENT_DESKTOP), and the one a window is on
// (_NET_WM_DESKTOP); nothing when the property is not there.
std::optional<unsigned long> currentDesktop(const XvfbSession& x);
std::optional<unsigned long> desktopOf(const XvfbSession& x, WindowId window);

// Whether the window still exists and is mapped, as the X server says.
bool windowShown(const XvfbSession& x, WindowId window);

// The window's own area on the screen, and that area with the manager's frame round it.
QRect windowRect(const XvfbSession& x, WindowId window);
QRect frameRect(const XvfbSession& x, WindowId window);

// The names of the window's _NET_WM_STATE atoms ("_NET_WM_STATE_FULLSCREEN", ...).
std::vector<std::string> windowStates(const XvfbSession& x, WindowId window);

}  // namespace youlong::e2e
