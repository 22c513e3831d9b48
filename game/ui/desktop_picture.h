// The still picture of the desktop the game shows behind its field, taken as it covers the screen.
#pragma once

#include <QPixmap>

class QScreen;

namespace youlong {

// What the screen shows now, as Qt's own grab of the root window gives it; a null
// picture on a platform with no desktop (offscreen). On a 24-bit X screen the server's
// reply becomes the picture itself: Qt's grab copies it once more, which costs a
// full-screen allocation and a few milliseconds of the start-up.
QPixmap takeDesktopPicture(QScreen* screen);

}  // namespace youlong
