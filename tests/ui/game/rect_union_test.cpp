// The union of many rectangles made in one go is the region QRegion's own union makes.
#include <gtest/gtest.h>

#include <QRegion>
#include <random>
#include <vector>

#include "game/ui/rect_union.h"

namespace youlong {
namespace {

// The reference result: each += lets QRegion merge one more rectangle, and an empty one leaves the
// region as it was.
QRegion addedOneByOne(const std::vector<QRect>& rects) {
    QRegion region;
    for (const QRect& r : rects) region += r;
    return region;
}

// The same pixels, in the same bands: a region built wrong would still paint, but would
// flush more rectangles than it needs or confuse Qt's region arithmetic.
void expectSameRegion(const std::vector<QRect>& rects) {
    const QRegion made = unionOf(rects), expected = addedOneByOne(rects);
    // An empty XOR proves equal pixels only: a 10x20 area held as two 10x10 halves would pass here
    // and fail the list comparison below.
    EXPECT_TRUE((made ^ expected).isEmpty());
    EXPECT_EQ(made.boundingRect(), expected.boundingRect());
    // Compared in iteration order, so the split into rectangles and their sequence must both
    // match.
    EXPECT_EQ(std::vector<QRect>(made.begin(), made.end()), std::vector<QRect>(expected.begin(), expected.end()));
}

// The expected regions are not written out; QRegion supplies them. The three stacked cells, 43, 43
// and 42 high, must come out as one rectangle 43x128.
TEST(RectUnion, ShapesOfAStepAreJoinedAsQRegionJoinsThem) {
    const struct {
        const char* what;
        std::vector<QRect> rects;
    } cases[] = {
        {"nothing", {}},
        {"empty rectangles only", {QRect(), QRect(5, 5, 0, 3)}},
        {"one cell", {QRect(43, 86, 43, 43)}},
        {"the same cell twice", {QRect(43, 86, 43, 43), QRect(43, 86, 43, 43)}},
        {"cells side by side in a row", {QRect(86, 86, 43, 43), QRect(0, 86, 43, 43), QRect(43, 86, 43, 43)}},
        {"cells one above the other", {QRect(0, 0, 43, 43), QRect(0, 43, 43, 43), QRect(0, 86, 43, 42)}},
        {"a turn: a row and a column", {QRect(0, 0, 43, 43), QRect(43, 0, 43, 43), QRect(43, 43, 43, 43)}},
        {"two snakes apart", {QRect(0, 0, 43, 43), QRect(500, 0, 43, 43), QRect(0, 300, 43, 43)}},
        {"overlapping captions and cells",
         {QRect(10, 10, 200, 30), QRect(50, 20, 43, 43), QRect(180, 0, 100, 15), QRect(0, 35, 20, 5)}},
        {"one inside another", {QRect(0, 0, 100, 100), QRect(10, 10, 20, 20)}},
        {"touching at a corner only", {QRect(0, 0, 10, 10), QRect(10, 10, 10, 10)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectSameRegion(c.rects);
    }
}

TEST(RectUnion, RandomRectanglesOnAndOffTheGrid) {
    // The fixed seed repeats the same rectangles on every run of a build, so a failing round can
    // be replayed.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(0, 40), size(0, 12), count(2, 14);
    for (int round = 0; round < 300; ++round) {
        std::vector<QRect> rects(static_cast<size_t>(count(random)));
        const bool grid = round % 2 == 0;
        // Even rounds snap to multiples of 10 (place 27 gives 27 / 4 * 10 = 60), so the 10x10
        // cells coincide, touch or stay apart but never partly overlap. Odd rounds overlap freely,
        // and a size of 0 gives empty rectangles.
        for (QRect& r : rects)
            r = grid ? QRect(place(random) / 4 * 10, place(random) / 4 * 10, 10, 10)
                     : QRect(place(random), place(random), size(random), size(random));
        SCOPED_TRACE(round);
        expectSameRegion(rects);
    }
}

}  // namespace
}  // namespace youlong
