// The map preview picCont(2): a grid of cells Label3 showing one map at half a twip per map unit.
#pragma once

#include <cstdint>
#include <vector>

#include "game/controls/form.h"
#include "game/controls/panel_controls.h"
#include "mapfile/map_file.h"

namespace youlong {

constexpr Colour kPreviewFree = 0x00FFFFFF;   // white
constexpr Colour kPreviewStart = 0x0080FF80;  // snake 1's start cell (#80FF80)

// One preview cell, in twips inside picCont(2).
struct PreviewCell {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    Colour backColour = kPreviewFree;
};

struct MapPreview {
    Panel box{240, 4260, 0, 0, true};  // picCont(2), inside the custom-maps box picCont(3)
    int32_t previewCell = 0;           // twips
    int32_t columns = 0;
    int32_t rows = 0;
    std::vector<PreviewCell> Label3;  // row by row from the top-left
    // False until the first map is shown: the cells then show the system window colour.
    bool shown = false;

    // Sizes the box to the playfield at half a twip per map unit and lays the cells out.
    void build(float mapScale, int32_t screenW, int32_t screenH);
    // The cell whose corner is exactly the point at half a twip per map unit, or -1.
    int cellAt(MapPoint point) const;
    // Every cell white, then the start cell light green and each obstacle light orange,
    // in file order; points that meet no cell show nowhere.
    void show(const MapData& map);
    // Every cell white: a map that cannot be read.
    void showEmpty();
};

}  // namespace youlong
