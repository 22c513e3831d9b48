// Twips of the records to the window's pixels and back (15 twips a pixel, as at 96 dpi).
#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

namespace youlong {

constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// Both edges are rounded on their own, so neighbouring cells share an edge exactly
// (a 640-twip cell is 42.67 pixels: some cells are 42 wide, some 43, none overlap).
inline QRect twipsToPixelRect(double left, double top, double width, double height) {
    const int x0 = twipsToPixels(left), y0 = twipsToPixels(top);
    const int x1 = twipsToPixels(left + width), y1 = twipsToPixels(top + height);
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

} // namespace youlong
