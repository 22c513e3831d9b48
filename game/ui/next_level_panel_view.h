// The next-level panel Picture3 of the challenge as widgets: a table of its controls,
// each bound to its record, with the handler each control's events run.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"
#include "game/ui/panel_binding.h"

namespace youlong {

class KeyboardRing;
class NextLevelPanel;
class PanelBox;

class NextLevelPanelView {
public:
    // The panel's own captions are read from the form's caption array.
    NextLevelPanelView(QWidget* window, NextLevelPanel& panel, std::array<PanelLabel, kPanelCaptionCount>& labels,
                       const Dispatch& dispatch);
    ~NextLevelPanelView();
    void sync();
    // Tab, Shift+Tab, Space and the arrows of a bar or the shape move the focus mark or
    // act on the marked control; true when the key was taken.
    bool key(int qtKey, Qt::KeyboardModifiers modifiers);
    const KeyboardRing& keyboardRing() const { return *ring_; }
    static constexpr size_t kNextStop = 3;  // "进入下一关"
    PanelBox* root() const { return root_; }

private:
    const NextLevelPanel& panel_;
    PanelBox* root_ = nullptr;
    std::unique_ptr<KeyboardRing> ring_;
    bool wasShown_ = false;
};

}  // namespace youlong
