// How a panel's widgets reach the model: every event runs its handler through the
// window's dispatch, as every outside event does.
#pragma once

#include <functional>

#include "game/controls/panel_controls.h"
#include "game/ui/scroll_bar_widget.h"

namespace youlong {

// Runs a model handler as every outside event runs (the window's dispatch).
using Dispatch = std::function<void(const std::function<void()>&)>;

// A slot that dispatches handler.
inline std::function<void()> runs(const Dispatch& dispatch, std::function<void()> handler) {
    return [dispatch, handler = std::move(handler)] { dispatch(handler); };
}

// The player moving a bar runs the model's command that sets its value (and, on a
// change, the bar's Change event).
inline void bindBar(ScrollBarWidget* widget, const Dispatch& dispatch, std::function<void(int)> set) {
    QObject::connect(widget, &ScrollBarWidget::moved, widget,
                     [dispatch, set = std::move(set)](int v) { dispatch([set, v] { set(v); }); });
}

}  // namespace youlong
