// The game's files and what it says about them: the program folder, the sounds, and the
// message boxes of a write that failed or had no map to go to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/platform/platform.h"
#include "game/records/game_settings.h"
#include "game/records/write_failure.h"

namespace youlong {

class GameFiles {
public:
    // Messages and sounds go to the platform.
    explicit GameFiles(Platform& platform) : platform_(platform) {}
    GameFiles(const GameFiles&) = delete;
    GameFiles& operator=(const GameFiles&) = delete;

    std::filesystem::path iniPath() const { return settingsFileIn(appDir); }
    // The file of the selected map `mapFile` (the settings'); empty when no map is
    // selected or its name is no plain file name.
    std::filesystem::path mapPath(const std::string& mapFile) const;
    // With the sound off (the player's option) nothing reaches the platform: no sound is
    // opened at all.
    void playSound(const char* name, bool soundOn);

    // A failed write says what really failed (write_failure.h); a map that changed under
    // the game is told of once a game (newGame() starts the next).
    void reportFailedWrite(const std::string& what, WriteFailure why = WriteFailure::Refused);
    // A write to the selected map `mapFile`, which had blockCount obstacles when the game read it.
    void reportFailedMapWrite(const std::string& what, const std::string& mapFile, int32_t blockCount);
    void reportNoMap(const std::string& what);
    void newGame() { mapChangeReported_ = false; }

    std::filesystem::path appDir;     // the program folder: Maps/, Movies/, Youlong.ini; set at start-up
    std::filesystem::path soundsDir;  // the shipped sounds, apart from appDir when installed

private:
    Platform& platform_;
    bool mapChangeReported_ = false;
};

}  // namespace youlong
