// The challenge's next-level panel Picture3: its controls and their handlers.
#pragma once

#include <array>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"
#include "game/platform/platform.h"
#include "game/records/game_rules.h"
#include "game/records/game_settings.h"

namespace youlong {

// The choices the panel offers for the next level.
struct LevelChoice {
    int speed = kDefaultSpeed;
    int length = kDefaultLength;
    SegmentShape shape = SegmentShape::Square;
};

// The panel's two ways out, rules of the challenge above it: the game implements them
// (game/core/level_challenge.cpp).
class NextLevelWaysOut {
public:
    virtual ~NextLevelWaysOut() = default;
    // "进入下一关": the next level (or level 1 after the last or with no lives), played
    // with these choices, which are stored.
    virtual void playNextLevel(const LevelChoice& choice) = 0;
    // Esc: the level counts as cleared and the game goes back to the title; the choices
    // are not stored.
    virtual void leaveForTitle() = 0;
};

class NextLevelPanel {
public:
    // It shows the pointer while it waits for the mouse. The panel's captions are in the
    // form's caption array, shared by every panel (the game's lblC): the handlers that
    // change them are handed it.
    NextLevelPanel(Platform& platform, NextLevelWaysOut& waysOut) : platform_(platform), waysOut_(waysOut) {}
    NextLevelPanel(const NextLevelPanel&) = delete;
    NextLevelPanel& operator=(const NextLevelPanel&) = delete;

    // The panel's controls set to the stored choices (brought into the bars' ranges by the caller).
    void setChoices(const LevelChoice& choice, std::array<PanelLabel, kPanelCaptionCount>& captions);
    void show() { Picture3.visible = true; }

    void Label7_Click(std::array<PanelLabel, kPanelCaptionCount>& captions);  // the next-level command
    void Label7_MouseMove();
    void Picture3_KeyPress(int keyAscii, std::array<PanelLabel, kPanelCaptionCount>& captions);
    void Picture3_MouseMove();
    void hscTmpS_Change(std::array<PanelLabel, kPanelCaptionCount>& captions);  // also the drag steps of the bar
    void hscTmpL_Change(std::array<PanelLabel, kPanelCaptionCount>& captions);
    void optTmpShape_Click(int index, std::array<PanelLabel, kPanelCaptionCount>& captions);
    // The bars' values set, as the player sets them: the Change event runs on a change.
    void setHscTmpS(int value, std::array<PanelLabel, kPanelCaptionCount>& captions);
    void setHscTmpL(int value, std::array<PanelLabel, kPanelCaptionCount>& captions);

    // The panel and its controls, read by the window.
    Panel Picture3{0, 0, 4755, 3795, false};
    PanelLabel Label7 = designLabel7();
    ScrollBar hscTmpS{kMinSpeed, kMaxSpeed, 10, 20, kDefaultSpeed, 1560, 1320, 2800, 240};
    ScrollBar hscTmpL{kMinLength, kMaxLength, 1, 5, kDefaultLength, 1560, 1740, 2800, 240};
    std::array<OptionButton, 2> optTmpShape{{{true, 1080, 2160}, {false, 1860, 2160}}};

private:
    // Hides the panel as its two ways out do: the pointer it showed goes again, the title is reset.
    void close(std::array<PanelLabel, kPanelCaptionCount>& captions);
    Platform& platform_;
    NextLevelWaysOut& waysOut_;
};

}  // namespace youlong
