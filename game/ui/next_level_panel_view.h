// The next-level panel Picture3 of the challenge as widgets: a table of its controls,
// each bound to its record, with the handler each control's events run.
#pragma once

#include <QWidget>

#include "game/ui/panel_binding.h"

namespace youlong {

class Game;
class PanelBox;

class NextLevelPanelView {
public:
    NextLevelPanelView(QWidget* window, Game& game, const Dispatch& dispatch);
    void sync();
    PanelBox* root() const { return root_; }

private:
    PanelBox* root_ = nullptr;
};

} // namespace youlong
