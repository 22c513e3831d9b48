// A box of a panel (Picture1, picCont(n), Picture3) bound to its record: place,
// visibility, colour, background picture and the lines drawn in it. It keeps the
// controls inside it up to date, and reports the pointer over its own background.
#include "game/ui/panel_box.h"

#include <QPainter>

#include "game/ui/colour.h"

namespace youlong {

PanelBox::PanelBox(QWidget* parent, const Panel& record, Look look)
    : ClickableWidget(parent), record_(record), look_(look) {
    setAttribute(Qt::WA_OpaquePaintEvent, look_.colour.isValid());
    drawn_.visible = !record_.visible;  // the first sync places and shows
    hide();
}

void PanelBox::sync() {
    if (!(drawn_ == record_)) {
        drawn_ = record_;
        // A box inside a panel at its scaled place; a panel itself about its centre.
        const bool inPanel = qobject_cast<PanelBox*>(parentWidget()) != nullptr;
        setGeometry(inPanel ? placeOf(record_)
                            : centredPanelRect(record_.left, record_.top, record_.width, record_.height));
        if (record_.visible) raise();
        setVisible(record_.visible);
    }
    // A hidden box costs nothing: its controls catch up when it shows.
    if (!record_.visible) return;
    for (BoundControl* control : controls_) control->sync();
    bool linesChanged = drawnLines_.size() != lines_.size();
    for (size_t i = 0; !linesChanged && i < lines_.size(); ++i) linesChanged = !(drawnLines_[i] == *lines_[i]);
    if (linesChanged) {
        drawnLines_.clear();
        for (const Line* line : lines_) drawnLines_.push_back(*line);
        update();
    }
}

void PanelBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (look_.colour.isValid()) paintBackdrop(p, r, look_.colour, look_.backdrop);
    const double unit = panelScale() / kTwipsPerPixel;
    for (const Line* line : lines_) {
        p.setPen(QPen(toQColor(line->colour), line->width));
        p.drawLine(QPointF(line->x1 * unit, line->y1 * unit), QPointF(line->x2 * unit, line->y2 * unit));
    }
    if (look_.raised) {
        const QRect inner = r.adjusted(1, 1, -1, -1);
        p.setPen(QColor(192, 192, 192));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(64, 64, 64));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(Qt::white);
        p.drawLine(inner.topLeft(), inner.topRight());
        p.drawLine(inner.topLeft(), inner.bottomLeft());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(inner.bottomLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomRight());
    } else if (look_.border) {
        // A sunken edge, as a box set into its panel.
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

}  // namespace youlong
