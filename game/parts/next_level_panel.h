// The challenge's next-level panel Picture3: its controls, their handlers, and the few commands it gives the game.
#pragma once

#include <array>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"
#include "game/records/game_rules.h"
#include "game/records/game_settings.h"

namespace youlong {

// The choices the panel offers for the next level.
struct LevelChoice {
    int speed = kDefaultSpeed;
    int length = kDefaultLength;
    SegmentShape shape = SegmentShape::Square;
};

// What the panel asks of the game; the game implements it (level_challenge.cpp).
class NextLevelCommands {
public:
    virtual ~NextLevelCommands() = default;
    virtual void showCursor(bool shown) = 0;
    // "进入下一关": the next level (or level 1 after the last or with no lives), played
    // with these choices, which are stored.
    virtual void playNextLevel(const LevelChoice& choice) = 0;
    // Esc: the level counts as cleared and the game goes back to the title; the choices
    // are not stored.
    virtual void leaveForTitle() = 0;
};

class NextLevelPanel {
public:
    // The panel's captions are in the form's caption array, shared by every panel.
    NextLevelPanel(std::array<PanelLabel, kPanelCaptionCount>& captions, NextLevelCommands& game)
        : lblC_(captions), game_(game) {}
    NextLevelPanel(const NextLevelPanel&) = delete;
    NextLevelPanel& operator=(const NextLevelPanel&) = delete;

    // The panel's controls set to the stored choices (brought into the bars' ranges by the caller).
    void setChoices(const LevelChoice& choice);
    void show() { Picture3.visible = true; }

    void Label7_Click();  // the next-level command
    void Label7_MouseMove();
    void Picture3_KeyPress(int keyAscii);
    void Picture3_MouseMove();
    void hscTmpS_Change();  // also the drag steps of the bar
    void hscTmpL_Change();
    void optTmpShape_Click(int index);
    // The bars' values set, as the player sets them: the Change event runs on a change.
    void setHscTmpS(int value);
    void setHscTmpL(int value);

    // The panel and its controls, read by the window.
    Panel Picture3{0, 0, 4755, 3795, false};
    PanelLabel Label7 = designLabel7();
    ScrollBar hscTmpS{kMinSpeed, kMaxSpeed, 10, 20, kDefaultSpeed, 1560, 1320, 2800, 240};
    ScrollBar hscTmpL{kMinLength, kMaxLength, 1, 5, kDefaultLength, 1560, 1740, 2800, 240};
    std::array<OptionButton, 2> optTmpShape{{{true, 1080, 2160}, {false, 1860, 2160}}};

private:
    // Hides the panel as its two ways out do: the pointer it showed goes again, the title is reset.
    void close();
    std::array<PanelLabel, kPanelCaptionCount>& lblC_;
    NextLevelCommands& game_;
};

}  // namespace youlong
