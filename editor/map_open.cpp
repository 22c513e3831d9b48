// Opening a map for editing: the open dialog's list and loading a map into the grid and boxes.
#include "editor/map_editor.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "editor/map_folder.h"
#include "mapfile/map_listing.h"

namespace youlong::editor {

std::optional<int> MapEditor::pointCell(const MapPoint& p) const {
    // A point meets the cell that saving would store as exactly that point. Matching in
    // map units, not in twips, lets a map reopen whole on the screen it was made on:
    // dividing by the single-precision scale misses cells on widths such as 1440 pixels.
    const int size = grid_.cellSize();
    if (!(measures_.mapScale > 0) || size <= 0) return std::nullopt;
    const double col = std::round(p.x / static_cast<double>(measures_.mapScale) / size);
    const double row = std::round(p.y / static_cast<double>(measures_.mapScale) / size);
    if (!(col >= 0 && row >= 0 && col < grid_.cols() && row < grid_.rows())) return std::nullopt;
    const int index = static_cast<int>(row) * grid_.cols() + static_cast<int>(col);
    if (!(cellPoint(index) == p)) return std::nullopt;
    return index;
}

void MapEditor::cmdRead_Click() {
    form_.file1.entries = listMapFiles(mapsDir_);
    if (form_.file1.entries.empty()) {
        form_.file1.listIndex = -1;
        form_.picture2Visible = false;
        platform_.messageBox("没有地图", kProgramTitle, MessageIcon::Information);
        return;
    }
    form_.file1.listIndex = 0;
    form_.picture2Visible = true;
}

void MapEditor::cmdOK_Click() {
    const FileList& list = form_.file1;
    if (list.listIndex < 0 || list.listIndex >= static_cast<int>(list.entries.size())) return;
    const std::string fileName = list.entries[static_cast<size_t>(list.listIndex)];
    const std::filesystem::path path = mapsDir_ / fileName;

    // readMap reads a missing file as all zeros; a map that has gone or cannot be read
    // is reported instead, and the grid and boxes stay as they were.
    std::error_code ec;
    const bool readable = isMapName(fileName) && std::filesystem::is_regular_file(path, ec) &&
                          std::ifstream(path, std::ios::binary).good();
    if (!readable) {
        error("无法读取地图 " + fileName + " !\n它可能已被删除或没有读取权限。");
        return;
    }
    showMap(fileName, readMap(path));
    form_.picture2Visible = false;
}

void MapEditor::showMap(const std::string& fileName, const MapData& map) {
    for (int i = 0; i < grid_.count(); ++i) grid_.set(i, CellState::Free);
    form_.text3.text = fileName.substr(0, fileName.size() - 3);

    blockCount_ = map.blockCount;
    timeLimit_ = map.timeLimit;
    highScore_ = map.highScore;
    holderName_ = map.holderName;

    if (map.timeLimit != 0) {
        setCheck1(true);
        form_.text2.text = std::to_string(map.timeLimit);
    } else {
        setCheck1(false);
        form_.text2.text = "99";
    }
    form_.text1.text = std::to_string(map.highScore);

    mapPoint_ = map.startPoint;
    if (const auto start = pointCell(map.startPoint)) grid_.set(*start, CellState::Start);
    // An obstacle on the start cell wins; a point between cells is dropped.
    for (const MapPoint& p : map.blockPoints) {
        mapPoint_ = p;
        if (const auto cell = pointCell(p)) grid_.set(*cell, CellState::Obstacle);
    }
    form_.text4.text = map.holderName.empty() ? "qox" : map.holderName;
}

void MapEditor::cmdCancel_Click() { form_.picture2Visible = false; }

void MapEditor::File1_DblClick() { cmdOK_Click(); }

}  // namespace youlong::editor
