// The options panel as widgets: a table of its controls, each bound to its record, with
// the handler each control's events run; its rows come from the model's table.
#include "game/ui/options_panel_view.h"

#include <QApplication>
#include <QPalette>
#include <vector>

#include "game/parts/options_panel.h"
#include "game/ui/caption_widget.h"
#include "game/ui/check_box_widget.h"
#include "game/ui/keyboard_ring.h"
#include "game/ui/option_widget.h"
#include "game/ui/panel_box.h"
#include "game/ui/picture_button.h"

namespace youlong {

// Builds the options panel's widgets over its records: the key table, the default-keys button, a
// line for each option row, and the close button. A click or hover goes through the dispatch to a
// handler of OptionsPanel, which is told the snake and direction, or the row and choice, by value.
// sync() brings the box and the keyboard ring in line with the records, and key() offers keys to
// the ring. Stops join the ring in the order they are built here, and the closing sync() needs the
// ring to exist.
OptionsPanelView::OptionsPanelView(QWidget* window, OptionsPanel& panel, const Dispatch& dispatch) : panel_(panel) {
    OptionsPanel* g = &panel;
    // Holds the dispatch by reference for the length of this constructor; runs() copies it into
    // each slot, so no slot depends on the caller's object.
    auto run = [&dispatch](std::function<void()> handler) { return runs(dispatch, std::move(handler)); };
    // The settings panel's look, its tooltip-coloured plate, with the raised edge of a
    // panel laid over it.
    root_ = new PanelBox(window, g->PictureOptions,
                         {QApplication::palette().color(QPalette::ToolTipBase), Backdrop::Plain, true, true});
    QObject::connect(root_, &PanelBox::hovered, root_, run([g] { g->PictureOptions_MouseMove(); }));
    ring_ = std::make_unique<KeyboardRing>(root_);

    for (PanelLabel* label : {&g->lblHeading, &g->lblKeysHeading, &g->lblKeyMessage})
        root_->add(new CaptionWidget(root_, *label));
    for (PanelLabel& label : g->lblSnake) root_->add(new CaptionWidget(root_, label));
    for (PanelLabel& label : g->lblDirection) root_->add(new CaptionWidget(root_, label));

    // The key table, a row a snake, in the order the buttons are shown.
    for (int s = 0; s < 2; ++s)
        for (Direction d : OptionsPanel::kShownDirections) {
            auto* button = root_->add(new PictureButton(root_, g->cmdKey[static_cast<size_t>(s)][d]));
            QObject::connect(button, &PictureButton::clicked, button, run([g, s, d] { g->cmdKey_Click(s, d); }));
            QObject::connect(button, &PictureButton::hovered, button, run([g, s, d] { g->cmdKey_MouseMove(s, d); }));
            // The first button built, snake 0 with the first of kShownDirections, becomes stop 0,
            // the one kFirstKeyStop names. Adding a stop before this loop would shift it.
            ring_->add(clickStop(button, nullptr, true));
        }
    auto* defaults = root_->add(new PictureButton(root_, g->cmdDefaultKeys));
    QObject::connect(defaults, &PictureButton::clicked, defaults, run([g] { g->cmdDefaultKeys_Click(); }));
    QObject::connect(defaults, &PictureButton::hovered, defaults, run([g] { g->cmdDefaultKeys_MouseMove(); }));
    ring_->add(clickStop(defaults, nullptr, true));

    // The option rows: a check box with its caption, or a group of choices.
    for (size_t r = 0; r < g->rows.size(); ++r) {
        OptionsPanel::OptionRowControls& row = g->rows[r];
        // Copied for the slots, since r is gone by the time a click arrives.
        const int index = static_cast<int>(r);
        auto* caption = root_->add(new CaptionWidget(root_, row.caption));
        // An empty choices list is what marks a row as a check box.
        if (row.choices.empty()) {
            auto* check = root_->add(new CheckBoxWidget(root_, row.check));
            // The caption is clickable too and runs the same handler as its box, yet the two make
            // a single stop in the ring.
            for (ClickableWidget* w : std::initializer_list<ClickableWidget*>{check, caption})
                QObject::connect(w, &ClickableWidget::clicked, w, run([g, index] { g->chkOption_Click(index); }));
            ring_->add(clickStop(check, caption));
            continue;
        }
        std::vector<ClickableWidget*> options;
        std::vector<QWidget*> captions;
        // choiceCaptions must have at least as many entries as choices, as both are read with the
        // same index.
        for (size_t i = 0; i < row.choices.size(); ++i) {
            const int choice = static_cast<int>(i);
            auto* option = root_->add(new OptionWidget(root_, row.choices[i]));
            auto* label = root_->add(new CaptionWidget(root_, row.choiceCaptions[i]));
            for (ClickableWidget* w : std::initializer_list<ClickableWidget*>{option, label})
                QObject::connect(w, &ClickableWidget::clicked, w,
                                 run([g, index, choice] { g->optOption_Click(index, choice); }));
            options.push_back(option);
            captions.push_back(label);
        }
        // A whole group is one stop: a row with three choices adds one stop, while its clicks
        // report choices 0, 1 and 2.
        ring_->add(optionGroupStop(options, captions, row.choices.data()));
    }

    auto* close = root_->add(new PictureButton(root_, g->cmdClose));
    QObject::connect(close, &PictureButton::clicked, close, run([g] { g->cmdClose_Click(); }));
    QObject::connect(close, &PictureButton::hovered, close, run([g] { g->cmdClose_MouseMove(); }));
    ring_->add(clickStop(close, nullptr, true));
    sync();
}

// Defined here because deleting the ring needs the full KeyboardRing type.
OptionsPanelView::~OptionsPanelView() = default;

void OptionsPanelView::sync() {
    root_->sync();
    // Marks the first key button just as the panel opens; later syncs leave the mark alone.
    if (panel_.PictureOptions.visible && !wasShown_) ring_->markFirstOf({kFirstKeyStop});
    wasShown_ = panel_.PictureOptions.visible;
    ring_->sync();
}

bool OptionsPanelView::key(int qtKey, Qt::KeyboardModifiers modifiers) {
    // While the panel waits, the ring must not use up Tab, Space or an arrow, so the key is
    // reported as not taken.
    if (panel_.waiting()) return false;
    return ring_->key(qtKey, modifiers);
}

}  // namespace youlong
