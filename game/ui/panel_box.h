// A box of a panel (Picture1, picCont(n), Picture3) bound to its record: place,
// visibility, colour, background picture and the lines drawn in it. It keeps the
// controls inside it up to date, and reports the pointer over its own background.
#pragma once

#include <QWidget>
#include <vector>

#include "game/controls/panel_controls.h"
#include "game/ui/bound_control.h"
#include "game/ui/clickable_widget.h"
#include "game/ui/panel_backgrounds.h"

namespace youlong {

class PanelBox : public ClickableWidget, public BoundControl {
    Q_OBJECT
public:
    struct Look {
        QColor colour;
        Backdrop backdrop = Backdrop::Plain;
        bool border = true;
        // A panel laid over another of its colour: a raised edge all round, dark on the
        // right and bottom as a window's, in place of the sunken one, so it shows where it ends.
        bool raised = false;
    };

    PanelBox(QWidget* parent, const Panel& record, Look look);

    // A control inside the box: synced with the box while the box is shown.
    template <typename Control>
    Control* add(Control* control) {
        controls_.push_back(control);
        return control;
    }
    void addLine(const Line& line) { lines_.push_back(&line); }

    void sync() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Panel& record_;
    Look look_;
    std::vector<BoundControl*> controls_;
    std::vector<const Line*> lines_;
    std::vector<Line> drawnLines_;
    Panel drawn_;
};

}  // namespace youlong
