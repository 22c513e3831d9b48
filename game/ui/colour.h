// The records' &H00BBGGRR colours as Qt colours.
#pragma once

#include <QColor>

#include "game/controls/form.h"

namespace youlong {

inline QColor toQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Behind the field where the platform gives no picture of the desktop.
inline QColor noDesktopColour() { return QColor(24, 28, 36); }

}  // namespace youlong
