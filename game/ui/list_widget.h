// A list of a panel bound to its ListBox record: entries and selection. The arrows,
// Page keys and the mouse choose an entry; Enter and Esc are left to the panel.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const ListBox& record_;
    std::vector<std::string> shownItems_;
};

} // namespace youlong
