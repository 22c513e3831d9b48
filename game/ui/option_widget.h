// A graphical option button of a panel bound to its record: pressed in while chosen.
#pragma once

#include "game/controls/panel_controls.h"
#include "game/ui/record_widget.h"

namespace youlong {

class OptionWidget : public RecordWidget<OptionButton> {
public:
    OptionWidget(QWidget* box, const OptionButton& record);

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace youlong
