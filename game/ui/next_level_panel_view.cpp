// The next-level panel Picture3 of the challenge as widgets: a table of its controls,
// each bound to its record, with the handler each control's events run.
#include "game/ui/next_level_panel_view.h"

#include "game/core/game.h"
#include "game/ui/caption_widget.h"
#include "game/ui/option_widget.h"
#include "game/ui/panel_box.h"

namespace youlong {

namespace {

const QColor kPanelGrey(224, 224, 224);  // &H00E0E0E0
// The panel's captions: title, heading, bars, shape, score, credit.
const PanelCaption kCaptions[] = {kCapNextTitle, kCapNextHeading, kCapNextSpeed, kCapNextLength, kCapNextShape,
                                  kCapNextSquare, kCapNextRound, kCapNextStartScore, kCapNextCredit};

} // namespace

NextLevelPanelView::NextLevelPanelView(QWidget* window, Game& game, const Dispatch& dispatch) {
    Game* g = &game;
    root_ = new PanelBox(window, g->Picture3, {kPanelGrey, Backdrop::Scales, true});
    QObject::connect(root_, &PanelBox::hovered, root_, runs(dispatch, [g] { g->Picture3_MouseMove(); }));

    for (PanelCaption c : kCaptions) root_->add(new CaptionWidget(root_, g->lblC[c]));
    auto* next = root_->add(new CaptionWidget(root_, g->Label7));
    QObject::connect(next, &CaptionWidget::clicked, next, runs(dispatch, [g] { g->Label7_Click(); }));
    QObject::connect(next, &CaptionWidget::hovered, next, runs(dispatch, [g] { g->Label7_MouseMove(); }));

    bindBar(root_->add(new ScrollBarWidget(root_, g->hscTmpS)), dispatch, [g](int v) { g->setHscTmpS(v); });
    bindBar(root_->add(new ScrollBarWidget(root_, g->hscTmpL)), dispatch, [g](int v) { g->setHscTmpL(v); });
    for (int i = 0; i < 2; ++i) {
        auto* option = root_->add(new OptionWidget(root_, g->optTmpShape[static_cast<size_t>(i)]));
        QObject::connect(option, &OptionWidget::clicked, option, runs(dispatch, [g, i] { g->optTmpShape_Click(i); }));
    }
    sync();
}

void NextLevelPanelView::sync() { root_->sync(); }

} // namespace youlong
