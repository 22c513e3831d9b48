// The next-level panel's handlers: the bars and the shape set the choices; Enter, the command or Esc leave.
#include "game/parts/next_level_panel.h"

#include "game/controls/number_format.h"
#include "game/parts/snake.h"

namespace youlong {

// Both Change handlers are called directly here, because setHscTmpS and setHscTmpL call them only
// when the value moves. A stored value equal to the one the bar already holds would otherwise
// leave an old caption standing.
void NextLevelPanel::setChoices(const LevelChoice& choice, std::array<PanelLabel, kPanelCaptionCount>& captions) {
    optTmpShape_Click(choice.shape == SegmentShape::Square ? 0 : 1, captions);
    // A bar shows only values of its range: a damaged file's are brought into it there.
    hscTmpS.setValue(choice.speed);
    hscTmpL.setValue(choice.length);
    hscTmpS_Change(captions);
    hscTmpL_Change(captions);
}

void NextLevelPanel::hscTmpS_Change(std::array<PanelLabel, kPanelCaptionCount>& captions) {
    captions[kCapNextSpeed].caption = "速度(" + format000(hscTmpS.value) + "):";
}

void NextLevelPanel::hscTmpL_Change(std::array<PanelLabel, kPanelCaptionCount>& captions) {
    captions[kCapNextLength].caption = "长度(" + format00(hscTmpL.value) + "):";
    // Integer division drops the half, so a length of 7 gives a starting score of 3.
    captions[kCapNextStartScore].caption = "初始分数:" + format000(hscTmpL.value / 2);
}

void NextLevelPanel::optTmpShape_Click(int index, std::array<PanelLabel, kPanelCaptionCount>& captions) {
    // Any other index would clear both buttons and read past the two shape captions, so it changes
    // nothing.
    if (index != 0 && index != 1) return;
    optTmpShape[0].value = index == 0;
    optTmpShape[1].value = index == 1;
    for (PanelCaption c : kNextShapeCaptions) captions[c].font.bold = false;
    captions[kNextShapeCaptions[static_cast<size_t>(index)]].font.bold = true;
}

void NextLevelPanel::setHscTmpS(int value, std::array<PanelLabel, kPanelCaptionCount>& captions) {
    if (hscTmpS.setValue(value)) hscTmpS_Change(captions);
}

void NextLevelPanel::setHscTmpL(int value, std::array<PanelLabel, kPanelCaptionCount>& captions) {
    if (hscTmpL.setValue(value)) hscTmpL_Change(captions);
}

void NextLevelPanel::Label7_MouseMove() { Label7.font.bold = true; }

void NextLevelPanel::Picture3_MouseMove() { Label7.font.bold = false; }

void NextLevelPanel::close(std::array<PanelLabel, kPanelCaptionCount>& captions) {
    Picture3.visible = false;
    captions[kCapNextTitle].caption = "恭喜过关!";
}

void NextLevelPanel::Picture3_KeyPress(int keyAscii, std::array<PanelLabel, kPanelCaptionCount>& captions) {
    if (keyAscii == kKeyEnter) Label7_Click(captions);
    // Once the panel is hidden, a further Esc must not leave for the title a second time.
    if (keyAscii == kKeyEsc && Picture3.visible) {
        platform_.showCursor(false);  // undoes the panel's showing; the title shows it again
        close(captions);
        waysOut_.leaveForTitle();
    }
}

void NextLevelPanel::Label7_Click(std::array<PanelLabel, kPanelCaptionCount>& captions) {
    // The visibility is tested before close clears it, so the pointer is hidden only if the panel
    // was up.
    if (Picture3.visible) platform_.showCursor(false);
    close(captions);
    // The panel is closed before the game takes over, so a panel shown again from within this call
    // stays visible. The choices come straight from the controls, where button 0 means Square.
    waysOut_.playNextLevel(
        LevelChoice{hscTmpS.value, hscTmpL.value, optTmpShape[0].value ? SegmentShape::Square : SegmentShape::Round});
}

}  // namespace youlong
