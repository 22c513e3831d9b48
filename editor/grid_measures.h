// The editor's screen measures: grid area, cell edge, rows and columns, map scale.
#pragma once

namespace youlong::editor {

struct GridMeasures {
    int gridWidth = 0;   // twips
    int gridHeight = 0;  // twips
    int cellSize = 0;    // twips
    int gridCols = 0;    // always 24
    int gridRows = 0;
    float mapScale = 0;  // map units per twip of the grid
};

// Measures for a screen of the given size in twips, taken once at start-up.
GridMeasures computeGridMeasures(double screenWidth, double screenHeight);

}  // namespace youlong::editor
