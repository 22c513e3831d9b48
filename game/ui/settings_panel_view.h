// The settings panel Picture1 as widgets: a table of its controls, each bound to its
// record, with the handler each control's events run.
#pragma once

#include <QWidget>

#include "game/records/panel_controls.h"
#include "game/ui/panel_binding.h"

namespace youlong {

class Game;
class ListWidget;
class PanelBox;

class SettingsPanelView {
public:
    SettingsPanelView(QWidget* window, Game& game, Dispatch dispatch);

    // Brings every widget up to date with the records.
    void sync();

    // The widget that takes the keys for the model's focus, or null: the map list
    // while the panel has the keys and the custom-maps page shows.
    QWidget* keyboardWidget(Focus focus) const;

    PanelBox* root() const { return root_; }
    ListWidget* mapList() const { return mapList_; }
    // Where the map preview picCont(2) and the authorship chart p1 are painted.
    PanelBox* previewBox() const { return previewBox_; }
    QWidget* chartSlot() const { return chartSlot_; }

private:
    Game& game_;
    PanelBox* root_ = nullptr;
    PanelBox* mapsPage_ = nullptr;
    PanelBox* previewBox_ = nullptr;
    QWidget* chartSlot_ = nullptr;
    ListWidget* mapList_ = nullptr;
};

} // namespace youlong
