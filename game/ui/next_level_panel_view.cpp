// The next-level panel Picture3 of the challenge as widgets: a table of its controls,
// each bound to its record, with the handler each control's events run.
#include "game/ui/next_level_panel_view.h"

#include <array>

#include "game/parts/next_level_panel.h"

#include "game/ui/caption_widget.h"
#include "game/ui/keyboard_ring.h"
#include "game/ui/option_widget.h"
#include "game/ui/panel_box.h"

namespace youlong {

namespace {

// Builds the widgets of the next-level panel over its records and routes their events back to the
// model. Each signal goes through the dispatch to a handler of NextLevelPanel, and those that
// change captions are also given the form's label array. sync() then carries the records' state to
// the box and the keyboard ring. The constructor ends with a sync(), which needs both root_ and
// ring_ in place.
const QColor kPanelGrey(224, 224, 224);  // &H00E0E0E0
// The panel's captions: title, heading, bars, shape, score, credit.
const PanelCaption kCaptions[] = {kCapNextTitle,  kCapNextHeading, kCapNextSpeed,      kCapNextLength, kCapNextShape,
                                  kCapNextSquare, kCapNextRound,   kCapNextStartScore, kCapNextCredit};

}  // namespace

NextLevelPanelView::NextLevelPanelView(QWidget* window, NextLevelPanel& panel,
                                       std::array<PanelLabel, kPanelCaptionCount>& labels, const Dispatch& dispatch)
    : panel_(panel) {
    // The slots keep these two pointers, not copies, so the panel and the label array must outlive
    // the widgets.
    NextLevelPanel* g = &panel;
    auto* lblC = &labels;  // the captions its handlers change
    root_ = new PanelBox(window, g->Picture3, {kPanelGrey, Backdrop::Scales, true});
    QObject::connect(root_, &PanelBox::hovered, root_, runs(dispatch, [g] { g->Picture3_MouseMove(); }));

    // Indexed by PanelCaption. Entries not listed in kCaptions stay null, so a caption handed to a
    // stop below must be listed there.
    std::array<CaptionWidget*, kPanelCaptionCount> captions{};
    for (PanelCaption c : kCaptions) captions[c] = root_->add(new CaptionWidget(root_, labels[c]));
    auto* next = root_->add(new CaptionWidget(root_, g->Label7));
    QObject::connect(next, &CaptionWidget::clicked, next, runs(dispatch, [g, lblC] { g->Label7_Click(*lblC); }));
    QObject::connect(next, &CaptionWidget::hovered, next, runs(dispatch, [g] { g->Label7_MouseMove(); }));

    auto* speed = root_->add(new ScrollBarWidget(root_, g->hscTmpS));
    bindBar(speed, dispatch, [g, lblC](int v) { g->setHscTmpS(v, *lblC); });
    auto* length = root_->add(new ScrollBarWidget(root_, g->hscTmpL));
    bindBar(length, dispatch, [g, lblC](int v) { g->setHscTmpL(v, *lblC); });
    std::array<ClickableWidget*, 2> shapes{};
    for (int i = 0; i < 2; ++i) {
        auto* option = root_->add(new OptionWidget(root_, g->optTmpShape[static_cast<size_t>(i)]));
        QObject::connect(option, &OptionWidget::clicked, option,
                         runs(dispatch, [g, i, lblC] { g->optTmpShape_Click(i, *lblC); }));
        shapes[static_cast<size_t>(i)] = option;
    }

    // The keyboard's order: speed, length, shape, then "进入下一关", marked first.
    ring_ = std::make_unique<KeyboardRing>(root_);
    // The order of these calls numbers the stops from 0: speed 0, length 1, shape 2, next 3.
    // kNextStop must change with it.
    ring_->add(barStop(speed, g->hscTmpS, captions[kCapNextSpeed]));
    ring_->add(barStop(length, g->hscTmpL, captions[kCapNextLength]));
    ring_->add(optionGroupStop({shapes.begin(), shapes.end()}, {captions[kCapNextSquare], captions[kCapNextRound]},
                               g->optTmpShape.data()));
    ring_->add(clickStop(next, nullptr, true));
    sync();
}

// Defined here, where KeyboardRing is a complete type, as unique_ptr needs to delete it; the
// header only declares it.
NextLevelPanelView::~NextLevelPanelView() = default;

void NextLevelPanelView::sync() {
    root_->sync();
    // Runs on the change from hidden to shown only, so a sync while the panel stays open leaves
    // the player's mark where it is.
    if (panel_.Picture3.visible && !wasShown_) ring_->markFirstOf({kNextStop});
    wasShown_ = panel_.Picture3.visible;
    ring_->sync();
}

bool NextLevelPanelView::key(int qtKey, Qt::KeyboardModifiers modifiers) { return ring_->key(qtKey, modifiers); }

}  // namespace youlong
