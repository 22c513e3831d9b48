// The next-level panel's handlers: the bars and the shape set the choices; Enter, the command or Esc leave.
#include "game/parts/next_level_panel.h"

#include "game/controls/number_format.h"
#include "game/parts/snake.h"

namespace youlong {

void NextLevelPanel::setChoices(const LevelChoice& choice) {
    optTmpShape_Click(choice.shape == SegmentShape::Square ? 0 : 1);
    // A bar shows only values of its range: a damaged file's are brought into it there.
    hscTmpS.setValue(choice.speed);
    hscTmpL.setValue(choice.length);
    hscTmpS_Change();
    hscTmpL_Change();
}

void NextLevelPanel::hscTmpS_Change() { lblC_[kCapNextSpeed].caption = "速度(" + format000(hscTmpS.value) + "):"; }

void NextLevelPanel::hscTmpL_Change() {
    lblC_[kCapNextLength].caption = "长度(" + format00(hscTmpL.value) + "):";
    lblC_[kCapNextStartScore].caption = "初始分数:" + format000(hscTmpL.value / 2);
}

void NextLevelPanel::optTmpShape_Click(int index) {
    if (index != 0 && index != 1) return;
    optTmpShape[0].value = index == 0;
    optTmpShape[1].value = index == 1;
    for (PanelCaption c : kNextShapeCaptions) lblC_[c].font.bold = false;
    lblC_[kNextShapeCaptions[static_cast<size_t>(index)]].font.bold = true;
}

void NextLevelPanel::setHscTmpS(int value) {
    if (hscTmpS.setValue(value)) hscTmpS_Change();
}

void NextLevelPanel::setHscTmpL(int value) {
    if (hscTmpL.setValue(value)) hscTmpL_Change();
}

void NextLevelPanel::Label7_MouseMove() { Label7.font.bold = true; }

void NextLevelPanel::Picture3_MouseMove() { Label7.font.bold = false; }

void NextLevelPanel::close() {
    Picture3.visible = false;
    lblC_[kCapNextTitle].caption = "恭喜过关!";
}

void NextLevelPanel::Picture3_KeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter) Label7_Click();
    if (keyAscii == kKeyEsc && Picture3.visible) {
        game_.showCursor(false);  // undoes the panel's showing; the title shows it again
        close();
        game_.leaveForTitle();
    }
}

void NextLevelPanel::Label7_Click() {
    if (Picture3.visible) game_.showCursor(false);
    close();
    game_.playNextLevel(
        LevelChoice{hscTmpS.value, hscTmpL.value, optTmpShape[0].value ? SegmentShape::Square : SegmentShape::Round});
}

}  // namespace youlong
