// The panels' controls as plain records: boxes, text fields, scroll bars and option buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/form.h"

namespace youlong {

enum class TextAlign { Left, Centre, Right };

// A caption inside a panel: a label with the fixed place and size the panel gives it,
// its text aligned within that box.
struct PanelLabel : Label {
    TextAlign align = TextAlign::Left;
    bool underline = false;
};

// A picture box used as a panel: a place on the screen (twips) and a visibility.
struct Panel {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = false;
};

// A one-line text field. The window layer edits the text and hands every change to
// setText, which keeps the field within maxLength characters.
struct TextBox {
    std::string text;  // UTF-8
    int maxLength = 0; // characters; 0 = no limit
    double left = 0, top = 0, width = 0, height = 0;  // twips, inside its panel
    void setText(const std::string& typed);
};

// A horizontal scroll bar with its range and steps.
struct ScrollBar {
    int min = 0;
    int max = 0;
    int smallChange = 1;
    int largeChange = 1;
    int value = 0;
    double left = 0, top = 0, width = 0, height = 0;  // twips, inside its panel
};

// One graphical option button of a group; the group keeps exactly one chosen.
struct OptionButton {
    bool value = false;
    double left = 0, top = 0, width = 255, height = 255;  // twips, inside its panel
};

// A file list bound to a folder and a pattern: its entries (file names, UTF-8) and the
// selected position, -1 for none.
struct ListBox {
    std::vector<std::string> items;
    int listIndex = -1;
    double left = 0, top = 0, width = 0, height = 0;  // twips, inside its panel
    bool visible = true;
};

// A picture button of a panel: its caption is bold while the pointer is over it.
struct CommandButton {
    std::string caption;
    double left = 0, top = 0, width = 0, height = 0;  // twips, inside its panel
    bool visible = true;
    bool bold = false;
};

// Which control holds the keyboard. While it is Window the window's own key handler
// (Form_KeyDown) gets the keys; otherwise the named panel control does.
enum class Focus { Window, Text1, Text3, Text4, Picture3, Picture1 };

// The panels' captions as the form designs them (the name boxes and the next-level panel).
std::array<PanelLabel, 38> designPanelCaptions();
// The next-level command "进入下一关" of the challenge panel.
PanelLabel designLabel7();

// The first maxLength characters of a UTF-8 text, cut at a character boundary, with
// control characters dropped (a name field holds one line of printable text).
std::string limitCharacters(const std::string& text, int maxLength);

} // namespace youlong
