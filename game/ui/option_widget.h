// A graphical option button of a panel bound to its record: pressed in while chosen.
#pragma once

#include "game/records/panel_controls.h"
#include "game/ui/bound_control.h"
#include "game/ui/clickable_widget.h"

namespace youlong {

class OptionWidget : public ClickableWidget, public BoundControl {
    Q_OBJECT
public:
    OptionWidget(QWidget* box, const OptionButton& record);
    void sync() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const OptionButton& record_;
    OptionButton drawn_;
};

} // namespace youlong
