// The game window frmYoulong as a model: its state, its controls as records, its handlers.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/controls/authorship_chart.h"
#include "game/controls/captions.h"
#include "game/controls/form.h"
#include "game/controls/map_preview.h"
#include "game/controls/panel_controls.h"
#include "game/controls/settings_panel_design.h"
#include "game/core/challenge.h"
#include "game/core/food.h"
#include "game/core/form_captions.h"
#include "game/core/form_layout.h"
#include "game/core/game_commands.h"
#include "game/core/game_files.h"
#include "game/core/game_rules.h"
#include "game/core/game_settings.h"
#include "game/core/grid.h"
#include "game/core/map_browser.h"
#include "game/core/name_boxes.h"
#include "game/core/platform.h"
#include "game/core/playfield.h"
#include "game/core/record_replay.h"
#include "game/core/recorder.h"
#include "game/core/replay_files.h"
#include "game/core/replay_store.h"
#include "game/core/scheduler.h"
#include "game/core/settings_panel.h"
#include "game/core/snake.h"
#include "game/core/timer.h"
#include "game/core/write_failure.h"

namespace youlong {

// Every handler is named as the window's event it stands for. Handlers change records;
// the window layer draws them. Flags are plain bools (true for the -1 of the original
// flags, and for armed = 1). Geometry, positions and neck copies are 32-bit.
//
// This header is the map of the model. Each section below is headed by the file that
// defines its methods, and lists the fields that file keeps. The folders group the
// handlers by concern (core: the play itself; flow: the title's commands and what a game
// is set up from; records: what is kept and the boxes that keep it; maps: the map
// browser). The records they work on come from below: the controls (game/controls),
// the snakes (snake.h), the settings (game_settings.h), the fixed numbers (game_rules.h).
class Game {
public:
    explicit Game(Platform& platform);
    // The timers point at this game's clock.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    Platform& platform() { return platform_; }

    // ==== game/records/settings_file.cpp: what Youlong.ini holds, as the game plays it ====
    GameSettings settings;

    // ==== game/core/scheduler.h: the clock and the delivery of Timer1 .. Timer6 ====
    // clock.advanceTo(t), clock.now(), clock.handleEvent(h); which timer runs which
    // handler is the table in game/core/timers.cpp. Before every timer: they point at it.
    Scheduler clock;

    // ==== game/core/game.cpp: the form's controls at design time ====
    FormLabels lbl;
    // Captions set with their extents, the scores on the boards (game/core/form_captions.h).
    FormCaptions captions;  // made in the constructor, from its platform
    Shape imgFood;
    GameTimer bannerTimer{clock.timeSource(), 96};       // Timer2: the "Game Over" slide
    GameTimer countdownTimer{clock.timeSource(), 1000};  // Timer3: a map's time limit

    // The program folder, the sounds, the messages of a failed write (game/core/game_files.h).
    GameFiles files;  // made in the constructor, from its platform

public:
    // ==== game/core/startup.cpp, screen_change.cpp: the window takes the screen, and follows it ====
    // The form laid out on the screen: layout, below the boxes it places.
    void Form_Load();
    void Form_Resize();
    // The replay files on disk; start-up attaches the recorder to them.
    ReplayFiles replayFiles;

    // ==== game/core/title.cpp: the title's words under the mouse ====
    void Form_MouseMove();
    void lbl_MouseMove(int index);

    // ==== game/core/grid.h: the playfield's grid from the screen, and the half-cell test ====
    Grid grid;

    // ==== game/core/snake.h: the two snakes, each a SnakeState; kSnakeTraits tells them apart ====
    // snakes[0] is snake 1 (the arrows, the one-player snake), snakes[1] snake 2 (W/A/S/D).
    // On a cache line's start: left wherever the fields above happen to end, the step
    // benchmark's step and watch pass ran up to a fifth slower.
    alignas(64) std::array<SnakeState, 2> snakes{SnakeState{clock.timeSource()}, SnakeState{clock.timeSource()}};
private:
    // A tick's handler by the table in timers.cpp, which attaches the timers above to
    // the clock (so this comes after them).
    friend class TimerTicks;  // its commands (game_commands.h, timers.cpp)
    TimerTicks timerTicks_{*this};

public:
    // ==== game/core/step.cpp: the step of a snake and its meal ====
    void Timer1_Timer();   // step of snake 1
    void Timer4_Timer();   // step of snake 2
    void ServeNextMeal();  // joint score and the next food after a meal
    int16_t pairScore = 0;
    int16_t highScore = 0;  // the score to beat; set by the game start, the maps and the levels
    bool newRecord = false;
    // Snake 1's game recorded or played back (game/core/recorder.h); what it holds
    // besides the turns, the pauses and the time-up, in game/core/replay_events.cpp.
    Recorder recorder{replayEvents_};
private:
    friend class ReplayEvents;  // its commands (game_commands.h, replay_events.cpp)
    ReplayEvents replayEvents_{*this};
    void stepSnake(SnakeState& s, const SnakeTraits& t);

public:
    // ==== game/core/collision_watch.cpp: the watch that decides when a life ends ====
    void Timer5_Timer();  // collision watch of snake 1
    void Timer6_Timer();  // collision watch of snake 2
    bool crashed = false;
private:
    void watchSnake(SnakeState& s, const SnakeTraits& t);
    bool timeIsUp();

public:
    // ==== game/core/keys.cpp: steering, pause, next round and the way back to the title ====
    void Form_KeyDown(int keyCode);
    void ReturnToTitle();  // the game taken down and the title shown (Esc, a map that cannot load)
    bool pausePenaltyTaken = false;
private:
    void immediateStep(SnakeState& s, const SnakeTraits& t);

public:
    // ==== game/core/round.cpp: a round's start ====
    void StartRound();
    bool roundLive = false;
private:
    void showFigures();

public:
    // ==== game/core/countdown.cpp: a map's time limit ====
    void Timer3_Timer();    // countdown
    void StartCountdown();  // the round's countdown from mapTimeLimit, or none
    int32_t timeLeft = 0;

    // ==== game/core/game_over_banner.cpp ====
    void Timer2_Timer();  // "Game Over" slide

    // ==== game/core/halt_hint.cpp: which key goes on while a round waits for one ====
    // Empty while nothing waits for a key (play goes on, or a box or panel has the keys).
    std::string haltHint() const;

    // ==== game/flow/game_start.cpp: the title's commands and the game start ====
    void lbl_Click(int index);
    void Start();      // the "开始" command: sets up a whole game from Youlong.ini
    void startGame();  // the same from the settings held in memory
    bool inGame = false;
    bool playScreen = false;
    std::string holderName;  // also the maps' and the name box's

    // ==== game/core/playfield.h: the obstacles and the map's figures, loaded in game/flow/map_loading.cpp ====
    Playfield playfield;  // made in the constructor, from its platform
    // ==== game/core/food.h: the food's cell (food.cpp), placed by PlaceFood ====
    Food food;  // made in the constructor, from its platform
private:
    friend class FieldCommands;  // its commands (game_commands.h, map_loading.cpp)
    FieldCommands fieldCommands_{*this};

public:
    // ==== game/core/challenge.h: the level challenge and its next-level panel ====
    // level, lives, challengeMode; startLevel and the level's captions and panel in
    // game/flow/level_challenge.cpp; CheckLevelTarget, and how level 1 grants lives
    // (grantLevelOneLives), in game/records/end_of_life.cpp, called from EndLife.
    Challenge challenge;  // made in the constructor, from its platform
private:
    friend class LevelCommands;  // its commands (game_commands.h, level_challenge.cpp)
    LevelCommands levelCommands_{*this};

public:
    // ==== game/core/map_browser.h: the settings panel's map browser ====
    // File1, the preview and the chart p1, and their handlers (File1_Click, File1_DblClick,
    // selectFile1, DrawMapChart); the list in game/maps/map_list.cpp, the pictures in
    // game/maps/map_pictures.cpp.
    MapBrowser mapBrowser{files.appDir, browserCommands_};
private:
    friend class BrowserCommands;  // its commands (game_commands.h, map_list.cpp)
    BrowserCommands browserCommands_{*this};

public:
    // ==== game/core/settings_panel.h: the settings panel Picture1 ====
    // Its controls and handlers (OpenSettingsPanel, optM_Click, Check1_Click, cmdOK_Click,
    // cmdMovie_Click, cmdExport_Click, ...); game/records/settings_panel_handlers.cpp,
    // replay_launcher.cpp (the replay button) and replay_picture.cpp (the picture button).
    SettingsPanel settingsPanel;  // made in the constructor, from its platform
    // Captions of every panel, by the index of the form's lblC array.
    std::array<PanelLabel, kPanelCaptionCount> lblC = designPanelCaptions();
    // Which box takes the keys.
    Focus focus = Focus::Window;

    // ==== game/records/end_of_life.cpp: what a met target or an ended life means ====
    // A life ends here (the watch calls it): level 1's lives, the next level, records,
    // hero lists, game over.
    void EndLife();
private:
    void showNameBox1(const std::string& headline);
    void showNameBox2(const std::string& headline, bool withScores);

public:
    // ==== game/records/name_box_handlers.cpp: the name boxes picShow(0), picShow(2) ====
    // Their fields and handlers (Text1_KeyPress, Text3_KeyPress, Text4_KeyPress, Text_Change).
    NameBoxes nameBoxes{nameCommands_};
    int16_t hasReplay = 0;
private:
    // ==== game/records/name_entry.cpp: what a given name stores, and the way on ====
    friend class NameCommands;  // its commands (game_commands.h, name_entry.cpp)
    NameCommands nameCommands_{*this};

public:
    // ==== game/core/form_layout.h: the form on the measured screen ====
    // The screen's size, the labels, the boxes above and the score board placed on it,
    // again when the size changes at the title (Form_Load, Form_Resize).
    FormLayout layout;  // made in the constructor, from its platform
private:
    // ==== game/records/record_replay.cpp: keeping the record game's replay (record_replay.h) ====
    // keepRecordReplay at the life's end (EndLife), storeSoloMapRecord at the name.
    RecordReplay recordReplay;   // made in the constructor, from its platform
    friend class RecordKeeping;  // its commands (game_commands.h, record_replay.cpp)
    RecordKeeping recordKeeping_{*this};

public:
    // ==== game/records/replay_launcher.cpp: the replay button's game ====
    // Opens the selected map's kept replay and arms playback for the next game start.
    void openReplay();
    // True when the selected map's replay repeats its record game on this screen; else
    // the player is told why it is not played.
    bool replayPlaysTrueHere();

private:
    friend class PanelCommands;  // its commands (game_commands.h, settings_panel_handlers.cpp)
    PanelCommands panelCommands_{*this};
    Platform& platform_;
};

}  // namespace youlong
