// Saving the grid and the property boxes as a map file (the editor's "保存").
#include "editor/map_editor.h"

#include <system_error>

#include "editor/map_folder.h"
#include "editor/numeric_text.h"
#include "mapfile/file_error.h"
#include "mapfile/replay_file_name.h"
#include "mapfile/text_codec.h"
#include "mapfile/whole_file.h"

namespace youlong::editor {

namespace {

std::string trimSpaces(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

}  // namespace

MapPoint MapEditor::cellPoint(int index) const {
    const Cell& c = grid_.cell(index);
    // Single-precision products, as the positions and the scale are single precision.
    const float x = static_cast<float>(c.left) * measures_.mapScale;
    const float y = static_cast<float>(c.top) * measures_.mapScale;
    return {static_cast<int32_t>(roundHalfEven(x)), static_cast<int32_t>(roundHalfEven(y))};
}

MapData MapEditor::gridToMap() const {
    MapData map;
    map.timeLimit = timeLimit_;
    map.highScore = highScore_;
    for (int i = 0; i < grid_.count(); ++i) {
        if (grid_.state(i) == CellState::Start) map.startPoint = cellPoint(i);
        else if (grid_.state(i) == CellState::Obstacle) map.blockPoints.push_back(cellPoint(i));
    }
    map.blockCount = static_cast<int32_t>(map.blockPoints.size());
    map.holderName = form_.text4.text.empty() ? "qox" : form_.text4.text;
    return map;
}

void MapEditor::cmdSave_Click() {
    form_.status.clear();
    // The checks stop the save before anything touches the disk. They test only that
    // the texts are numbers: a number too large for a Long passes, and the save below
    // keeps the previous value in its place.
    if (!isNumeric(form_.text2.text)) {
        error("时间设置出错!");
        if (form_.text2.enabled) requestFocus(Control::Text2);
        return;
    }
    if (!isNumeric(form_.text1.text)) {
        error("最高成绩设置出错!");
        requestFocus(Control::Text1);
        return;
    }
    if (form_.text3.text.empty()) {
        error("请给本地图起名!");
        requestFocus(Control::Text3);
        return;
    }
    const std::string name = trimSpaces(form_.text3.text);
    if (!isMapName(name)) {
        error("地图名称不能含有 / 或 \\ ,也不能是 . 或 .. ,请换一个名称!");
        requestFocus(Control::Text3);
        return;
    }
    // The game keeps the chosen map's name in Youlong.ini, and every name in a map file,
    // as GBK: a character GBK cannot hold would come back as another name.
    if (!gbkHolds(name)) {
        error("地图名称含有无法保存的字符(只能用简体中文、英文字母、数字和常用符号),请换一个名称!");
        requestFocus(Control::Text3);
        return;
    }
    if (!gbkHolds(form_.text4.text)) {
        error("保持者的名字含有无法保存的字符(只能用简体中文、英文字母、数字和常用符号),请换一个名字!");
        requestFocus(Control::Text4);
        return;
    }

    if (isLiveRecordingName(name + ".8H")) {
        error("地图名称不能是 " + name +
              " :游戏录像用的临时文件叫 temp.mov 和 temp.fod,\n这张地图的回放会和它们同名。请换一个名称!");
        requestFocus(Control::Text3);
        return;
    }

    const std::filesystem::path path = mapsDir_ / (name + ".8H");
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        if (!platform_.askYesNo("地图 " + name + " 已经存在,要替换吗?", kProgramTitle)) return;
    }

    // A value that does not fit a Long cannot be stored: the one of the previous save or
    // open stays in its place, and the user is told which, once the map is saved.
    std::string kept;
    const auto keep = [&kept](int32_t& value, const std::optional<int32_t>& typed, const char* what,
                              const std::string& text) {
        if (typed) {
            value = *typed;
            return;
        }
        kept += std::string(what) + " " + trimSpaces(text) +
                " 超出了能保存的范围(-2147483648 到 2147483647),保存的是原来的值 " + std::to_string(value) + "。\n";
    };
    if (form_.check1.ticked) keep(timeLimit_, numericLong(form_.text2.text), "时间限制", form_.text2.text);
    else timeLimit_ = 0;
    keep(highScore_, numericLong(form_.text1.text), "最高成绩", form_.text1.text);
    const MapData map = gridToMap();
    if (!saveMapReplacing(path, map)) {
        error("地图 " + name + " 保存失败:" + fileErrorCause(lastFileError()) + "!\n地图文件夹是 " + mapsDir_.string() +
              "。原来的地图没有改变。");
        return;
    }
    blockCount_ = map.blockCount;
    for (int i = grid_.count() - 1; i >= 0; --i) {
        if (grid_.state(i) != CellState::Free) {  // the last point written, in cell order
            mapPoint_ = cellPoint(i);
            break;
        }
    }
    holderName_ = map.holderName;
    form_.status = "地图 " + name + ".8H 已保存。";
    if (!kept.empty()) platform_.messageBox("地图 " + name + " 已保存。\n" + kept, kProgramTitle, MessageIcon::Warning);
}

}  // namespace youlong::editor
