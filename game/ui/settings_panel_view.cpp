// The settings panel Picture1 as widgets: a table of its controls, each bound to its
// record, with the handler each control's events run.
#include "game/ui/settings_panel_view.h"

#include <QApplication>
#include <QPalette>
#include <array>

#include "game/core/settings_panel.h"
#include "game/parts/map_browser.h"
#include "game/ui/caption_widget.h"
#include "game/ui/check_box_widget.h"
#include "game/ui/keyboard_ring.h"
#include "game/ui/list_widget.h"
#include "game/ui/map_chart_view.h"
#include "game/ui/map_preview_view.h"
#include "game/ui/option_widget.h"
#include "game/ui/panel_box.h"
#include "game/ui/picture_button.h"
#include "game/ui/scroll_bar_widget.h"
#include "game/ui/text_area_widget.h"

namespace youlong {

namespace {

// The boxes inside Picture1: picCont(n), the box holding it (-1 for Picture1), its look.
struct BoxPlace {
    int index;
    int parent;
    Backdrop backdrop;
    bool border;
};
const BoxPlace kBoxes[] = {
    {0, -1, Backdrop::Bamboo, true}, {1, -1, Backdrop::Clouds, true}, {3, -1, Backdrop::Plain, true},
    {4, -1, Backdrop::Plain, true},  {5, -1, Backdrop::Plain, true},  {6, 5, Backdrop::Plain, false},
};

// Every caption of the panel and the box it lies in (-1 for Picture1).
struct CaptionPlace {
    PanelCaption index;
    int box;
};
const CaptionPlace kCaptions[] = {
    {kCapSettingsHeading, 0}, {kCapSpeed, 0},        {kCapLength, 0},         {kCapShape, 0},
    {kCapSquare, 0},          {kCapRound, 0},        {kCapStartScore, 0},  // initial settings
    {kCapTypeHeading, 1},     {kCapFreePlay, 1},     {kCapCustomMaps, 1},     {kCapChallenge, 1},
    {kCapTwoPlayer, 1},                                                        // game type
    {kCapMapBest, 3},         {kCapMapHolder, 3},                              // the selected map's record
    {kCapFreePlayWelcome, 4}, {kCapFreePlayBest, 4}, {kCapFreePlayHolder, 4},  // free play
    {kCapRulesHeading, 5},    {kCapHeroHeading, 6},                            // challenge
    {kCapVersion, -1},        {kCapPanelCredit, -1},                           // credits
};

// The map browser's own paint widgets, the preview picCont(2) and the chart p1, kept
// at their records' places in the custom-maps box and repainted with it.
template <typename View, typename Record>
class PaintedRecord : public BoundControl {
public:
    PaintedRecord(View* view, const Record& record) : view_(view), record_(record) {}
    void sync() override {
        view_->move(placeOf(record_.box).topLeft());
        view_->setVisible(record_.box.visible);
        view_->refresh();
    }

private:
    View* view_;
    const Record& record_;
};

}  // namespace

SettingsPanelView::SettingsPanelView(QWidget* window, SettingsPanel& panel, MapBrowser& maps,
                                     const std::array<PanelLabel, kPanelCaptionCount>& labels, Dispatch dispatch)
    : panel_(panel) {
    const QPalette palette = QApplication::palette();
    const QColor tooltip = palette.color(QPalette::ToolTipBase);
    const QColor windowColour = palette.color(QPalette::Base);
    SettingsPanel* g = &panel;  // the handlers run on the panel and the browser, not the game
    MapBrowser* m = &maps;
    auto run = [&dispatch](std::function<void()> handler) { return runs(dispatch, std::move(handler)); };

    root_ = new PanelBox(window, g->Picture1, {tooltip, Backdrop::Plain, true});
    QObject::connect(root_, &PanelBox::hovered, root_, run([g] { g->Picture1_MouseMove(); }));

    std::array<PanelBox*, 7> boxes{};
    for (const BoxPlace& place : kBoxes) {
        PanelBox* parent = place.parent < 0 ? root_ : boxes[static_cast<size_t>(place.parent)];
        boxes[static_cast<size_t>(place.index)] = parent->add(new PanelBox(
            parent, g->picCont[static_cast<size_t>(place.index)], {windowColour, place.backdrop, place.border}));
    }
    mapsPage_ = boxes[3];
    preview_ = new MapPreviewView(m->preview, mapsPage_);
    chart_ = new MapChartView(m->p1, mapsPage_);
    bindings_.push_back(std::make_unique<PaintedRecord<MapPreviewView, MapPreview>>(preview_, m->preview));
    bindings_.push_back(std::make_unique<PaintedRecord<MapChartView, MapChart>>(chart_, m->p1));
    for (const auto& binding : bindings_) mapsPage_->add(binding.get());

    std::array<CaptionWidget*, kPanelCaptionCount> captions{};
    for (const CaptionPlace& place : kCaptions) {
        PanelBox* box = place.box < 0 ? root_ : boxes[static_cast<size_t>(place.box)];
        auto* caption = box->add(new CaptionWidget(box, labels[place.index]));
        QObject::connect(caption, &CaptionWidget::clicked, caption, run([g, i = place.index] { g->lblC_Click(i); }));
        captions[place.index] = caption;
    }
    for (auto* row : {&g->lblNO, &g->lblGK, &g->lblName})
        for (PanelLabel& label : *row) boxes[6]->add(new CaptionWidget(boxes[6], label));

    // The game type, two-player mode and the tree between them.
    std::array<ClickableWidget*, 3> types{};
    for (int i = 0; i < 3; ++i) {
        auto* option = boxes[1]->add(new OptionWidget(boxes[1], g->optM[static_cast<size_t>(i)]));
        QObject::connect(option, &OptionWidget::clicked, option, run([g, i] { g->chooseOptM(i); }));
        types[static_cast<size_t>(i)] = option;
    }
    auto* check = boxes[1]->add(new CheckBoxWidget(boxes[1], g->Check1));
    QObject::connect(check, &CheckBoxWidget::clicked, check, run([g] { g->setCheck1(g->Check1.value == 0 ? 1 : 0); }));
    for (const Line& line : g->Line1) boxes[1]->addLine(line);

    // Speed, length and shape.
    auto* speed = boxes[0]->add(new ScrollBarWidget(boxes[0], g->hscSpeed));
    bindBar(speed, dispatch, [g](int v) { g->setHscSpeed(v); });
    auto* length = boxes[0]->add(new ScrollBarWidget(boxes[0], g->hscLen));
    bindBar(length, dispatch, [g](int v) { g->setHscLen(v); });
    std::array<ClickableWidget*, 2> shapes{};
    for (int i = 0; i < 2; ++i) {
        auto* option = boxes[0]->add(new OptionWidget(boxes[0], g->optLen[static_cast<size_t>(i)]));
        QObject::connect(option, &OptionWidget::clicked, option, run([g, i] { g->chooseOptLen(i); }));
        shapes[static_cast<size_t>(i)] = option;
    }

    // The pages' texts and the map list.
    boxes[5]->add(new TextAreaWidget(boxes[5], g->txt[0]));
    boxes[4]->add(new TextAreaWidget(boxes[4], g->txt[1]));
    mapList_ = mapsPage_->add(new ListWidget(mapsPage_, m->File1));
    QObject::connect(mapList_, &ListWidget::selected, mapList_,
                     [dispatch, m](int index) { dispatch([m, index] { m->selectFile1(index); }); });
    QObject::connect(mapList_, &ListWidget::doubleClicked, mapList_, run([m] { m->File1_DblClick(); }));

    // The buttons.
    struct ButtonPlace {
        CommandButton* record;
        std::function<void()> click, hover;
    };
    const ButtonPlace buttons[] = {
        {&g->cmdExport, [g] { g->cmdExport_Click(); }, [g] { g->cmdExport_MouseMove(); }},
        {&g->cmdMovie, [g] { g->cmdMovie_Click(); }, [g] { g->cmdMovie_MouseMove(); }},
        {&g->cmdOK, [g] { g->cmdOK_Click(); }, [g] { g->cmdOK_MouseMove(); }},
        {&g->cmdCancel, [g] { g->cmdCancel_Click(); }, [g] { g->cmdCancel_MouseMove(); }},
        {&g->cmdOptions, [g] { g->cmdOptions_Click(); }, [g] { g->cmdOptions_MouseMove(); }},
    };
    std::vector<PictureButton*> commands;
    for (const ButtonPlace& b : buttons) {
        auto* button = root_->add(new PictureButton(root_, *b.record));
        QObject::connect(button, &PictureButton::clicked, button, run(b.click));
        QObject::connect(button, &PictureButton::hovered, button, run(b.hover));
        commands.push_back(button);
    }

    // The keyboard's order: the choices top to bottom, the map list, the buttons ("选 项"
    // last, after Cancel). A group or bar is one stop whose arrows choose within it;
    // Space acts as a click.
    ring_ = std::make_unique<KeyboardRing>(root_);
    ring_->add(optionGroupStop({types.begin(), types.end()},
                               {captions[kCapFreePlay], captions[kCapCustomMaps], captions[kCapChallenge]},
                               g->optM.data()));
    ring_->add(clickStop(check, captions[kCapTwoPlayer]));
    ring_->add(barStop(speed, g->hscSpeed, captions[kCapSpeed]));
    ring_->add(barStop(length, g->hscLen, captions[kCapLength]));
    ring_->add(
        optionGroupStop({shapes.begin(), shapes.end()}, {captions[kCapSquare], captions[kCapRound]}, g->optLen.data()));
    ring_->add({[list = mapList_] { return std::vector<QWidget*>{list}; }, {}, {}, false, mapList_});
    for (PictureButton* button : commands) ring_->add(clickStop(button, nullptr, true));
    // Tab in the list, which has Qt's focus: the mark moves on, and the window hands the
    // keys on as the records and the mark say.
    QObject::connect(mapList_, &ListWidget::tabbed, mapList_, [this, dispatch](int step) {
        ring_->move(step);
        dispatch([] {});
    });
    sync();
}

SettingsPanelView::~SettingsPanelView() = default;

void SettingsPanelView::sync() {
    root_->sync();
    // Opened: the map list has the keys when it shows, else the default button. The
    // custom-maps page chosen since gives its list the keys, unless the arrows are
    // choosing among the types.
    const bool mapsShown = panel_.Picture1.visible && panel_.picCont[3].visible;
    if (panel_.Picture1.visible && !wasShown_) ring_->markFirstOf({kListStop, kOkStop});
    else if (mapsShown && !mapsWereShown_ && ring_->marked() != kTypeStop) ring_->markFirstOf({kListStop});
    wasShown_ = panel_.Picture1.visible;
    mapsWereShown_ = mapsShown;
    ring_->sync();
}

bool SettingsPanelView::key(int qtKey, Qt::KeyboardModifiers modifiers) { return ring_->key(qtKey, modifiers); }

QWidget* SettingsPanelView::keyboardWidget(Focus focus) const {
    if (focus != Focus::Picture1 || !panel_.Picture1.visible) return nullptr;
    return ring_->keysWidget();
}

}  // namespace youlong
