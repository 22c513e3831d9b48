// The map authorship chart p1 as a widget: paints the slices, legend and swatches of its record.
#pragma once

#include <QPointF>
#include <QWidget>

#include "game/controls/authorship_chart.h"

namespace youlong {

class MapChartView : public QWidget {
public:
    MapChartView(const MapChart& chart, QWidget* parent = nullptr);

    // Takes the box's size from the record and repaints; call after the record changed.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A point in p1's units as a pixel position in the widget.
    QPointF toPixels(double x, double y) const;

    const MapChart& chart_;
};

}  // namespace youlong
