// A horizontal scroll bar of a panel bound to its record: range, small and large steps,
// value. Dragging, the arrows and the trough all report the value the player chose.
#pragma once

#include <QScrollBar>

#include "game/controls/panel_controls.h"
#include "game/ui/bound_control.h"

namespace youlong {

class ScrollBarWidget : public QScrollBar, public BoundControl {
    Q_OBJECT
public:
    ScrollBarWidget(QWidget* box, const ScrollBar& record);
    void sync() override;

signals:
    // The player moved the bar to value (each drag step, arrow or trough click).
    void moved(int value);

private:
    const ScrollBar& record_;
};

}  // namespace youlong
