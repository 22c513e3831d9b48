// The grid area: one rectangle per cell with a single-line border, coloured by its state.
#include "editor/ui/grid_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/ui/twips.h"

namespace youlong::editor::ui {

namespace {

// Red is the lowest byte and blue the third, so 0xFF0000 is pure blue here, the reverse of the
// usual RGB order.
QColor fromBgr(unsigned bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// Translates the single button that caused a press; buttonsCode combines all those held during a
// move. Other buttons count as 0 in both.
int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

int buttonsCode(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0) |
           (b & Qt::MiddleButton ? MiddleButton : 0);
}

int shiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? ShiftMask : 0) | (m & Qt::ControlModifier ? CtrlMask : 0) |
           (m & Qt::AltModifier ? AltMask : 0);
}

}  // namespace

GridView::GridView(MapEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    // Tracking delivers moves with no button held as well, so the model hears of the pointer
    // passing over cells.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself,
    // which its first fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Both edges are rounded from twips, not the width, so neighbours meet without gap or overlap.
// With cells of 470 twips the first spans pixels 0 to 30 and the second 31 to 62: 31 and 32 wide.
QRect GridView::cellRect(int index) const {
    const EditGrid& g = editor_.grid();
    const Cell& c = g.cell(index);
    const int x0 = px(c.left);
    const int y0 = px(c.top);
    return QRect(QPoint(x0, y0), QPoint(px(c.left + g.cellSize()) - 1, px(c.top + g.cellSize()) - 1));
}

// Takes the first column and row whose rounded far edge lies beyond the point, using the same
// rounding as cellRect: with 470-twip cells x = 30 is column 0 and x = 31 column 1. Indexes run
// row by row.
int GridView::cellAt(QPoint pos) const {
    const EditGrid& g = editor_.grid();
    if (g.count() == 0 || pos.x() < 0 || pos.y() < 0) return -1;
    int col = -1;
    for (int c = 0; c < g.cols(); ++c)
        if (pos.x() < px((c + 1.0) * g.cellSize())) {
            col = c;
            break;
        }
    int row = -1;
    for (int r = 0; r < g.rows(); ++r)
        if (pos.y() < px((r + 1.0) * g.cellSize())) {
            row = r;
            break;
        }
    if (col < 0 || row < 0) return -1;
    return row * g.cols() + col;
}

void GridView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QColor untouched = palette().color(QPalette::Base);
    p.setPen(QColor(0, 0, 0));
    const EditGrid& g = editor_.grid();
    for (int i = 0; i < g.count(); ++i) {
        const Cell& c = g.cell(i);
        // A cell not yet painted keeps the base colour whatever its state says.
        QColor fill = untouched;
        if (c.painted) {
            switch (c.state) {
            case CellState::Free: fill = fromBgr(kFreeColour); break;
            case CellState::Obstacle: fill = fromBgr(kObstacleColour); break;
            case CellState::Start: fill = fromBgr(kStartColour); break;
            }
        }
        const QRect r = cellRect(i);
        p.fillRect(r, fill);
        // A one-pixel outline reaches one pixel past the rectangle at the right and bottom, so it
        // is drawn one smaller to stay inside the cell.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void GridView::mousePressEvent(QMouseEvent* e) {
    const int cell = cellAt(e->position().toPoint());
    if (cell < 0) return;
    // A second button pressed during a hold does not move the capture, though its press is
    // reported for the cell under the pointer.
    if (pressedCell_ < 0) pressedCell_ = cell;
    editor_.lbl_MouseDown(cell, buttonCode(e->button()), shiftCode(e->modifiers()));
    emit changed();
}

void GridView::mouseReleaseEvent(QMouseEvent* e) {
    // buttons() no longer includes the one just released, so the capture lasts until the last
    // button is up.
    if (e->buttons() == Qt::NoButton) pressedCell_ = -1;
}

void GridView::mouseMoveEvent(QMouseEvent* e) {
    const int cell = pressedCell_ >= 0 ? pressedCell_ : cellAt(e->position().toPoint());
    if (cell < 0) {
        editor_.pointerLeftGrid();
        return;
    }
    editor_.lbl_MouseMove(cell, buttonsCode(e->buttons()), shiftCode(e->modifiers()));
    emit changed();
}

void GridView::leaveEvent(QEvent*) { editor_.pointerLeftGrid(); }

// Qt sends the second press of a double click here instead of to mousePressEvent, so the cell is
// captured here too.
void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
    const int cell = cellAt(e->position().toPoint());
    if (cell < 0 || e->button() != Qt::LeftButton) return;
    if (pressedCell_ < 0) pressedCell_ = cell;
    editor_.lbl_DblClick(cell);
    emit changed();
}

}  // namespace youlong::editor::ui
