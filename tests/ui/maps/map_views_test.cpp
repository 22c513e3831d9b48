// The preview and chart widgets on Qt's offscreen platform: painted from known records.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>

#include "game/ui/map_chart_view.h"
#include "game/ui/map_preview_view.h"
#include "qtstart/leak_suppressions.h"
#include "tests/ui/offscreen_app.h"

namespace youlong {
namespace {

QImage paint(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

class MapViews : public ::testing::Test {
protected:
    void SetUp() override { offscreenApp(); }
};

TEST_F(MapViews, ThePreviewPaintsEachCellInItsColour) {
    MapPreview preview;
    preview.build(0.46875f, 15360, 11520);  // a 1024 x 768 screen
    MapPreviewView view(preview);
    ASSERT_EQ(view.size(), QSize(240, 180));

    // Before the first map: the window colour everywhere.
    const QRgb window = view.palette().color(QPalette::Base).rgb();
    EXPECT_EQ(paint(view).pixel(35, 25), window);

    MapData map;
    map.startPoint = {900, 600};
    map.blockPoints = {{0, 0}, {6900, 5100}};
    preview.show(map);
    view.refresh();
    const QImage image = paint(view);
    // Cell centres: 10 pixels a cell.
    EXPECT_EQ(image.pixel(35, 25), rgb(128, 255, 128));    // column 3, row 2: the start
    EXPECT_EQ(image.pixel(5, 5), rgb(255, 192, 128));      // the top-left obstacle
    EXPECT_EQ(image.pixel(235, 175), rgb(255, 192, 128));  // the last cell
    EXPECT_EQ(image.pixel(45, 25), rgb(255, 255, 255));    // free
}

class ChartPixels : public MapViews {
protected:
    MapChart chart;
    void SetUp() override {
        MapViews::SetUp();
        chart.setUp();
    }
    // The pixel at an angle (degrees anticlockwise from 3 o'clock) and a part of the radius.
    QRgb at(const QImage& image, double degrees, double part) const {
        const double perUnit = chart.twipsPerUnitX() / 15;
        const double cx = (chart.centreX - chart.scaleLeft) * perUnit;
        const double cy = (chart.scaleTop - chart.centreY) * chart.twipsPerUnitY() / 15;
        const double r = chart.radius * perUnit * part;
        const double a = degrees * M_PI / 180;
        return image.pixel(static_cast<int>(std::lround(cx + r * std::cos(a))),
                           static_cast<int>(std::lround(cy - r * std::sin(a))));
    }
};

TEST_F(ChartPixels, SlicesRunAnticlockwiseFromTheirStartToTheirEnd) {
    // qox 3 maps, abc 2: red from 12 o'clock for 216 degrees, then blue for 144.
    const float twelve = 1.5707963f, turn = 6.2831852f;
    chart.slices = {{0x000000FF, twelve, 0.85f * turn}, {0x00FF0000, 0.85f * turn, twelve}};
    chart.lblColor[0].visible = true;
    chart.lblColor[1].visible = true;
    chart.lblColor[1].backColour = 0x00FF0000;
    chart.texts = {{chart.lblColor[0].left + 1.5 * chart.lblColor[0].width, chart.lblColor[0].top, "qox 3版 (60.0%)"}};
    MapChartView view(chart);
    ASSERT_EQ(view.size(), QSize(240, 269));
    const QImage image = paint(view);

    const QRgb red = rgb(255, 0, 0), blue = rgb(0, 0, 255), white = rgb(255, 255, 255);
    const struct {
        double degrees;
        QRgb colour;
    } cases[] = {{100, red}, {180, red}, {270, red}, {300, red}, {312, blue}, {0, blue}, {80, blue}};
    for (const auto& c : cases) EXPECT_EQ(at(image, c.degrees, 0.5), c.colour) << c.degrees;
    EXPECT_EQ(at(image, 45, 1.1), white);  // outside the disc

    // The swatches in p1's units, and the legend's text beside the first one.
    const auto swatchCentre = [&](const ChartSwatch& s) {
        const double x = (s.left + s.width / 2 - chart.scaleLeft) * chart.twipsPerUnitX() / 15;
        const double y = (chart.scaleTop - s.top + s.height / 2) * chart.twipsPerUnitY() / 15;
        return image.pixel(static_cast<int>(x), static_cast<int>(y));
    };
    EXPECT_EQ(swatchCentre(chart.lblColor[0]), red);
    EXPECT_EQ(swatchCentre(chart.lblColor[1]), blue);
    EXPECT_EQ(swatchCentre(chart.lblColor[2]), white);  // hidden
    int dark = 0;
    const int legendTop = static_cast<int>((chart.scaleTop - chart.lblColor[0].top) * chart.twipsPerUnitY() / 15);
    for (int y = legendTop; y < legendTop + 14; ++y)
        for (int x = 60; x < 200; ++x) dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);
}

TEST_F(ChartPixels, EqualAnglesAreTheWholeDiscAndNoSlicesLeaveItBlank) {
    MapChartView view(chart);
    const QRgb white = rgb(255, 255, 255), red = rgb(255, 0, 0);
    EXPECT_EQ(at(paint(view), 0, 0.5), white);

    chart.slices = {{0x000000FF, 1.5707963f, 1.5707963f}};
    view.refresh();
    const QImage image = paint(view);
    for (double degrees : {0.0, 89.0, 91.0, 180.0, 270.0}) EXPECT_EQ(at(image, degrees, 0.9), red) << degrees;
}

}  // namespace
}  // namespace youlong
