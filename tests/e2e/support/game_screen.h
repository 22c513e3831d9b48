// What the game shows on a 1024 x 768 screen: its cells, its colours, and where a colour lies.
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <climits>
#include <vector>

namespace youlong::e2e {

// At 1024 x 768 a cell is 640 twips, 42.67 pixels; the field is 24 x 18 cells.
constexpr double kCellPixels = 640.0 / 15.0;
constexpr int kCols = 24;
constexpr int kRows = 18;

constexpr unsigned kHead = 0x00FF00;
constexpr unsigned kBody = 0xC0FFC0;
constexpr unsigned kFood = 0xFF80FF;
constexpr unsigned kObstacle = 0xFFC080;
constexpr unsigned kMagenta = 0xFF00FF;
constexpr unsigned kBlue = 0x0000FF;
constexpr unsigned kRed = 0xFF0000;

struct Cell {
    int col = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline int cellCentreX(int col) { return static_cast<int>(col * kCellPixels + kCellPixels / 2); }
inline int cellCentreY(int row) { return static_cast<int>(row * kCellPixels + kCellPixels / 2); }
inline unsigned cellColour(const QImage& shot, Cell c) {
    return shot.pixel(cellCentreX(c.col), cellCentreY(c.row)) & 0xFFFFFFu;
}

inline std::vector<Cell> cellsOf(const QImage& shot, unsigned colour) {
    std::vector<Cell> found;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (cellColour(shot, {c, r}) == colour) found.push_back({c, r});
    return found;
}

// The smallest rectangle holding every pixel of exactly this colour within area.
inline QRect boxOf(const QImage& shot, unsigned colour, QRect area) {
    area = area.intersected(shot.rect());
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((line[x] & 0xFFFFFFu) != colour) continue;
            x0 = std::min(x0, x); y0 = std::min(y0, y);
            x1 = std::max(x1, x); y1 = std::max(y1, y);
        }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// The three title words sit at 30, 50 and 70 per cent of the screen's height, centred.
inline QRect wordBand(int word) {
    const int y = static_cast<int>(768 * (0.3 + 0.2 * word));
    return QRect(312, y - 40, 400, 110);
}

} // namespace youlong::e2e
