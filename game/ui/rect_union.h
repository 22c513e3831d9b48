// The union of many rectangles as a region, made in one go.
#pragma once

#include <QRegion>
#include <vector>

namespace youlong {

// The pixels of all the rectangles, as `QRegion`'s own union of them would hold them:
// bands of equal height from top to bottom, each a row of disjoint, non-touching
// rectangles from left to right. Adding them one by one with `+=` would rebuild the
// region at every rectangle; this sorts them into bands once.
QRegion unionOf(std::vector<QRect> rects);

}  // namespace youlong
