// The game's window brought to the desktop the player is on, under a window manager
// that keeps several desktops (EWMH): a second start comes from the desktop the player
// looks at, and the game must come there rather than leave them on an empty one.
#pragma once

class QWidget;

namespace youlong {

// Asks the window manager to put the window on its current desktop and make it the
// active window, as a pager would. Does nothing without X11 or without such a manager
// (the window's own raise and activation then stand alone).
void bringToCurrentDesktop(const QWidget& window);

}  // namespace youlong
