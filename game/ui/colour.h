// The records' &H00BBGGRR colours as Qt colours.
#pragma once

#include <QColor>

#include "game/controls/form.h"

namespace youlong {

inline QColor toQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

} // namespace youlong
