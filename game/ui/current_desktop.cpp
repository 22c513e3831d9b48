// The game's window brought to the player's current desktop through the window
// manager's EWMH requests.
//
// The window comes to the player, not the player to the window: the second start was
// made from the desktop they are on, and when the game ends they are still there with
// what they were doing. Both requests say they come from a pager (source 2): an
// application's own activation (what Qt sends) may be refused as focus stealing, or
// answered by switching desktops, depending on the manager.
#include "game/ui/current_desktop.h"

#include <QGuiApplication>
#include <QWidget>

// Xlib last: its macros (None, Bool, Status) would clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace youlong {

namespace {

constexpr long kSourcePager = 2;
constexpr unsigned long kAllDesktops = 0xFFFFFFFF;

// A CARDINAL property of one value, if the window has it.
bool readCardinal(Display* display, Window window, Atom property, unsigned long& value) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data);
    const bool found = status == Success && type == XA_CARDINAL && format == 32 && count == 1 && data;
    if (found) value = *reinterpret_cast<unsigned long*>(data);  // format 32 comes as long
    if (data) XFree(data);
    return found;
}

void sendToManager(Display* display, Window window, Atom message, long first, long second) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = message;
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

void bringToCurrentDesktop(const QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !window.windowHandle()) return;
    const auto id = static_cast<Window>(window.winId());
    unsigned long current = 0, own = 0;
    // A manager without desktops has no current one: nothing to ask of it.
    if (!readCardinal(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CURRENT_DESKTOP", False),
                      current))
        return;
    const Atom wmDesktop = XInternAtom(display, "_NET_WM_DESKTOP", False);
    const bool known = readCardinal(display, id, wmDesktop, own);
    if (!known || (own != current && own != kAllDesktops))
        sendToManager(display, id, wmDesktop, static_cast<long>(current), kSourcePager);
    // The manager handles the requests in order: the window is on this desktop when it
    // is made active, so the manager has no desktop to switch to.
    sendToManager(display, id, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), kSourcePager, CurrentTime);
    XFlush(display);
}

}  // namespace youlong
