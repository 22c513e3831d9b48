// A caption of a panel bound to its record: text, colour, font, bold and alignment; it
// reports clicks and the pointer moving over it.
#pragma once

#include "game/controls/panel_controls.h"
#include "game/ui/record_widget.h"

namespace youlong {

class CaptionWidget : public RecordWidget<PanelLabel> {
public:
    CaptionWidget(QWidget* box, const PanelLabel& record);
    const PanelLabel& record() const { return record_; }

protected:
    void paintEvent(QPaintEvent*) override;
    QRect place() const override;
};

}  // namespace youlong
