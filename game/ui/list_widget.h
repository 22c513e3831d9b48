// A list of a panel bound to its ListBox record: entries and selection. The arrows,
// Page keys and the mouse choose an entry; Enter, Esc and Tab are left to the panel.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "game/controls/panel_controls.h"
#include "game/ui/bound_control.h"

namespace youlong {

class ListWidget : public QListWidget, public BoundControl {
    Q_OBJECT
public:
    ListWidget(QWidget* box, const ListBox& record);
    void sync() override;

signals:
    // The player selected entry index.
    void selected(int index);
    void doubleClicked(int index);
    // Tab (+1) or Shift+Tab (-1): the panel moves its focus mark on.
    void tabbed(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab is the panel's, not Qt's focus chain.
    bool focusNextPrevChild(bool) override { return false; }

private:
    const ListBox& record_;
    std::vector<std::string> shownItems_;
};

}  // namespace youlong
