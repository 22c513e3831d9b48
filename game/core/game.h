// The game window frmYoulong as a model: the parts it owns and the handlers it routes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/controls/captions.h"
#include "game/controls/form.h"
#include "game/controls/panel_controls.h"
#include "game/controls/settings_panel_design.h"
#include "game/core/challenge.h"
#include "game/core/settings_panel.h"
#include "game/parts/computer_player.h"
#include "game/parts/food.h"
#include "game/parts/form_captions.h"
#include "game/parts/form_layout.h"
#include "game/parts/grid.h"
#include "game/parts/map_browser.h"
#include "game/parts/name_boxes.h"
#include "game/parts/options_panel.h"
#include "game/parts/playfield.h"
#include "game/parts/record_replay.h"
#include "game/parts/recorder.h"
#include "game/parts/scheduler.h"
#include "game/parts/snake.h"
#include "game/parts/timer.h"
#include "game/platform/platform.h"
#include "game/records/game_files.h"
#include "game/records/game_settings.h"
#include "game/records/player_options.h"
#include "game/records/replay_files.h"

namespace youlong {

// The map of the model. Each part is a member whose comment names its header and the
// file of its rule; each handler is named as the window's event it stands for and sits
// under the file that defines it. Handlers change records; the window layer draws them.
// The fixed numbers are in game_rules.h. Flags are plain bools, geometry and positions
// 32-bit.
//
// A part holds what is its own and the platform, never the game: what it works on of
// the game's is handed to the call that needs it (the food's FoodField, the layout's
// FormPieces, the boxes' captions and focus, the replay keeping's recorder and files,
// the playfield's grid, the captions' labels). Not yet so: the settings panel and the
// options panel keep, from their construction, the records they work on.
// Where a part below must ask something of the rules above it, it holds an interface
// named for what it asks, and the game implements it itself, in the file of that rule:
// the clock runs TimerHandlers (timers.cpp), the name boxes' names given (NamesGiven,
// name_entry.cpp), the next-level panel's ways out (NextLevelWaysOut,
// level_challenge.cpp), the options panel's new area played on (PlayAreaChange,
// screen_change.cpp), the map browser's selection (MapSelection,
// settings_panel_handlers.cpp), and the settings panel's starts (GameStart,
// game_start.cpp and replay_launcher.cpp). The challenge's rules take the game as an
// argument.
//
// The fields are public: the rules of this layer (the challenge, the settings panel)
// and the tests read and set them; the window reads them and calls handlers. What only
// the game's own files use is private.
//
// Members are built in the order they are declared, and each is handed only members
// declared before it (the platform is the constructor's argument): the clock before its
// timers, the captions and the focus before the boxes that show and take them, the
// options panel before the settings panel that opens it. The game itself is handed as
// its interfaces before it is whole; nothing calls them until the constructor is done,
// and its body attaches the timers.
class Game : private TimerHandlers,
             private NamesGiven,
             private PlayAreaChange,
             private NextLevelWaysOut,
             private MapSelection,
             private GameStart {
public:
    explicit Game(Platform& platform);
    Game(const Game&) = delete;  // the timers and the parts point into this game
    Game& operator=(const Game&) = delete;
    Platform& platform() { return platform_; }

public:
    // ==== the parts the play is made of ====
    GameSettings settings;  // Youlong.ini as played (game_settings.h; the file: game/records/settings_file.cpp)
    // What the players set for themselves, from the per-user store at start-up (player_options.h).
    PlayerOptions options;
    bool muteAtStart = false;  // the command line's --mute: this run starts without sound, nothing stored
    Scheduler clock;           // clock.advanceTo(t), now(), handleEvent(h) (scheduler.h; the timers' table: timers.cpp)
    FormLabels lbl;            // the form's labels, by name (game/controls/captions.h)
    FormCaptions captions;     // a caption with its extent, the scores on the boards (form_captions.h)
    Shape imgFood;
    GameTimer bannerTimer{clock.timeSource(), 96};       // Timer2: the "Game Over" slide
    GameTimer countdownTimer{clock.timeSource(), 1000};  // Timer3: a map's time limit
    GameFiles files;          // the program folder, the sounds, a failed write told (game_files.h)
    ReplayFiles replayFiles;  // the replay files on disk; start-up attaches the recorder to them
    Grid grid;                // the field's cells from the screen, the half-cell test (grid.h)
    // snakes[0] snake 1 (the arrows, the one-player snake), snakes[1] snake 2 (W/A/S/D);
    // kSnakeTraits tells them apart (snake.h). On a cache line's start: left wherever
    // the fields above end, the step benchmark ran up to a fifth slower.
    alignas(64) std::array<SnakeState, 2> snakes{SnakeState{clock.timeSource()}, SnakeState{clock.timeSource()}};
private:
    // ==== game/core/timers.cpp: which timer is which record and runs which handler ====
    void attachTimers();  // the constructor's body, once every timer record is built
    void tick(int number) override;
    void postedEvent() override;  // the computer's look after its snake's step

public:
    // ==== game/core/step.cpp: a snake's step, and what happens when it eats (stepSnake) ====
    void Timer1_Timer();   // step of snake 1
    void Timer4_Timer();   // step of snake 2
    void ServeNextMeal();  // joint score and the next food after a meal
    int16_t pairScore = 0;
    int16_t highScore = 0;  // the score to beat: the game start, the maps and the levels set it
    bool newRecord = false;
    // Snake 1's game recorded or played back (recorder.h); its pauses and time-up: replay_events.cpp.
    Recorder recorder;
private:
    void stepSnake(SnakeState& s, const SnakeTraits& t);
    // ==== game/core/replay_events.cpp: what a recording holds besides the turns ====
    void payPausePoint();
    void takePausePoint();
    void replayEventsAfterStep();

public:
    // ==== game/core/collision_watch.cpp: the watches that decide when a life ends ====
    void Timer5_Timer();  // snake 1's
    void Timer6_Timer();  // snake 2's
    bool crashed = false;
private:
    void watchSnake(SnakeState& s, const SnakeTraits& t);
    bool timeIsUp();

public:
    // ==== game/core/keys.cpp: steering, pause, the next round, Esc ====
    void Form_KeyDown(int keyCode);
    // A key from the keyboard, by its code and its place, and whether it is a held key's
    // repeat: the title takes it as it is, elsewhere the players' chosen keys steer as
    // the game's own.
    void keyPressed(int keyCode, uint32_t scanCode, bool repeat = false);
    void ReturnToTitle();  // the game taken down and the title shown (Esc, a map that cannot load)
    bool pausePenaltyTaken = false;
private:
    void steer(const SnakeTraits& t, int keyCode);  // a steering key's turn and immediate step
    void immediateStep(SnakeState& s, const SnakeTraits& t);

public:
    // ==== game/core/computer_turn.cpp: the computer at snake 2's keys ====
    // After each step of snake 2 it looks at the field and presses the key it chooses,
    // through the same steering as a person's key (computer_player.h).
    ComputerPlayer computer;
    void Computer_AfterStep();
    // The pair board of a game with the computer: no pair record is kept for it, and
    // the board says who snake 2 is instead of a pair of people's record.
    void showComputerPairBoard();

    // ==== game/core: a round's start (round.cpp), its countdown (countdown.cpp), the end ====
    void StartRound();
    void Timer3_Timer();    // countdown
    void StartCountdown();  // the round's countdown from the map's time limit, or none
    void Timer2_Timer();    // the "Game Over" slide (game_over_banner.cpp)
    // Which key goes on while a round waits for one; empty while none does (halt_hint.cpp).
    std::string haltHint() const;
    bool roundLive = false;
    int32_t timeLeft = 0;
private:
    void showFigures();

public:
    // ==== the window: start-up (startup.cpp), a new screen size (screen_change.cpp), the title (title.cpp) ====
    void Form_Load();
    void Form_Resize();
private:
    void playAreaChanged() override;  // the options' whole map: laid out as for a new screen
public:
    void Form_MouseMove();
    void lbl_MouseMove(int index);
    bool titleKeyDown(int keyCode);  // the title's words from the keyboard
    // ==== game/core/game_start.cpp: the title's commands and the game start ====
    void lbl_Click(int index) override;
    void Start();               // the "开始" command: sets up a whole game from Youlong.ini
    void startGame() override;  // the same from the settings held in memory
    // A custom-map game's field and records from the selected map (loadCustomMap); a map
    // that cannot be played takes the game back to the title with a message (refuseMissingMap).
    bool loadCustomMap();
    bool refuseMissingMap(const std::string& message);
    bool inGame = false;
    bool playScreen = false;
    std::string holderName;  // also the maps' and the name box's

    // ==== the parts a game is set up from ====
    std::array<PanelLabel, kPanelCaptionCount> lblC = designPanelCaptions();  // every panel's captions
    Focus focus = Focus::Window;                                              // which box takes the keys
    Playfield playfield;    // the obstacles and the map's figures (playfield.h; game/parts/map_loading.cpp)
    Food food;              // the food's cell, placed by food.PlaceFood(foodField()) (food.h, food.cpp)
    FoodField foodField();  // what the food is placed on and with (game.cpp)
    // The level challenge: level, lives, the next-level panel (challenge.h, game/core/level_challenge.cpp);
    // how level 1 grants lives: grantLevelOneLives in game/core/end_of_life.cpp, called from EndLife.
    Challenge challenge;
    // The settings panel's map browser: File1, the preview, the chart (map_browser.h, game/parts/map_list.cpp),
    // of the maps in its mapsDir, which start-up sets.
    MapBrowser mapBrowser;
    // The options panel over the settings panel, from its "选 项" button (options_panel.h):
    // keys, and the rows of optionRows() (player_options.cpp), stored at each change.
    OptionsPanel optionsPanel;
    // The settings panel Picture1 (settings_panel.h; game/core/settings_panel_handlers.cpp):
    // cmdOK_Click stores the choices through writeGameSettings (game/records/settings_file.cpp).
    SettingsPanel settingsPanel;
    // The name boxes picShow(0), picShow(2) (name_boxes.h; game/parts/name_box_handlers.cpp;
    // what a given name stores: game/core/name_entry.cpp).
    NameBoxes nameBoxes;
    // The form on the measured screen, again at a new size at the title (form_layout.h),
    // of the pieces formPieces() hands it (game.cpp).
    FormLayout layout;
    FormPieces formPieces();
private:
    // ==== game/core/level_challenge.cpp: the next-level panel's ways out ====
    void playNextLevel(const LevelChoice& choice) override;
    void leaveForTitle() override;
    // ==== game/core/settings_panel_handlers.cpp: what the selected map shows ====
    void showSelectedMap(const MapData* selected, MapFileState read) override;

public:
    // ==== game/core/end_of_life.cpp: where a life ends (the watch calls it) ====
    // Level 1's lives, the next level, records, hero lists, game over.
    void EndLife();
    bool hasReplay = false;  // the record game's replay is kept with the record
private:
    // How the record game's replay is kept: at the life's end, and as one change with the
    // record at the name (record_replay.h, game/parts/record_replay.cpp).
    RecordReplay recordReplay;
    // ==== game/core/name_entry.cpp: what a given name stores, and the way on ====
    void soloNameGiven(const std::string& name) override;
    void pairNamesGiven(const std::string& name1, const std::string& name2) override;
    KeptRecord mapRecord();  // the loaded map's one-player record as the game holds it now

public:
    // ==== game/core/replay_launcher.cpp: the replay button's game ====
    void openReplay();  // arms the selected map's kept replay for the next game start
    // False, with the player told why, when that replay's files are missing or unreadable
    // or it was recorded on a screen of another width; else it is played as it stands.
    bool replayPlaysHere();
    void playSelectedReplay() override;  // the replay button: armed and OK pressed
private:
    // Last, though built from the constructor's argument like every part: at the top,
    // ahead of the fields the play reads, the clock benchmark ran a twentieth slower.
    Platform& platform_;
};

}  // namespace youlong
