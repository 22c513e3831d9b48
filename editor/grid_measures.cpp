// The editor's screen measures, computed as the grid is built.
#include "editor/grid_measures.h"

#include "editor/numeric_text.h"

namespace youlong::editor {

GridMeasures computeGridMeasures(double screenWidth, double screenHeight) {
    GridMeasures m;
    m.gridWidth = static_cast<int>(roundHalfEven(0.6 * screenWidth));
    m.gridHeight = static_cast<int>(roundHalfEven(0.6 * screenHeight));
    m.cellSize = static_cast<int>(roundHalfEven(m.gridWidth / 24.0));
    if (m.cellSize < 1) m.cellSize = 1;  // a degenerate screen still gets a usable grid
    m.gridCols = static_cast<int>(roundHalfEven(static_cast<double>(m.gridWidth) / m.cellSize));
    m.gridRows = static_cast<int>(roundHalfEven(static_cast<double>(m.gridHeight) / m.cellSize));
    const double w = roundHalfEven(screenWidth);
    m.mapScale = w > 0 ? static_cast<float>(12000.0 / w) : 0.0f;
    return m;
}

}  // namespace youlong::editor
