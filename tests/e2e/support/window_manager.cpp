// What a window manager says about the windows on a test's display (EWMH properties).
#include "tests/e2e/support/window_manager.h"

#include "tests/e2e/support/xvfb_session.h"

// Xlib last: its macros (Status, None) clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace youlong::e2e {

namespace {

// The 32-bit items of a window property (Xlib hands them over as longs).
std::vector<unsigned long> property(const XvfbSession& x, Window window, const char* name, Atom type) {
    // A property that is absent, of another type or not in 32-bit items gives an empty vector,
    // which the callers take as "not set". So does a window that has gone: the error handler
    // XvfbSession installs lets the call return its failure.
    Display* d = x.display();
    Atom actualType;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    // The length 1024 counts 32-bit units, so at most 1024 items of a longer list are returned.
    if (XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, 1024, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        out.assign(items, items + count);
    }
    // Freed whether or not the items were used, since Xlib can hand over a buffer even when it
    // holds no items.
    if (data) XFree(data);
    return out;
}

Window root(const XvfbSession& x) { return DefaultRootWindow(x.display()); }

}  // namespace

bool windowManagerRunning(const XvfbSession& x) {
    XSync(x.display(), False);
    return !property(x, root(x), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

bool waitForWindowManager(const XvfbSession& x, std::chrono::milliseconds timeout) {
    using namespace std::chrono;
    // One deadline covers both waits: with 20 s allowed and the manager appearing after 5 s, its
    // answer may take the remaining 15 s.
    const auto end = steady_clock::now() + timeout;
    if (!waitFor([&] { return windowManagerRunning(x); }, timeout)) return false;
    Display* d = x.display();
    // The probe is never mapped, so it does not show on the screen or become a managed window.
    const Window probe = XCreateSimpleWindow(d, root(x), 0, 0, 1, 1, 0, 0, 0);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    // Asked again every second: the request changes nothing, and a manager still
    // starting up may leave one unread until more comes in on its connection.
    steady_clock::time_point asked{};
    const bool answered = waitFor(
        [&] {
            // asked starts at the clock's epoch, so the first poll sends the request without
            // waiting a second.
            if (steady_clock::now() - asked >= seconds(1)) {
                // The event goes to the root window with the substructure masks because that is
                // where a window manager listens; the probe is named inside the message.
                XSendEvent(d, root(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
                XSync(d, False);
                asked = steady_clock::now();
            }
            return !property(x, probe, "_NET_FRAME_EXTENTS", XA_CARDINAL).empty();
        },
        duration_cast<milliseconds>(end - steady_clock::now()));
    // Reached with or without an answer, so no probe outlives the call.
    XDestroyWindow(d, probe);
    XSync(d, False);
    return answered;
}

std::vector<WindowId> stackingOrder(const XvfbSession& x) {
    return property(x, root(x), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

std::vector<WindowId> managedWindows(const XvfbSession& x) {
    return property(x, root(x), "_NET_CLIENT_LIST", XA_WINDOW);
}

std::optional<WindowId> windowOfProcess(const XvfbSession& x, int pid) {
    for (WindowId w : managedWindows(x)) {
        // Windows without a process id are passed over. When a process has several windows, the
        // first in the manager's list is taken.
        const auto pids = property(x, w, "_NET_WM_PID", XA_CARDINAL);
        if (!pids.empty() && static_cast<int>(pids.front()) == pid) return w;
    }
    return std::nullopt;
}

WindowId activeWindow(const XvfbSession& x) {
    const auto active = property(x, root(x), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // 0 can stand for "none" here because no X window has that id. Desktops are numbered from 0,
    // so the two functions below return an optional instead.
    return active.empty() ? 0 : active.front();
}

std::optional<unsigned long> currentDesktop(const XvfbSession& x) {
    const auto desktop = property(x, root(x), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    return desktop.empty() ? std::nullopt : std::optional(desktop.front());
}

std::optional<unsigned long> desktopOf(const XvfbSession& x, WindowId window) {
    const auto desktop = property(x, window, "_NET_WM_DESKTOP", XA_CARDINAL);
    return desktop.empty() ? std::nullopt : std::optional(desktop.front());
}

bool windowShown(const XvfbSession& x, WindowId window) {
    XWindowAttributes a;
    // IsViewable also requires every ancestor to be mapped, so a window inside an unmapped frame
    // counts as not shown.
    return XGetWindowAttributes(x.display(), window, &a) && a.map_state == IsViewable;
}

QRect windowRect(const XvfbSession& x, WindowId window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x.display(), window, &a)) return {};
    int left = 0, top = 0;
    Window child;
    // The attributes give a position relative to the parent, which may be the manager's frame, so
    // the window's origin is translated to root coordinates.
    XTranslateCoordinates(x.display(), window, root(x), 0, 0, &left, &top, &child);
    return QRect(left, top, a.width, a.height);
}

QRect frameRect(const XvfbSession& x, WindowId window) {
    const QRect inner = windowRect(x, window);
    const auto extents = property(x, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);  // left, right, top, bottom
    if (extents.size() != 4) return inner;
    // The order changes from left, right, top, bottom to adjusted's left, top, right, bottom. A
    // 200 x 100 window at (100, 100) with extents 1, 1, 20, 1 becomes 202 x 121 at (99, 80).
    return inner.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                          static_cast<int>(extents[3]));
}

std::vector<std::string> windowStates(const XvfbSession& x, WindowId window) {
    std::vector<std::string> names;
    for (unsigned long atom : property(x, window, "_NET_WM_STATE", XA_ATOM)) {
        // Xlib allocates the name, so it is copied into the vector and then freed.
        char* name = XGetAtomName(x.display(), atom);
        if (name) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

}  // namespace youlong::e2e
