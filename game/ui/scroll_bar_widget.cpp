// A horizontal scroll bar of a panel bound to its record: range, small and large steps,
// value. Dragging, the arrows and the trough all report the value the player chose.
#include "game/ui/scroll_bar_widget.h"

#include <QSignalBlocker>

namespace youlong {

ScrollBarWidget::ScrollBarWidget(QWidget* box, const ScrollBar& record)
    : QScrollBar(Qt::Horizontal, box), record_(record) {
    setFocusPolicy(Qt::NoFocus);  // the panel's keys are its list's and its buttons'
    setMouseTracking(true);
    setTracking(true);
    connect(this, &QScrollBar::valueChanged, this, &ScrollBarWidget::moved);
    sync();
}

void ScrollBarWidget::sync() {
    const QSignalBlocker block(this);
    const QRect place = placeOf(record_);
    if (geometry() != place) setGeometry(place);
    if (minimum() != record_.min || maximum() != record_.max) setRange(record_.min, record_.max);
    setSingleStep(record_.smallChange);
    setPageStep(record_.largeChange);
    if (value() != record_.value) setValue(record_.value);
}

}  // namespace youlong
