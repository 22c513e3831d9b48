// A panel control the pointer acts on: it reports a click (press and release on it) and
// the pointer moving over it, and lets neither fall through to the box beneath.
#include "game/ui/clickable_widget.h"

#include <QMouseEvent>

namespace youlong {

ClickableWidget::ClickableWidget(QWidget* box) : QWidget(box) { setMouseTracking(true); }

void ClickableWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

void ClickableWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressed_ = event->button() == Qt::LeftButton;
}

void ClickableWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

}  // namespace youlong
