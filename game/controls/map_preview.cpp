// The map preview grid: built once at start-up, coloured for each selected map.
#include "game/controls/map_preview.h"

#include <cmath>

#include "game/controls/rounding.h"

namespace youlong {

namespace {

constexpr double kTwipsPerPixel = 15;

// A box reports its size in whole pixels.
double reportedSize(double twips) { return roundEven(twips / kTwipsPerPixel) * kTwipsPerPixel; }

}  // namespace

void MapPreview::build(float scale, int32_t screenW, int32_t screenH) {
    box.width = reportedSize(static_cast<double>(scale) / 2 * screenW);
    box.height = reportedSize(static_cast<double>(scale) / 2 * screenH);
    previewCell = roundEven(box.width / 24);
    columns = previewCell > 0 ? roundEven(box.width / previewCell) : 0;
    rows = previewCell > 0 ? roundEven(box.height / previewCell) : 0;

    const auto cell = static_cast<float>(previewCell);
    Label3.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows),
                  PreviewCell{0, 0, cell, cell, kPreviewFree});
    // Each cell directly right of the one before; past the last column, the next row.
    for (size_t i = 1; i < Label3.size(); ++i) {
        const PreviewCell& before = Label3[i - 1];
        PreviewCell& c = Label3[i];
        c.left = before.left + before.width;
        c.top = before.top;
        if (c.left == cell * static_cast<float>(columns)) {
            c.left = 0;
            c.top = before.top + before.height;
        }
    }
    shown = false;
}

int MapPreview::cellAt(MapPoint point) const {
    if (previewCell <= 0) return -1;
    // Compared exactly in single precision, as the cells' corners are held.
    const auto left = static_cast<float>(static_cast<double>(point.x) * 0.5);
    const auto top = static_cast<float>(static_cast<double>(point.y) * 0.5);
    const double column = static_cast<double>(left) / previewCell;
    const double row = static_cast<double>(top) / previewCell;
    if (!(column >= 0 && column < columns && row >= 0 && row < rows)) return -1;
    if (column != std::floor(column) || row != std::floor(row)) return -1;
    const int i = static_cast<int>(row) * columns + static_cast<int>(column);
    const PreviewCell& c = Label3[static_cast<size_t>(i)];
    return c.left == left && c.top == top ? i : -1;
}

void MapPreview::showEmpty() {
    for (PreviewCell& c : Label3) c.backColour = kPreviewFree;
    shown = true;
}

void MapPreview::show(const MapData& map) {
    showEmpty();
    const auto paint = [this](MapPoint p, Colour colour) {
        const int i = cellAt(p);
        if (i >= 0) Label3[static_cast<size_t>(i)].backColour = colour;
    };
    paint(map.startPoint, kPreviewStart);
    for (const MapPoint& p : map.blockPoints) paint(p, kObstacle);
}

}  // namespace youlong
