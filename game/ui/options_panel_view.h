// The options panel as widgets: a table of its controls, each bound to its record, with
// the handler each control's events run; its rows come from the model's table.
#pragma once

#include <QWidget>
#include <memory>

#include "game/ui/panel_binding.h"

namespace youlong {

class KeyboardRing;
class OptionsPanel;
class PanelBox;

class OptionsPanelView {
public:
    OptionsPanelView(QWidget* window, OptionsPanel& panel, const Dispatch& dispatch);
    ~OptionsPanelView();
    void sync();
    // Tab, Shift+Tab, Space, Enter on a button and the arrows of a row of choices move
    // the focus mark or act on the marked control; true when the key was taken. While
    // a direction waits for its key, every key is the panel's.
    bool key(int qtKey, Qt::KeyboardModifiers modifiers);
    const KeyboardRing& keyboardRing() const { return *ring_; }
    PanelBox* root() const { return root_; }
    static constexpr size_t kFirstKeyStop = 0;  // snake 1's "上"

private:
    const OptionsPanel& panel_;
    PanelBox* root_ = nullptr;
    std::unique_ptr<KeyboardRing> ring_;
    bool wasShown_ = false;
};

}  // namespace youlong
