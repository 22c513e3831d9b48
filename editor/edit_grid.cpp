// The editor's grid: building the cells and finding the start cell.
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

}  // namespace youlong::editor
