// The values Youlong.ini holds, as the game keeps them while it runs (the file itself:
// game/records/settings_file.h).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "mapfile/map_file.h"

namespace youlong {

// The settings file in the program folder.
inline std::filesystem::path settingsFileIn(const std::filesystem::path& appDir) { return appDir / "Youlong.ini"; }

// One hero list of the level challenge (records 7 and 10): places 1 to 5.
struct HeroList {
    std::array<std::string, 5> names;  // UTF-8; two-player names are "a 和 b"
    std::array<int16_t, 5> levels{};   // above 10 marks a challenge winner ("蛇王")
    friend bool operator==(const HeroList&, const HeroList&) = default;
};

// The values Youlong.ini holds, under the names the game uses for them.
struct GameSettings {
    int32_t speedSetting = 0;  // record 1 (Long)
    int32_t initLength = 0;    // record 2 (Long)
    int16_t segmentShape = 0;  // record 3
    int16_t gameMode = 0;      // record 4
    int16_t mapIndex = 0;      // record 5
    std::string mapFile;       // record 6
    HeroList heroList1;        // record 7
    int16_t twoPlayer = 0;     // record 8
    PairRecord pairRecord;     // record 9
    HeroList heroList2;        // record 10
};

}  // namespace youlong
