// The editor's grid: building the cells and finding them by position.
#include "editor/edit_grid.h"

namespace youlong::editor {

void EditGrid::build(const GridMeasures& m) {
    cols_ = m.gridCols;
    rows_ = m.gridRows;
    cellSize_ = m.cellSize;
    cells_.assign(static_cast<size_t>(cols_ > 0 && rows_ > 0 ? cols_ * rows_ : 0), Cell{});
    // Each cell sits right of the previous one and wraps to a new row at the grid's width.
    int left = 0;
    int top = 0;
    for (Cell& c : cells_) {
        if (left == cols_ * cellSize_) {
            left = 0;
            top += cellSize_;
        }
        c.left = left;
        c.top = top;
        left += cellSize_;
    }
}

void EditGrid::set(int index, CellState s) {
    Cell& c = cells_.at(static_cast<size_t>(index));
    c.state = s;
    c.painted = true;
}

std::optional<int> EditGrid::startCell() const {
    for (int i = 0; i < count(); ++i)
        if (cells_[static_cast<size_t>(i)].state == CellState::Start) return i;
    return std::nullopt;
}

std::optional<int> EditGrid::cellAt(float left, float top) const {
    if (cellSize_ <= 0) return std::nullopt;
    // Exact comparison: a point between cells belongs to none.
    const float size = static_cast<float>(cellSize_);
    const float col = left / size;
    const float row = top / size;
    // Written so that a NaN fails the test too.
    if (!(col >= 0 && row >= 0 && col < static_cast<float>(cols_) && row < static_cast<float>(rows_)))
        return std::nullopt;
    const int c = static_cast<int>(col);
    const int r = static_cast<int>(row);
    const int index = r * cols_ + c;
    const Cell& cell = cells_[static_cast<size_t>(index)];
    if (static_cast<float>(cell.left) != left || static_cast<float>(cell.top) != top) return std::nullopt;
    return index;
}

} // namespace youlong::editor
