// The map editor's model: the grid, the property boxes and every handler of the editor window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/edit_form.h"
#include "editor/edit_grid.h"
#include "editor/editor_platform.h"
#include "editor/grid_measures.h"
#include "mapfile/map_file.h"

namespace youlong::editor {

// Mouse buttons and shift keys as the handlers receive them.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftKeys : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// The program's title, carried by every message that has no title of its own.
inline constexpr const char* kProgramTitle = "YoulongEdit";

class MapEditor {
public:
    // appDir is the program's folder; maps live in its sub-folder Maps.
    MapEditor(EditorPlatform& platform, std::filesystem::path appDir);

    // Start-up: measures from the screen, the grid with cell 0 as start, the boxes' defaults.
    void Form_Load();

    // Painting (grid cells by index).
    void lbl_MouseDown(int index, int button, int shift);
    void lbl_MouseMove(int index, int button, int shift);
    // The pointer went off the cells: the next move starts a new stroke.
    void pointerLeftGrid();
    void lbl_DblClick(int index);

    // The command buttons and the time-limit switch.
    void cmdNew_Click();
    void cmdAll_Click();
    void cmdRead_Click();
    void cmdSave_Click();
    void cmdHelp_Click();
    void cmdExit_Click();
    void Check1_Click();

    // The open dialog.
    void cmdOK_Click();
    void cmdCancel_Click();
    void File1_DblClick();

    // What the user does to the controls themselves: a tick changes Check1's value
    // and runs Check1_Click when it changed; typing replaces a box's text.
    void setCheck1(bool ticked);
    void setText(Control box, const std::string& text);
    void selectFile(int listIndex);

    const EditGrid& grid() const { return grid_; }
    const EditForm& form() const { return form_; }
    const GridMeasures& measures() const { return measures_; }
    const std::filesystem::path& mapsDir() const { return mapsDir_; }

    // The file-related values as last read or written.
    int32_t blockCount() const { return blockCount_; }
    MapPoint mapPoint() const { return mapPoint_; }
    int32_t timeLimit() const { return timeLimit_; }
    int32_t highScore() const { return highScore_; }
    const std::string& holderName() const { return holderName_; }

private:
    void paintByMove(int index, int keys);
    void requestFocus(Control c);
    void error(const std::string& text);
    MapPoint cellPoint(int index) const;
    std::optional<int> pointCell(const MapPoint& p) const;
    MapData gridToMap() const;
    void showMap(const std::string& fileName, const MapData& map);

    EditorPlatform& platform_;
    std::filesystem::path appDir_;
    std::filesystem::path mapsDir_;
    GridMeasures measures_;
    EditGrid grid_;
    EditForm form_;
    int32_t blockCount_ = 0;
    MapPoint mapPoint_;
    int32_t timeLimit_ = 0;
    int32_t highScore_ = 0;
    std::string holderName_;
    // The cell of the last reported move and the keys held then.
    std::optional<int> lastMove_;
    int lastMoveKeys_ = 0;
};

}  // namespace youlong::editor
