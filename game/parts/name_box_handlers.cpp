// The name boxes' handlers: Enter takes a storable name, Esc takes the default holder for an empty field.
#include "game/controls/number_format.h"
#include "game/parts/name_boxes.h"

#include "game/parts/snake.h"
#include "game/records/player_name.h"

namespace youlong {

namespace {

// Esc in a name box stores the record under the default holder name for every field
// left empty, as Enter would: a player who will not type is never held in the box.
void fillEmptyWithDefault(TextBox& field) {
    if (storableName(field.text).empty()) field.setText(kDefaultHolder);
}

}  // namespace

void NameBoxes::openSolo(const std::string& headline, std::array<PanelLabel, kPanelCaptionCount>& captions,
                         Focus& focus) {
    captions[kCapSoloTitle].caption = headline;
    picShow[0].visible = true;
    Text1.text.clear();
    focus = Focus::Text1;
}

void NameBoxes::openPair(const std::string& headline, std::optional<std::array<int16_t, 2>> scores,
                         std::array<PanelLabel, kPanelCaptionCount>& captions, Focus& focus) {
    captions[kCapPairTitle].caption = headline;
    picShow[2].visible = true;
    Text3.text.clear();
    Text4.text.clear();
    captions[kCapPairPlayer1].caption = scores ? "玩家一(" + format000((*scores)[0]) + ")" : "玩家一";
    captions[kCapPairPlayer2].caption = scores ? "玩家二(" + format000((*scores)[1]) + ")" : "玩家二";
    focus = Focus::Text3;
}

void NameBoxes::Text_Change(Focus box, const std::string& typed) {
    switch (box) {
    case Focus::Text1: Text1.setText(typed); break;
    case Focus::Text3: Text3.setText(typed); break;
    case Focus::Text4: Text4.setText(typed); break;
    default: break;
    }
}

void NameBoxes::Text1_KeyPress(int keyAscii) {
    if (keyAscii == kKeyEsc) fillEmptyWithDefault(Text1);
    if (keyAscii != kKeyEnter && keyAscii != kKeyEsc) return;
    const std::string name = storableName(Text1.text);
    if (!name.empty()) names_.soloNameGiven(name);
}

void NameBoxes::Text3_KeyPress(int keyAscii, Focus& focus) {
    if (keyAscii == kKeyEsc) return Text4_KeyPress(kKeyEsc, focus);
    if (keyAscii == kKeyTab || (keyAscii == kKeyEnter && !storableName(Text3.text).empty())) focus = Focus::Text4;
}

void NameBoxes::Text4_KeyPress(int keyAscii, Focus& focus) {
    if (keyAscii == kKeyTab) {
        focus = Focus::Text3;
        return;
    }
    if (keyAscii == kKeyEsc) {
        fillEmptyWithDefault(Text3);
        fillEmptyWithDefault(Text4);
    }
    if (keyAscii != kKeyEnter && keyAscii != kKeyEsc) return;
    const std::string name1 = storableName(Text3.text);
    const std::string name2 = storableName(Text4.text);
    if (!name1.empty() && !name2.empty()) names_.pairNamesGiven(name1, name2);
}

}  // namespace youlong
