// The union of many rectangles as a region, made in one go.
#include "game/ui/rect_union.h"

#include <algorithm>
#include <utility>

namespace youlong {

QRegion unionOf(std::vector<QRect> rects) {
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const QRect& r) { return r.isEmpty(); }), rects.end());
    if (rects.size() <= 1) return rects.empty() ? QRegion() : QRegion(rects.front());
    // Every top edge and every edge just below a rectangle starts a band.
    std::vector<int> edges;
    edges.reserve(2 * rects.size());
    for (const QRect& r : rects) {
        edges.push_back(r.top());
        edges.push_back(r.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<QRect> bands;                    // the region's rectangles, band after band
    std::vector<std::pair<int, int>> row, last;  // a band's spans from left to right, and the band above's
    size_t lastStart = 0;                        // where the band above begins in bands
    int lastBottom = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], bottom = edges[i + 1] - 1;
        row.clear();
        for (const QRect& r : rects)
            if (r.top() <= top && r.bottom() >= bottom) row.emplace_back(r.left(), r.right());
        if (row.empty()) continue;
        std::sort(row.begin(), row.end());
        size_t n = 0;  // spans that overlap or touch become one
        for (const auto& span : row) {
            if (n > 0 && span.first <= row[n - 1].second + 1)
                row[n - 1].second = std::max(row[n - 1].second, span.second);
            else row[n++] = span;
        }
        row.resize(n);
        if (!bands.empty() && lastBottom + 1 == top && row == last) {
            // The same spans right below: the band above grows down.
            for (size_t k = lastStart; k < bands.size(); ++k) bands[k].setBottom(bottom);
        } else {
            lastStart = bands.size();
            for (const auto& [left, right] : row) bands.emplace_back(QPoint(left, top), QPoint(right, bottom));
            std::swap(last, row);
        }
        lastBottom = bottom;
    }
    QRegion region;
    region.setRects(bands.data(), static_cast<int>(bands.size()));
    return region;
}

}  // namespace youlong
