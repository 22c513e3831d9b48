// A widget bound to a record of the model: sync() brings the widget up to date with it.
#pragma once

#include <QRect>

#include "game/ui/screen_units.h"

namespace youlong {

class BoundControl {
public:
    virtual ~BoundControl() = default;
    // Reads the record; repaints only what changed. Never runs a handler.
    virtual void sync() = 0;
};

// A record's place (twips, inside its box) as pixels inside the box's widget, at the
// layout scale.
template <typename Record>
QRect placeOf(const Record& r) {
    return panelTwipsToPixelRect(r.left, r.top, r.width, r.height);
}

}  // namespace youlong
