// How a panel's widgets reach the model: every event runs its handler through the
// window's dispatch, as every outside event does.
#pragma once

#include <functional>

#include "game/records/panel_controls.h"
#include "game/ui/scroll_bar_widget.h"

namespace youlong {

// Runs a model handler as every outside event runs (the window's dispatch).
using Dispatch = std::function<void(const std::function<void()>&)>;

// A slot that dispatches handler.
inline std::function<void()> runs(const Dispatch& dispatch, std::function<void()> handler) {
    return [dispatch, handler = std::move(handler)] { dispatch(handler); };
}

// The player moving a bar sets its value; the bar's Change event runs when the value changed.
inline void bindBar(ScrollBarWidget* widget, const Dispatch& dispatch, ScrollBar& bar, std::function<void()> change) {
    QObject::connect(widget, &ScrollBarWidget::moved, widget, [dispatch, &bar, change = std::move(change)](int v) {
        dispatch([&bar, change, v] {
            if (bar.setValue(v)) change();
        });
    });
}

} // namespace youlong
