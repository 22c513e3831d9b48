// The map editor's start-up, painting rules, property boxes and plain commands.
#include "editor/map_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "editor/help_text.h"
#include "editor/map_folder.h"
#include "editor/numeric_text.h"

namespace youlong::editor {

namespace {

// The boxes' values at start-up and after "新建".
const std::string kDefaultTimeLimit = "99";
const std::string kDefaultHighScore = "0";
const std::string kDefaultMapName = "默认";
const std::string kDefaultHolder = "qox";

}  // namespace

// mapsDir_ is built from the member appDir_, not from the moved-out parameter, so appDir_ must
// stay declared before mapsDir_ in the class.
MapEditor::MapEditor(EditorPlatform& platform, std::filesystem::path appDir)
    : platform_(platform), appDir_(std::move(appDir)), mapsDir_(appDir_ / "Maps") {}

void MapEditor::Form_Load() {
    measures_ = computeGridMeasures(platform_.screenWidthTwips(), platform_.screenHeightTwips());
    grid_.build(measures_);
    if (grid_.count() > 0) grid_.set(0, CellState::Start);

    // Replacing the whole form also resets focusSerial to 0; requestFocus below then raises it to
    // 1.
    form_ = EditForm{};
    form_.check1.ticked = false;
    // The values are text, maxLength and enabled. Text2 starts disabled to agree with the unticked
    // Check1, because Check1_Click does not run here.
    form_.text2 = {kDefaultTimeLimit, 2, false};
    form_.text1 = {kDefaultHighScore, 3, true};
    form_.text3 = {kDefaultMapName, 16, true};
    form_.text4 = {kDefaultHolder, 8, true};
    form_.picture2Visible = false;
    requestFocus(Control::CmdRead);
    removeStaleSaves(mapsDir_);
}

// Any button other than the left one clears the cell. The start cell ignores clicks; only
// lbl_DblClick moves it.
void MapEditor::lbl_MouseDown(int index, int button, int /*shift*/) {
    if (!grid_.contains(index) || grid_.state(index) == CellState::Start) return;
    grid_.set(index, button == LeftButton ? CellState::Obstacle : CellState::Free);
}

void MapEditor::lbl_MouseMove(int index, int /*button*/, int shift) {
    if (!grid_.contains(index)) {
        pointerLeftGrid();
        return;
    }
    // Alt is masked out, so pressing or releasing it does not break a stroke.
    const int keys = shift & (ShiftMask | CtrlMask);
    // The window reports only some of a fast stroke's moves: the cells on the straight
    // line from the last reported one are painted too, as in any paint program.
    if (keys != 0 && lastMove_ && lastMoveKeys_ == keys) {
        const int cols = grid_.cols();
        const int c0 = *lastMove_ % cols, r0 = *lastMove_ / cols;
        const int c1 = index % cols, r1 = index / cols;
        const int dc = std::abs(c1 - c0), dr = std::abs(r1 - r0);
        // One step per column or row along the longer axis leaves no gaps. With 24 columns, going
        // from cell 26 (column 2, row 1) to 78 (column 6, row 3) gives dc 4, dr 2 and 4 steps,
        // painting 51, 52 and 77 in between.
        const int steps = std::max(dc, dr);
        // Both ends are left out: the previous move painted the first and the call after the loop
        // paints the last. A move within one cell gives 0 steps, so the division is never reached.
        for (int i = 1; i < steps; ++i) {
            // The line's cell in each column or row it crosses, rounded to the nearest.
            const int c = c0 + static_cast<int>(std::lround(static_cast<double>((c1 - c0) * i) / steps));
            const int r = r0 + static_cast<int>(std::lround(static_cast<double>((r1 - r0) * i) / steps));
            paintByMove(r * cols + c, keys);
        }
    }
    paintByMove(index, keys);
    // Stored even when no key is held. The next move with Shift or Ctrl then finds different keys
    // and starts a new stroke instead of drawing a line from here.
    lastMove_ = index;
    lastMoveKeys_ = keys;
}

// lastMoveKeys_ can keep its old value, since it is compared only while lastMove_ is set.
void MapEditor::pointerLeftGrid() { lastMove_.reset(); }

void MapEditor::paintByMove(int index, int keys) {
    if (!grid_.contains(index) || grid_.state(index) == CellState::Start) return;
    // Shift paints, then Ctrl clears: both held leave the cell free.
    if (keys & ShiftMask) grid_.set(index, CellState::Obstacle);
    if (keys & CtrlMask) grid_.set(index, CellState::Free);
}

// Clearing the old start first keeps the grid to one start cell at most. The target may be an
// obstacle, which the start replaces.
void MapEditor::lbl_DblClick(int index) {
    if (!grid_.contains(index)) return;
    for (int i = 0; i < grid_.count(); ++i)
        if (grid_.state(i) == CellState::Start) grid_.set(i, CellState::Free);
    grid_.set(index, CellState::Start);
}

void MapEditor::cmdAll_Click() {
    for (int i = 0; i < grid_.count(); ++i)
        if (grid_.state(i) != CellState::Start) grid_.set(i, CellState::Obstacle);
}

// The start cell keeps its place. Unticking goes through setCheck1 so that Text2 is disabled along
// with it.
void MapEditor::cmdNew_Click() {
    for (int i = 0; i < grid_.count(); ++i)
        if (grid_.state(i) != CellState::Start) grid_.set(i, CellState::Free);
    setCheck1(false);
    form_.text2.text = kDefaultTimeLimit;
    form_.text1.text = kDefaultHighScore;
    form_.text3.text = kDefaultMapName;
    form_.text4.text = kDefaultHolder;
}

void MapEditor::Check1_Click() {
    // Set rather than flipped, so Text2 follows Check1 whatever happened before.
    form_.text2.enabled = form_.check1.ticked;
}

void MapEditor::cmdHelp_Click() { platform_.messageBox(helpText(mapsDir_.string()), "帮助", MessageIcon::Information); }

void MapEditor::cmdExit_Click() { platform_.closeWindow(); }

// The new value must be stored before Check1_Click runs, because that handler reads it to enable
// or disable Text2.
void MapEditor::setCheck1(bool ticked) {
    if (form_.check1.ticked == ticked) return;
    form_.check1.ticked = ticked;
    Check1_Click();
}

void MapEditor::setText(Control box, const std::string& text) {
    switch (box) {
    case Control::Text1: form_.text1.text = text; break;
    case Control::Text2: form_.text2.text = text; break;
    case Control::Text3: form_.text3.text = text; break;
    case Control::Text4: form_.text4.text = text; break;
    default: break;
    }
}

// An index outside the list becomes -1, which cmdOK_Click treats as nothing to open.
void MapEditor::selectFile(int listIndex) {
    const int n = static_cast<int>(form_.file1.entries.size());
    form_.file1.listIndex = listIndex >= 0 && listIndex < n ? listIndex : -1;
}

// The serial grows on every request, so asking twice for the same control still shows as a change.
void MapEditor::requestFocus(Control c) {
    form_.focusRequest = c;
    ++form_.focusSerial;
}

void MapEditor::error(const std::string& text) { platform_.messageBox(text, kProgramTitle, MessageIcon::Error); }

}  // namespace youlong::editor
