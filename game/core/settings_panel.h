// The settings panel Picture1 over the title: its controls and their handlers.
#pragma once

#include <array>
#include <filesystem>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"
#include "game/controls/settings_panel_design.h"
#include "game/parts/map_browser.h"
#include "game/parts/options_panel.h"
#include "game/platform/platform.h"
#include "game/records/game_rules.h"
#include "game/records/game_settings.h"

namespace youlong {

// The games the panel starts: the game's own start sequence, which the panel's OK and
// replay button run (game/core/game_start.cpp, replay_launcher.cpp). The game is it.
class GameStart {
public:
    virtual ~GameStart() = default;
    // The title's commands: OK, once it has stored the choices, does what "开始" does.
    virtual void lbl_Click(int index) = 0;
    // A game from the settings held in memory: OK's when they could not be stored.
    virtual void startGame() = 0;
    // The replay button: the selected map's kept replay played, when it plays here.
    virtual void playSelectedReplay() = 0;
};

// The panel edits the game's settings in place (OK stores them) and reads the stored
// records it shows from the game's folder. It takes the keys while open (focus). Its
// "选 项" button opens the options panel.
class SettingsPanel {
public:
    SettingsPanel(GameSettings& settings, std::array<PanelLabel, kPanelCaptionCount>& captions, MapBrowser& maps,
                  OptionsPanel& options, Platform& platform, const std::filesystem::path& appDir, Focus& focus,
                  GameStart& game)
        : settings_(settings),
          lblC_(captions),
          maps_(maps),
          options_(options),
          platform_(platform),
          appDir_(appDir),
          focus_(focus),
          game_(game) {}
    SettingsPanel(const SettingsPanel&) = delete;
    SettingsPanel& operator=(const SettingsPanel&) = delete;

    // ---- game/core/settings_panel_handlers.cpp ----
    void OpenSettingsPanel();
    void optM_Click(int index);
    void Check1_Click();
    void lblC_Click(int index);
    void hscSpeed_Change();
    void hscLen_Change();
    void hscLen_Scroll() { hscLen_Change(); }
    void optLen_Click(int index);
    void cmdOK_Click();  // stores the choices (writeGameSettings, game/records/settings_file.cpp) and starts
    void cmdCancel_Click();
    void cmdOK_MouseMove();
    void cmdCancel_MouseMove();
    void cmdMovie_MouseMove();
    void Picture1_MouseMove();
    void cmdOptions_Click();  // the options panel over this one
    void cmdOptions_MouseMove();
    void Picture1_KeyDown(int keyCode);  // Enter presses OK, Esc presses Cancel
    void File1_DblClick();               // a double click on a map presses OK
    void ShowHeroList();
    void ShowFreePlayRecord();
    void HighlightTypePath();
    // A control's value set, as the player or a handler sets it: the control's event
    // runs when the value changes.
    void setCheck1(int value);
    void chooseOptM(int index);
    void chooseOptLen(int index);
    void setHscSpeed(int value);
    void setHscLen(int value);

    // ---- game/core/replay_launcher.cpp ----
    void cmdMovie_Click();  // the replay button

    // ---- game/core/replay_picture.cpp: the replay kept as a picture ----
    void cmdExport_Click();  // writes the selected map's kept replay as an animated picture
    void cmdExport_MouseMove();
    // The replay button and the picture button beside it show and hide together.
    void showReplayButtons(bool shown);

    // The panel and its controls, read by the window; places are inside the box that holds them.
    Panel Picture1{0, 0, 10575, 8235, false};
    std::array<Panel, 7> picCont = designSettingsBoxes();
    std::array<OptionButton, 3> optM{{{true, 900, 480}, {false, 900, 840}, {false, 900, 1200}}};  // picCont(1)
    CheckBox Check1{0, 1440, 1620};                                                               // picCont(1)
    std::array<Line, 7> Line1 = designTypeTree();                                                 // picCont(1)
    ScrollBar hscSpeed{kMinSpeed, kMaxSpeed, 10, 20, kDefaultSpeed, 1140, 480, 1635, 180};        // picCont(0)
    ScrollBar hscLen{kMinLength, kMaxLength, 1, 5, kDefaultLength, 1080, 840, 1635, 180};         // picCont(0)
    std::array<OptionButton, 2> optLen{{{true, 750, 1200}, {false, 1260, 1200}}};                 // picCont(0)
    std::array<PanelLabel, 5> lblNO = designHeroPlaces();                                         // picCont(6)
    std::array<PanelLabel, 5> lblGK = designHeroLevels();                                         // picCont(6)
    std::array<PanelLabel, 5> lblName = designHeroNames();                                        // picCont(6)
    std::array<TextArea, 2> txt = designPanelTexts();  // txt(0) in picCont(5), txt(1) in picCont(4)
    CommandButton cmdOK{"确 定 (Enter)", 7260, 5700, 3015, 435};
    CommandButton cmdCancel{"取 消 (Esc)", 7260, 6360, 3015, 435};
    // Shows only for a selected map with a kept replay.
    CommandButton cmdMovie{"经 典 回 放", 7260, 5040, 3015, 435, false};
    // Above the replay button, at its right end.
    CommandButton cmdExport{"存 为 动 图", 8475, 4590, 1800, 360, false};
    // The players' own options, under the initial settings at their left end.
    CommandButton cmdOptions{"选 项", 7260, 4590, 1125, 360};

private:
    std::filesystem::path iniPath() const { return settingsFileIn(appDir_); }
    GameSettings& settings_;
    std::array<PanelLabel, kPanelCaptionCount>& lblC_;
    MapBrowser& maps_;
    OptionsPanel& options_;
    Platform& platform_;
    const std::filesystem::path& appDir_;
    Focus& focus_;
    GameStart& game_;
};

}  // namespace youlong
