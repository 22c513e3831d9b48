// The editor window's controls as plain records: the model sets them, the window draws them.
#pragma once

#include <string>
#include <vector>

namespace youlong::editor {

// A text box; maxLength limits typing (in characters), not what a handler puts in.
struct TextBox {
    std::string text;  // UTF-8
    int maxLength = 0;
    bool enabled = true;
};

struct CheckBox {
    bool ticked = false;
};

// The open dialog's file list: map file names in the map folder.
struct FileList {
    std::vector<std::string> entries;
    int listIndex = -1;  // the selected entry, -1 for none
};

// The controls that can be given the focus.
enum class Control { None, Text1, Text2, Text3, Text4, Check1, CmdRead };

// The window's state apart from the grid.
struct EditForm {
    CheckBox check1;               // the time-limit switch
    TextBox text2;                 // time limit in seconds
    TextBox text1;                 // high score
    TextBox text3;                 // map name
    TextBox text4;                 // record holder
    bool picture2Visible = false;  // the open dialog
    std::string status;            // what the last save did, shown under the boxes
    FileList file1;
    // The control a handler asked to focus; the window applies it when focusSerial changes.
    Control focusRequest = Control::None;
    int focusSerial = 0;
};

}  // namespace youlong::editor
