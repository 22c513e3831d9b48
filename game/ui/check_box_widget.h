// A check box of a panel bound to its record: ticked while its value is 1.
#pragma once

#include "game/records/panel_controls.h"
#include "game/ui/bound_control.h"
#include "game/ui/clickable_widget.h"

namespace youlong {

class CheckBoxWidget : public ClickableWidget, public BoundControl {
    Q_OBJECT
public:
    CheckBoxWidget(QWidget* box, const CheckBox& record);
    void sync() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const CheckBox& record_;
    CheckBox drawn_;
};

} // namespace youlong
