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

// The three game types, in the order of the settings panel's options optM.
enum class GameType : int16_t {
    FreePlay = 0,   // "无拘无束": an empty field, no time limit
    CustomMap = 1,  // "自得其乐": a map made with the editor; the one-player game is recorded
    Challenge = 2,  // "过关斩将": the ten levels
};

// The segment shapes of snake 1, in the order of the panels' shape options.
enum class SegmentShape : int16_t { Square = 0, Round = 1 };

// The values Youlong.ini holds, under the names the game uses for them. The file's
// numbers become these types in settings_file.cpp and only there.
struct GameSettings {
    int32_t speedSetting = 0;                          // record 1 (Long)
    int32_t initLength = 0;                            // record 2 (Long)
    SegmentShape segmentShape = SegmentShape::Square;  // record 3
    GameType gameMode = GameType::FreePlay;            // record 4
    int16_t mapIndex = 0;                              // record 5
    std::string mapFile;                               // record 6
    HeroList heroList1;                                // record 7
    bool twoPlayer = false;                            // record 8: "启动双雄模式"
    PairRecord pairRecord;                             // record 9
    HeroList heroList2;                                // record 10
};

}  // namespace youlong
