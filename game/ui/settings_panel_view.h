// The settings panel Picture1 as widgets: a table of its controls, each bound to its
// record, with the handler each control's events run.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"
#include "game/ui/bound_control.h"
#include "game/ui/panel_binding.h"

namespace youlong {

class KeyboardRing;
class MapBrowser;
class SettingsPanel;
class ListWidget;
class MapChartView;
class MapPreviewView;
class PanelBox;

class SettingsPanelView {
public:
    // The panel's own captions are read from the form's caption array; the map browser's
    // list and pictures lie in its custom-maps box.
    SettingsPanelView(QWidget* window, SettingsPanel& panel, MapBrowser& maps,
                      const std::array<PanelLabel, kPanelCaptionCount>& labels, Dispatch dispatch);
    ~SettingsPanelView();

    // Brings every widget up to date with the records.
    void sync();

    // The widget that takes the keys for the model's focus, or null: the map list
    // while the panel has the keys and the custom-maps page shows.
    QWidget* keyboardWidget(Focus focus) const;
    // Tab, Shift+Tab, Space, Enter on a button and the arrows of a group or bar move
    // the focus mark or act on the marked control; true when the key was taken.
    bool key(int qtKey, Qt::KeyboardModifiers modifiers);
    const KeyboardRing& keyboardRing() const { return *ring_; }
    // Stops of the keyboard ring by position.
    static constexpr size_t kTypeStop = 0, kListStop = 5, kOkStop = 8, kOptionsStop = 10;

    PanelBox* root() const { return root_; }
    ListWidget* mapList() const { return mapList_; }
    MapPreviewView* preview() const { return preview_; }  // picCont(2)
    MapChartView* chart() const { return chart_; }        // p1

private:
    const SettingsPanel& panel_;
    PanelBox* root_ = nullptr;
    PanelBox* mapsPage_ = nullptr;
    MapPreviewView* preview_ = nullptr;
    MapChartView* chart_ = nullptr;
    ListWidget* mapList_ = nullptr;
    std::vector<std::unique_ptr<BoundControl>> bindings_;  // of the widgets that are not bound themselves
    std::unique_ptr<KeyboardRing> ring_;
    bool wasShown_ = false;
    bool mapsWereShown_ = false;
};

}  // namespace youlong
