// The grid from the screen size, the free-play start cell and the half-cell test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/controls/rounding.h"
#include "game/parts/grid.h"

using namespace youlong;

TEST(Grid, GridFromScreen) {
    struct Row {
        int w, h;  // twips
        int cell, cols, rows;
    };
    const Row rows[] = {
        {12000, 9000, 500, 24, 18},    // 800 x 600
        {15360, 11520, 640, 24, 18},   // 1024 x 768
        {19200, 15360, 800, 24, 19},   // 1280 x 1024
        {20490, 11520, 854, 24, 13},   // 1366 x 768: 853.75 rounds to 854
        {24000, 13500, 1000, 24, 14},  // 1600 x 900: 13.5 rounds to the even 14
        {38400, 21600, 1600, 24, 14},  // 2560 x 1440, past 16-bit twips
        {57600, 32400, 2400, 24, 14},  // 3840 x 2160
        {10, 10, 1, 10, 10},           // below one cell: kept at one twip, no division by 0
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.w);
        Grid grid;
        grid.compute(r.w, r.h);
        EXPECT_EQ(grid.cellSize, r.cell);
        EXPECT_EQ(grid.cols, r.cols);
        EXPECT_EQ(grid.rows, r.rows);
        EXPECT_FLOAT_EQ(grid.mapScale, static_cast<float>(7200.0 / r.w));
    }
}

TEST(Grid, FreePlayStartIsAWholeCellNearTheCentre) {
    struct Row {
        int w, h, col, row;
    };
    for (const Row& r : {Row{15360, 11520, 11, 8}, Row{19200, 15360, 11, 8}, Row{20490, 11520, 11, 5}}) {
        Grid grid;
        grid.compute(r.w, r.h);
        grid.setFreePlayStart();
        EXPECT_EQ(grid.start1X, r.col * grid.cellSize);
        EXPECT_EQ(grid.start1Y, r.row * grid.cellSize);
    }
}

TEST(Grid, WithinHalfCellIsStrictOnBothAxes) {
    Grid grid;
    grid.cellSize = 640;
    struct Row {
        float dx, dy;
        bool near;
    };
    for (const Row& r : {Row{0, 0, true}, Row{320, 0, false}, Row{319, 0, true}, Row{0, -320, false},
                         Row{0, -319.5f, true}, Row{319, 319, true}, Row{319, 320, false}, Row{-640, 0, false}}) {
        SCOPED_TRACE(testing::Message() << r.dx << "," << r.dy);
        EXPECT_EQ(grid.WithinHalfCell(1000, 2000, 1000 + r.dx, 2000 + r.dy), r.near);
        EXPECT_EQ(grid.WithinHalfCell(1000 + r.dx, 2000 + r.dy, 1000, 2000), r.near);
    }
    // An odd cell: half of 853 is 426.5.
    grid.cellSize = 853;
    EXPECT_TRUE(grid.WithinHalfCell(0, 0, 426, 0));
    EXPECT_FALSE(grid.WithinHalfCell(0, 0, 426.5f, 0));
}

TEST(Grid, RoundingIsToEvenAndSaturatesOutsideThirtyTwoBits) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    const struct {
        double v;
        int32_t want;
    } rows[] = {
        {853.75, 854},
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2147483647.0, kMax},
        {-2147483648.0, kMin},
        // A map position of 2^31 - 1 units on a 1024-pixel screen is 4.6e9 twips.
        {4.58e9, kMax},
        {-4.58e9, kMin},
        {INFINITY, kMax},
        {-INFINITY, kMin},
        {NAN, 0},
    };
    for (const auto& r : rows) EXPECT_EQ(roundEven(r.v), r.want) << r.v;
}
