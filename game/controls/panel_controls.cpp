// The panels' controls: the name fields' length rule and the captions as designed.
#include "game/controls/panel_controls.h"

#include <algorithm>

#include "game/controls/settings_panel_design.h"

namespace youlong {

namespace {

// Builds the panels' captions and enforces the rules on what their fields may hold. Typed text
// passes from a text box through a UTF-8 filter that drops broken bytes and control characters and
// stops at the length limit. Scroll bar values are clamped, and the result tells the caller
// whether anything changed. Captions are made by one helper and stored in an array by index, which
// the settings panel's own function then completes.
constexpr Colour kNameBlue = kBlue;
const char* const kCredit = "游龙无双 V1.6 程序设计:游龙小组";

// Length in bytes of the UTF-8 sequence a lead byte opens; 0 for a byte that opens none.
int sequenceLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xE4 & 0xF0 is 0xE0, so 3 bytes. A
    // continuation byte (0x80 to 0xBF) matches no case and yields 0.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

PanelLabel panelCaption(const std::string& text, double left, double top, double width, double height, Colour colour,
                        Font font, TextAlign align) {
    PanelLabel l;
    l.caption = text;
    l.left = left;
    l.top = top;
    l.width = width;
    l.height = height;
    l.foreColour = colour;
    l.font = std::move(font);
    l.visible = true;
    l.align = align;
    return l;
}

std::string limitCharacters(const std::string& text, int maxLength) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int len = sequenceLength(lead);
        // The length test must come before the continuation bytes are read, since it keeps text[i
        // + k] inside the string when the text ends in mid-sequence.
        if (len == 0 || i + static_cast<size_t>(len) > text.size()) {
            ++i;  // a stray byte is no character
            continue;
        }
        bool whole = true;
        for (int k = 1; k < len; ++k) whole = whole && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            // Only the lead byte is skipped, so a good character right after it survives: E4 41 42
            // gives "AB".
            ++i;
            continue;
        }
        // C0, DEL and C1 (U+0080..U+009F, C2 80..C2 9F) control characters print nothing.
        const bool control =
            lead < 0x20 || lead == 0x7F || (lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        if (!control) {
            // Tested after the control check, so dropped characters use up no room: with a limit
            // of 2, "a", tab, "b", "c" gives "ab".
            if (maxLength > 0 && count == maxLength) break;
            out.append(text, i, static_cast<size_t>(len));
            ++count;
        }
        i += static_cast<size_t>(len);
    }
    return out;
}

void TextBox::setText(const std::string& typed) { text = limitCharacters(typed, maxLength); }

bool ScrollBar::setValue(int v) {
    // Clamping comes before the comparison, so pushing past an end already reached is no change:
    // at value 10 with max 10, setValue(12) returns false. std::clamp needs min <= max.
    v = std::clamp(v, min, max);
    if (v == value) return false;
    value = v;
    return true;
}

std::array<PanelLabel, kPanelCaptionCount> designPanelCaptions() {
    // Value-initialised, so an index left unassigned would be an empty, hidden label.
    std::array<PanelLabel, kPanelCaptionCount> c{};
    const Font kai26{"楷体_GB2312", 26.25};
    const Font fang14{"仿宋_GB2312", 14.25};
    const Font song12b{"宋体", 12, true};
    const Font song9{"宋体", 9};

    // One-player name box picShow(0).
    c[kCapSoloTitle] = panelCaption("挑战成功!", 1320, 300, 2430, 525, kMagenta, kai26, TextAlign::Centre);
    c[kCapSoloPrompt] = panelCaption("您的大名:", 300, 1140, 1500, 300, kNameBlue, fang14);
    c[kCapSoloCredit] = panelCaption(kCredit, 360, 2940, 4100, 255, kNameBlue, song12b);
    // Two-player name box picShow(2).
    c[kCapPairTitle] = panelCaption("挑战成功!", 1380, 180, 2430, 525, kMagenta, kai26, TextAlign::Centre);
    c[kCapPairPlayer1] = panelCaption("玩家一", 480, 900, 3000, 300, kNameBlue, fang14);
    c[kCapPairPlayer2] = panelCaption("玩家二", 480, 1920, 3000, 300, kNameBlue, fang14);
    c[kCapPairCredit] = panelCaption(kCredit, 420, 3120, 4100, 255, kNameBlue, song12b);
    // Next-level panel Picture3.
    c[kCapNextTitle] =
        panelCaption("恭喜过关!", 1335, 240, 2160, 495, kMagenta, Font{"楷体_GB2312", 24}, TextAlign::Centre);
    c[kCapNextHeading] = panelCaption("进行下一关初始化设置", 360, 900, 4035, 255, 0, Font{"宋体", 9, true});
    c[kCapNextSpeed] = panelCaption("速度(000):", 360, 1320, 1200, 255, 0, song9);
    c[kCapNextLength] = panelCaption("长度(00):", 360, 1740, 1200, 255, 0, song9);
    c[kCapNextShape] = panelCaption("蛇形:", 360, 2160, 600, 255, 0, song9);
    c[kCapNextSquare] = panelCaption("方", 1380, 2160, 300, 255, 0, Font{"宋体", 9, true});
    c[kCapNextRound] = panelCaption("圆", 2160, 2160, 300, 255, 0, song9);
    c[kCapNextStartScore] = panelCaption("初始分数:000", 2880, 2160, 1500, 255, 0, song9);
    c[kCapNextCredit] = panelCaption(kCredit, 360, 3360, 4035, 255, kNameBlue, song12b);
    // The selected map's record below the preview; the holder ends at the preview's right edge.
    c[kCapMapBest] = panelCaption("最高分:000", 240, 7140, 1500, 255, kMagenta, Font{"宋体", 9, true});
    c[kCapMapHolder] =
        panelCaption("保持者:qox", 1320, 7140, 2520, 255, kNameBlue, Font{"宋体", 9, true}, TextAlign::Right);
    addSettingsPanelCaptions(c);
    return c;
}

PanelLabel designLabel7() {
    PanelLabel l = panelCaption("进入下一关", 1560, 2700, 1700, 300, kMagenta, Font{"宋体", 12}, TextAlign::Centre);
    // panelCaption has no underline parameter, so it is set afterwards.
    l.underline = true;
    return l;
}

}  // namespace youlong
