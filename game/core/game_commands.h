// What the parts ask of the game, carried out on it: one adapter a part, defined in the file of its rule.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"
#include "game/core/challenge.h"
#include "game/core/settings_panel.h"
#include "game/parts/map_browser.h"
#include "game/parts/name_boxes.h"
#include "game/parts/playfield.h"
#include "game/parts/record_replay.h"
#include "game/parts/recorder.h"
#include "game/parts/scheduler.h"
#include "mapfile/map_file.h"
#include "mapfile/replay_keeping.h"

namespace youlong {

class Game;

// Each adapter holds the game it belongs to and is a friend of it: a part sees only its
// commands, and the game's members stay as private as they were.

// What a tick of Timer1 .. Timer6 runs, by the one table of them (game/core/timers.cpp).
class TimerTicks final : public TimerCommands {
public:
    explicit TimerTicks(Game& game);  // attaches the game's timers to its clock
    void tick(int number) override;
    void postedEvent() override;  // the computer's look after its snake's step
private:
    Game& g_;
};

// The pauses and the time-up a replay meets (game/core/replay_events.cpp).
class ReplayEvents final : public ReplayEventCommands {
public:
    explicit ReplayEvents(Game& game) : g_(game) {}
    void payPausePoint() override;
    void timeUp() override;
private:
    Game& g_;
};

// What the map loading asks of the game (game/core/game_start.cpp).
class FieldCommands final : public PlayfieldCommands {
public:
    explicit FieldCommands(Game& game) : g_(game) {}
    void returnToTitle() override;
    void scoreToBeat(int16_t score) override;
    void startCountdown() override;
    void showMapRecords(const MapData& map) override;
    void startMapGame() override;
private:
    Game& g_;
};

// What the challenge asks of the game (game/core/level_challenge.cpp).
class LevelCommands final : public ChallengeCommands {
public:
    explicit LevelCommands(Game& game) : g_(game) {}
    void haltRound(bool bothSnakes) override;
    void playLevel() override;
    void leaveForTitle() override;
private:
    Game& g_;
};

// What a selected map shows and the double click (game/core/settings_panel_handlers.cpp).
class BrowserCommands final : public MapBrowserCommands {
public:
    explicit BrowserCommands(Game& game) : g_(game) {}
    void mapSelected(const MapData& map) override;
    void mapUnusable(MapFileState state) override;
    void noMapSelected() override;
    void mapChosen() override;
private:
    Game& g_;
};

// What a given name stores, and the way on (game/core/name_entry.cpp).
class NameCommands final : public NameBoxCommands {
public:
    explicit NameCommands(Game& game) : g_(game) {}
    void soloNameGiven(const std::string& name) override;
    void pairNamesGiven(const std::string& name1, const std::string& name2) override;
    void giveKeysTo(Focus box) override;
private:
    Game& g_;
};

// The map's record for keeping a record game's replay (game/core/name_entry.cpp).
class RecordKeeping final : public RecordReplayCommands {
public:
    explicit RecordKeeping(Game& game) : g_(game) {}
    KeptRecord mapRecord() const override;
private:
    Game& g_;
};

// What the settings panel asks of the game (game/core/settings_panel_handlers.cpp,
// replay_launcher.cpp).
class PanelCommands final : public SettingsPanelCommands {
public:
    explicit PanelCommands(Game& game) : g_(game) {}
    void panelHasKeys(bool has) override;
    void startStored() override;
    void startAsChosen() override;
    void playSelectedReplay() override;
    void openOptions() override;
private:
    Game& g_;
};

}  // namespace youlong
