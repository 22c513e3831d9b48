// A check box of a panel bound to its record: ticked while its value is 1.
#pragma once

#include "game/controls/panel_controls.h"
#include "game/ui/record_widget.h"

namespace youlong {

class CheckBoxWidget : public RecordWidget<CheckBox> {
public:
    CheckBoxWidget(QWidget* box, const CheckBox& record);

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace youlong
