// Youlong.ini: the game's settings, hero lists and free-play pair record, record by record.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/records/game_settings.h"
#include "mapfile/map_file.h"
#include "mapfile/record_file.h"

namespace youlong {

// Each operation opens the file (creating it empty when missing), does its record
// accesses in order and closes it. Readers leave a value untouched when its read
// fails; writers return false when the file could not be written. A writer's records
// are one change: the file is rewritten whole beside and renamed in, so after a kill
// it holds all of them or none.
// After readAllSettings, readPanelSettings and readLevelSettings a speed of 0 becomes 80
// and a length of 0 becomes 5. A mapFile that is not a plain file name reads as empty
// with mapIndex -1 (no map selected).
// With OpenMode::ReadOnly nothing is made: a missing file reads as never written.
// Records 3, 4 and 8 are read as their types (game_settings.h); a number no choice
// stores reads as the game always took it (settings_file.cpp).
void readAllSettings(const std::filesystem::path& ini, GameSettings& s,
                     OpenMode mode = OpenMode::CreateIfMissing);                  // 1..10
void readPanelSettings(const std::filesystem::path& ini, GameSettings& s);        // 1..8, 10
bool writeGameSettings(const std::filesystem::path& ini, const GameSettings& s);  // 1..6, 8
void readLevelSettings(const std::filesystem::path& ini, GameSettings& s);        // 1..3
bool writeLevelSettings(const std::filesystem::path& ini, int32_t speedSetting, int32_t initLength,
                        SegmentShape segmentShape);                                // 1..3
void readMapIndex(const std::filesystem::path& ini, GameSettings& s);              // 5
void readPairRecord(const std::filesystem::path& ini, GameSettings& s);            // 9
bool writePairRecord(const std::filesystem::path& ini, const PairRecord& record);  // 9
// Writes record 7 (list 1) or record 10 (list 2).
bool writeHeroList(const std::filesystem::path& ini, int list, const HeroList& heroes);

}  // namespace youlong
