// The editor's grid: cells in row order, each free, an obstacle or the start cell.
#pragma once

#include <optional>
#include <vector>

#include "editor/grid_measures.h"

namespace youlong::editor {

enum class CellState { Free, Obstacle, Start };

// Colours as &H00BBGGRR& values.
constexpr unsigned kFreeColour = 0x00FFFFFF;
constexpr unsigned kObstacleColour = 0x0080C0FF;
constexpr unsigned kStartColour = 0x0080FF80;

struct Cell {
    int left = 0;  // twips inside the grid area
    int top = 0;
    CellState state = CellState::Free;
    bool painted = false;  // false until a handler first sets its colour: shown in the system window colour
};

class EditGrid {
public:
    // Builds gridCols x gridRows free cells of edge cellSize, in row order.
    void build(const GridMeasures& m);

    int count() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    int cellSize() const { return cellSize_; }
    bool contains(int index) const { return index >= 0 && index < count(); }

    const Cell& cell(int index) const { return cells_.at(static_cast<size_t>(index)); }
    CellState state(int index) const { return cell(index).state; }
    void set(int index, CellState s);

    // The start cell, if the grid has one.
    std::optional<int> startCell() const;

private:
    std::vector<Cell> cells_;
    int cols_ = 0;
    int rows_ = 0;
    int cellSize_ = 0;
};

}  // namespace youlong::editor
