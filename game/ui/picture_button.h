// A command button of a panel bound to its record: a picture with its caption, bold
// while the record says the pointer is over it.
#pragma once

#include "game/records/panel_controls.h"
#include "game/ui/bound_control.h"
#include "game/ui/clickable_widget.h"

namespace youlong {

class PictureButton : public ClickableWidget, public BoundControl {
    Q_OBJECT
public:
    PictureButton(QWidget* box, const CommandButton& record);
    void sync() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const CommandButton& record_;
    CommandButton drawn_;
};

} // namespace youlong
