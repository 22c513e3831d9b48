// The game's files and what it says about them: the program folder, the sounds, and the
// message boxes of a write that failed or had no map to go to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/platform/platform.h"
#include "game/records/game_settings.h"
#include "game/records/player_options.h"
#include "game/records/write_failure.h"

namespace youlong {

class GameFiles {
public:
    // The selected map is the settings' (mapFile); messages and sounds go to the platform,
    // sounds only while the options have the sound on.
    GameFiles(const GameSettings& settings, const PlayerOptions& options, Platform& platform)
        : settings_(settings), options_(options), platform_(platform) {}
    GameFiles(const GameFiles&) = delete;
    GameFiles& operator=(const GameFiles&) = delete;

    std::filesystem::path iniPath() const { return settingsFileIn(appDir); }
    // The selected map's file; empty when no map is selected or its name is no plain file name.
    std::filesystem::path mapPath() const;
    // With the sound off nothing reaches the platform: no sound is opened at all.
    void playSound(const char* name);

    // A failed write says what really failed (write_failure.h); a map that changed under
    // the game is told of once a game (newGame() starts the next).
    void reportFailedWrite(const std::string& what, WriteFailure why = WriteFailure::Refused);
    // A write to the selected map, which had blockCount obstacles when the game read it.
    void reportFailedMapWrite(const std::string& what, int32_t blockCount);
    void reportNoMap(const std::string& what);
    void newGame() { mapChangeReported_ = false; }

    std::filesystem::path appDir;     // the program folder: Maps/, Movies/, Youlong.ini; set at start-up
    std::filesystem::path soundsDir;  // the shipped sounds, apart from appDir when installed

private:
    const GameSettings& settings_;
    const PlayerOptions& options_;
    Platform& platform_;
    bool mapChangeReported_ = false;
};

}  // namespace youlong
