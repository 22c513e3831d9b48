// A caption of a panel bound to its record: text, colour, font, bold and alignment; it
// reports clicks and the pointer moving over it.
#pragma once

#include "game/records/panel_controls.h"
#include "game/ui/bound_control.h"
#include "game/ui/clickable_widget.h"

namespace youlong {

class CaptionWidget : public ClickableWidget, public BoundControl {
    Q_OBJECT
public:
    CaptionWidget(QWidget* box, const PanelLabel& record);
    void sync() override;
    const PanelLabel& record() const { return record_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const PanelLabel& record_;
    PanelLabel drawn_;
};

} // namespace youlong
