// The records' &H00BBGGRR colours as Qt colours.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include "game/controls/form.h"
#include "game/controls/palette.h"

namespace youlong {

inline QColor toQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Behind the field where the platform gives no picture of the desktop.
inline QColor noDesktopColour() { return QColor(24, 28, 36); }

inline Colour fromQColor(const QColor& c) { return static_cast<Colour>(c.red() | (c.green() << 8) | (c.blue() << 16)); }

// The window draws in the colour-safe palette (the players' option): set by the window
// from the options, read by the widgets that draw captions.
inline bool& safePaletteShown() {
    static bool shown = false;
    return shown;
}

// A panel caption's colour as drawn: in the colour-safe palette, readable on the darker
// of the panels' two plates (the tooltip's and the window's colour).
inline QColor captionColour(Colour c) {
    if (!safePaletteShown()) return toQColor(c);
    const QPalette palette = QApplication::palette();
    const Colour tooltip = fromQColor(palette.color(QPalette::ToolTipBase)),
                 window = fromQColor(palette.color(QPalette::Base));
    return toQColor(readableOn(c, relativeLuminance(tooltip) < relativeLuminance(window) ? tooltip : window));
}

}  // namespace youlong
