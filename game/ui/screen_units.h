// Twips of the records to the window's pixels and back (15 twips a pixel, as at 96 dpi).
#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace youlong {

constexpr int kTwipsPerPixel = 15;
constexpr int kSmallestTextPixels = 12;  // no text is drawn smaller

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// Both edges are rounded on their own, so neighbouring cells share an edge exactly
// (a 640-twip cell is 42.67 pixels: some cells are 42 wide, some 43, none overlap).
inline QRect twipsToPixelRect(double left, double top, double width, double height) {
    const int x0 = twipsToPixels(left), y0 = twipsToPixels(top);
    const int x1 = twipsToPixels(left + width), y1 = twipsToPixels(top + height);
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

// The panels and every caption were designed for a screen of 1024 x 768 pixels. On any
// other they are drawn at this fraction of their design size, fonts and places together,
// smaller or larger, so that they take the same share of every screen (the narrower of
// its two proportions) and no captions meet; the playfield's cells keep the screen's own
// measure. Set at start-up and when the screen changes, before anything is measured.
inline double& layoutScale() {
    static double scale = 1.0;
    return scale;
}
inline double layoutScaleFor(int screenWidth, int screenHeight) {
    return std::min(screenWidth / 1024.0, screenHeight / 768.0);
}

// The panels follow the captions' scale, except on a screen so small that it would
// make their texts smaller than 12 pixels: there they are drawn as large as the largest
// panel fits (the settings panel, 705 x 549 pixels at its design size, with 8 pixels to
// spare on each side), up to their design size. The narrower proportion the captions'
// scale stands for is the screen's own, so this fits every screen of that scale.
inline double panelScaleFor(double captionScale) {
    const double fits = std::min((1024 * captionScale - 16) / 705, (768 * captionScale - 16) / 549);
    return std::max(captionScale, std::min(1.0, fits));
}
inline double panelScale() { return panelScaleFor(layoutScale()); }

// A place inside a panel (twips from the panel's corner) at the panels' scale.
inline QRect panelTwipsToPixelRect(double left, double top, double width, double height) {
    const double s = panelScale();
    return twipsToPixelRect(left * s, top * s, width * s, height * s);
}

// A panel the model centres on the screen, drawn at the panels' scale about its centre.
inline QRect centredPanelRect(double left, double top, double width, double height) {
    const double s = panelScale();
    return twipsToPixelRect(left + width * (1 - s) / 2, top + height * (1 - s) / 2, width * s, height * s);
}

}  // namespace youlong
