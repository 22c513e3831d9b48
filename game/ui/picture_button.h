// A command button of a panel bound to its record: a picture with its caption, bold
// while the record says the pointer is over it.
#pragma once

#include "game/controls/panel_controls.h"
#include "game/ui/record_widget.h"

namespace youlong {

class PictureButton : public RecordWidget<CommandButton> {
public:
    PictureButton(QWidget* box, const CommandButton& record);

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace youlong
