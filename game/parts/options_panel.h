// The options panel over the settings panel: the keys of each snake and the rows of
// kOptionRows, every change stored at once; Esc or "返 回" goes back to the settings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/controls/panel_controls.h"
#include "game/parts/key_choice.h"
#include "game/platform/platform.h"
#include "game/records/player_options.h"

namespace youlong {

// What a new choice of the area played on (the whole map) asks of the game above the
// panel: the title and the panels, this one too, laid out on it at once, as for a screen
// of that size. The game implements it (game/core/screen_change.cpp).
class PlayAreaChange {
public:
    virtual ~PlayAreaChange() = default;
    virtual void playAreaChanged() = 0;
};

class OptionsPanel {
public:
    // options is the game's record, played as it is set here; focus is the game's, which
    // the panel takes while shown and hands back to the settings panel. The form's layout
    // centres the panel on the area played on.
    OptionsPanel(PlayerOptions& options, Platform& platform, Focus& focus, PlayAreaChange& playArea);
    OptionsPanel(const OptionsPanel&) = delete;
    OptionsPanel& operator=(const OptionsPanel&) = delete;

    void OpenOptionsPanel();
    void cmdClose_Click();
    // A row's check box or its caption: ticks or clears it.
    void chkOption_Click(int row);
    // One choice of a row of choices, or its caption.
    void optOption_Click(int row, int choice);
    // A direction's key button: the next key pressed becomes that direction's key.
    void cmdKey_Click(int snake, int direction);
    void cmdDefaultKeys_Click();  // the game's own keys back for both snakes
    // Keys while the panel has them: the key asked for, or Esc (back; while a key is
    // asked for, no change), M (the sound switch).
    void PictureOptions_KeyDown(const KeyPress& key);
    void cmdKey_MouseMove(int snake, int direction);
    void cmdDefaultKeys_MouseMove();
    void cmdClose_MouseMove();
    void PictureOptions_MouseMove();

    // The M key, at any moment: sound off or on again, stored.
    void switchSound();
    // The G key between rounds: racing the record off or on again, stored.
    void switchRaceRecord();

    // ---- the panel and its controls, read by the window; places inside the panel ----
    struct OptionRowControls {
        PanelLabel caption;
        CheckBox check;                          // a check box row
        std::vector<OptionButton> choices;       // a row of choices
        std::vector<PanelLabel> choiceCaptions;  // beside each choice
    };
    Panel PictureOptions{0, 0, 7200, 0, false};  // its height follows the rows
    PanelLabel lblHeading;
    PanelLabel lblKeysHeading;
    std::array<PanelLabel, 2> lblSnake;
    std::array<PanelLabel, 4> lblDirection;  // by Direction
    std::array<std::array<CommandButton, 4>, 2> cmdKey;
    CommandButton cmdDefaultKeys;
    PanelLabel lblKeyMessage;  // what became of the last key asked for
    std::vector<OptionRowControls> rows;
    CommandButton cmdClose;

    // The direction waiting for its key, if one is.
    struct Waiting {
        size_t snake;
        Direction direction;
    };
    const std::optional<Waiting>& waiting() const { return waiting_; }
    // The order the key buttons are shown in, left to right: up, down, left, right.
    static constexpr std::array<Direction, 4> kShownDirections{kGoUp, kGoDown, kGoLeft, kGoRight};

private:
    void showOptions();  // every control as the record says
    void store();
    // After a row's change: shown, stored, and played from now on.
    void changed(const PlayerOptions& before);
    // A direction's key by its name on the layout in use, else the name it was chosen by.
    std::string keyNameOf(size_t snake, Direction direction);
    void hover(const CommandButton* over);
    void stopWaiting();

    PlayerOptions& options_;
    Platform& platform_;
    Focus& focus_;
    PlayAreaChange& playArea_;
    std::optional<Waiting> waiting_;
};

}  // namespace youlong
