// A graphical option button of a panel bound to its record: pressed in while chosen.
#include "game/ui/option_widget.h"

#include <QPainter>

namespace youlong {

OptionWidget::OptionWidget(QWidget* box, const OptionButton& record) : RecordWidget(box, record) { sync(); }

void OptionWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const bool chosen = record_.value;
    // A small square button: raised with a light face, or pressed in with a dot.
    p.fillRect(r, chosen ? QColor(206, 214, 240) : QColor(244, 244, 248));
    p.setPen(chosen ? QColor(96, 96, 112) : QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(chosen ? QColor(255, 255, 255) : QColor(112, 112, 128));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (chosen) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 255));
        const int d = std::max(3, r.width() / 2);
        p.drawEllipse(QRectF(r.center().x() - d / 2.0 + 0.5, r.center().y() - d / 2.0 + 0.5, d, d));
    }
}

}  // namespace youlong
