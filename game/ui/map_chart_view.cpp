// The map authorship chart widget: the pie with QPainter::drawPie in p1's own coordinates.
#include "game/ui/map_chart_view.h"

#include "game/ui/bound_control.h"

#include <QPainter>
#include <cmath>
#include <numbers>

#include "game/ui/colour.h"
#include "game/ui/font_map.h"
#include "game/ui/screen_units.h"

namespace youlong {

namespace {

// drawPie counts angles in sixteenths of a degree, anticlockwise from 3 o'clock.
int sixteenths(double radians) { return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16)); }

}  // namespace

MapChartView::MapChartView(const MapChart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    refresh();
}

void MapChartView::refresh() {
    setFixedSize(placeOf(chart_.box).size());
    update();
}

QPointF MapChartView::toPixels(double x, double y) const {
    if (chart_.scaleWidth == 0 || chart_.scaleHeight == 0) return {};
    const double s = panelScale() / kTwipsPerPixel;
    return {(x - chart_.scaleLeft) * chart_.twipsPerUnitX() * s, (chart_.scaleTop - y) * chart_.twipsPerUnitY() * s};
}

void MapChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (chart_.scaleWidth == 0 || chart_.scaleHeight == 0) return;  // not set up yet

    // The radius is in horizontal units: the disc is round on the screen.
    const QPointF centre = toPixels(chart_.centreX, chart_.centreY);
    const double r = chart_.radius * chart_.twipsPerUnitX() * panelScale() / kTwipsPerPixel;
    const QRectF disc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    for (const ChartSlice& slice : chart_.slices) {
        const QColor colour = toQColor(slice.colour);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);
        int span = sixteenths(slice.endAngle) - sixteenths(slice.startAngle);
        // An end at or before the start goes on round the circle: equal angles are the whole disc.
        if (span <= 0) span += 360 * 16;
        painter.drawPie(disc, sixteenths(slice.startAngle), span);
    }

    painter.setPen(Qt::NoPen);
    for (const ChartSwatch& s : chart_.lblColor) {
        if (!s.visible) continue;
        const QPointF corner = toPixels(s.left, s.top);
        painter.fillRect(twipsToPixelRect(corner.x() * kTwipsPerPixel, corner.y() * kTwipsPerPixel,
                                          s.width * chart_.twipsPerUnitX() * panelScale(),
                                          s.height * chart_.twipsPerUnitY() * panelScale()),
                         toQColor(s.backColour));
    }

    const QFont font = toPanelFont(chart_.font);
    painter.setFont(font);
    painter.setPen(toQColor(chart_.foreColour));
    const int ascent = QFontMetrics(font).ascent();
    for (const ChartText& t : chart_.texts) {
        const QPointF corner = toPixels(t.x, t.y);
        painter.drawText(QPointF(corner.x(), corner.y() + ascent), QString::fromStdString(t.text));
    }
}

}  // namespace youlong
