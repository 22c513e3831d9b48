// A key's name on the keyboard layout in use, asked of the X server's keyboard map.
#include "game/ui/key_names.h"

#include <QGuiApplication>
#include <QString>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

namespace youlong {

std::string keyNameOnLayout(quint32 scanCode) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || scanCode < 8 || scanCode > 255) return {};
    // The layout in use is the keyboard's current group; a key the group leaves empty
    // types what the first group gives it. Both are asked of the server each time: the
    // layout may have changed since, and Xlib's own copy of the map would not know.
    XkbStateRec state{};
    const int group = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(display, static_cast<KeyCode>(scanCode), 1, &perCode);
    if (!syms) return {};
    // The core map lists two levels a group: group 1's, then group 2's, ...
    KeySym sym = 2 * group < perCode ? syms[2 * group] : NoSymbol;
    if (sym == NoSymbol && perCode > 0) sym = syms[0];
    XFree(syms);
    switch (sym) {
    case XK_Left: return "←";
    case XK_Up: return "↑";
    case XK_Right: return "→";
    case XK_Down: return "↓";
    default: break;
    }
    char text[16] = {};
    if (xkb_keysym_to_utf8(static_cast<xkb_keysym_t>(sym), text, sizeof text) <= 1) return {};
    const QString typed = QString::fromUtf8(text);
    if (typed.size() != 1 || !typed.at(0).isPrint() || typed.at(0).isSpace()) return {};
    const bool keypad = sym >= XK_KP_Space && sym <= XK_KP_9;
    return ((keypad ? QStringLiteral("小键盘") : QString()) + typed.toUpper()).toStdString();
}

}  // namespace youlong
