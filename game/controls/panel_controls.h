// The panels' controls as plain records: boxes, text fields, scroll bars and option buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/controls/captions.h"
#include "game/controls/form.h"

namespace youlong {

enum class TextAlign { Left, Centre, Right };

constexpr Colour kPink = 0x00FF80FF;  // RGB(255,128,255): the panels' highlight

// A caption inside a panel: a label with the fixed place and size the panel gives it,
// its text aligned within that box.
struct PanelLabel : Label {
    TextAlign align = TextAlign::Left;
    bool underline = false;
    friend bool operator==(const PanelLabel&, const PanelLabel&) = default;
};

// A picture box used as a panel: a place on the screen (twips) and a visibility.
struct Panel {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = false;
    friend bool operator==(const Panel&, const Panel&) = default;
};

// A one-line text field. The window layer edits the text and hands every change to
// setText, which keeps the field within maxLength characters.
struct TextBox {
    std::string text;                                 // UTF-8
    int maxLength = 0;                                // characters; 0 = no limit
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
    // Moves the bar to v, kept within its range; true when the value changed, which
    // is when the bar's Change event runs.
    bool setValue(int v);
    friend bool operator==(const ScrollBar&, const ScrollBar&) = default;
};

// One graphical option button of a group; the group keeps exactly one chosen.
struct OptionButton {
    bool value = false;
    double left = 0, top = 0, width = 255, height = 255;  // twips, inside its panel
    friend bool operator==(const OptionButton&, const OptionButton&) = default;
};

// Chooses option index of a group and clears the others; true when the choice
// changed, which is when the option's Click event runs. An index outside the group
// chooses nothing.
template <size_t N>
bool chooseOption(std::array<OptionButton, N>& group, int index) {
    if (index < 0 || index >= static_cast<int>(N) || group[static_cast<size_t>(index)].value) return false;
    for (size_t i = 0; i < N; ++i) group[i].value = static_cast<int>(i) == index;
    return true;
}

// A check box: value 1 ticked, 0 clear.
struct CheckBox {
    int value = 0;
    double left = 0, top = 0, width = 195, height = 195;  // twips, inside its panel
    friend bool operator==(const CheckBox&, const CheckBox&) = default;
};

// A straight line drawn in a box, from (x1, y1) to (x2, y2), in twips inside its box.
struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = 0;
    int width = 1;  // pixels
    friend bool operator==(const Line&, const Line&) = default;
};

// A read-only, borderless text of several lines (lines end in "\n").
struct TextArea {
    std::string text;  // UTF-8
    Font font;
    double left = 0, top = 0, width = 0, height = 0;  // twips, inside its box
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
    friend bool operator==(const CommandButton&, const CommandButton&) = default;
};

// Which control holds the keyboard. While it is Window the window's own key handler
// (Form_KeyDown) gets the keys; otherwise the named panel control does.
enum class Focus { Window, Text1, Text3, Text4, Picture3, Picture1, Options };

// A caption at its place in its panel, visible.
PanelLabel panelCaption(const std::string& text, double left, double top, double width, double height, Colour colour,
                        Font font, TextAlign align = TextAlign::Left);

// The panels' captions as the form designs them (the name boxes and the next-level panel).
std::array<PanelLabel, kPanelCaptionCount> designPanelCaptions();
// The next-level command "进入下一关" of the challenge panel.
PanelLabel designLabel7();

// The first maxLength characters of a UTF-8 text, cut at a character boundary, with
// control characters dropped (a name field holds one line of printable text).
std::string limitCharacters(const std::string& text, int maxLength);

}  // namespace youlong
