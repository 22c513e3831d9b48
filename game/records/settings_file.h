// Youlong.ini: the game's settings, hero lists and free-play pair record, record by record.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "mapfile/map_file.h"
#include "mapfile/record_file.h"

namespace youlong {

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

// Each operation opens the file (creating it empty when missing), does its record
// accesses in order and closes it. Readers leave a value untouched when its read
// fails; writers return false when the file could not be written. A writer's records
// are one change: the file is rewritten whole beside and renamed in, so after a kill
// it holds all of them or none.
// After readAllSettings, readPanelSettings and readLevelSettings a speed of 0 becomes 80
// and a length of 0 becomes 5. A mapFile that is not a plain file name reads as empty
// with mapIndex -1 (no map selected).
// With OpenMode::ReadOnly nothing is made: a missing file reads as never written.
void readAllSettings(const std::filesystem::path& ini, GameSettings& s,
                     OpenMode mode = OpenMode::CreateIfMissing);              // 1..10
void readPanelSettings(const std::filesystem::path& ini, GameSettings& s);  // 1..8, 10
bool writeGameSettings(const std::filesystem::path& ini, const GameSettings& s);  // 1..6, 8
void readLevelSettings(const std::filesystem::path& ini, GameSettings& s);  // 1..3
bool writeLevelSettings(const std::filesystem::path& ini, int32_t speedSetting, int32_t initLength,
                        int16_t segmentShape);                             // 1..3
void readMapIndex(const std::filesystem::path& ini, GameSettings& s);       // 5
void readPairRecord(const std::filesystem::path& ini, GameSettings& s);     // 9
bool writePairRecord(const std::filesystem::path& ini, const PairRecord& record);  // 9
// Writes record 7 (list 1) or record 10 (list 2).
bool writeHeroList(const std::filesystem::path& ini, int list, const HeroList& heroes);

} // namespace youlong
