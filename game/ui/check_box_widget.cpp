// A check box of a panel bound to its record: ticked while its value is 1.
#include "game/ui/check_box_widget.h"

#include <QPainter>
#include <QPainterPath>

namespace youlong {

// Paints the check box by hand from its record: a white square with a grey outline, and a tick for
// any value other than 0.
CheckBoxWidget::CheckBoxWidget(QWidget* box, const CheckBox& record) : RecordWidget(box, record) { sync(); }

void CheckBoxWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An outline one pixel wide reaches one pixel past the rectangle's width and height; without
    // the shrink its right and bottom edges would be clipped.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, Qt::white);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(r);
    if (record_.value == 0) return;
    p.setRenderHint(QPainter::Antialiasing, true);
    // The stroke grows with the box but stays at least 1.5: width 14 gives 2.0.
    p.setPen(QPen(Qt::black, std::max(1.5, r.width() / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.5);
    tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.75);
    tick.lineTo(r.left() + r.width() * 0.8, r.top() + r.height() * 0.25);
    p.drawPath(tick);
}

}  // namespace youlong
