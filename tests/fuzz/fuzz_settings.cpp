// Fuzzes the Youlong.ini readers with arbitrary file contents, then writes back what they read.
#include <filesystem>

#include "game/records/settings_file.h"
#include "mapfile/file_name.h"
#include "tests/fuzz/fuzz_input_file.h"

using namespace youlong;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto path = fuzzing::writeInput("Youlong.ini", data, size);
    GameSettings all, panel, level, some;
    readAllSettings(path, all);
    readPanelSettings(path, panel);
    readLevelSettings(path, level);
    readMapIndex(path, some);
    readPairRecord(path, some);
    // The object some stays out of this loop: only the map index and pair record readers fill it,
    // not a full settings reader.
    for (const GameSettings* s : {&all, &panel, &level}) {
        fuzzing::check(s->speedSetting != 0 && s->initLength != 0);
        fuzzing::check(s->mapFile.empty() || isPlainFileName(s->mapFile));
    }
    // Separate readers parse the same bytes, so they must agree on damaged input too.
    fuzzing::check(all.speedSetting == panel.speedSetting && all.mapFile == panel.mapFile);
    fuzzing::check(all.pairRecord == some.pairRecord);

    // Whatever was read can be written back, and the numbers come back unchanged.
    fuzzing::check(writeGameSettings(path, all));
    // These writers update the file that writeGameSettings has just written, so the comparisons
    // below also catch one writer spoiling another's values.
    fuzzing::check(writeHeroList(path, 1, all.heroList1) && writeHeroList(path, 2, all.heroList2));
    fuzzing::check(writePairRecord(path, all.pairRecord));
    // Starts fresh, so a value lost in writing cannot be hidden by a leftover from all.
    GameSettings back;
    readAllSettings(path, back);
    fuzzing::check(back.speedSetting == all.speedSetting && back.initLength == all.initLength);
    fuzzing::check(back.gameMode == all.gameMode && back.twoPlayer == all.twoPlayer);
    // Only the levels are compared; the heroes' names may differ after the round trip without
    // failing here.
    fuzzing::check(back.heroList1.levels == all.heroList1.levels && back.heroList2.levels == all.heroList2.levels);
    fuzzing::check(back.pairRecord.pairScore == all.pairRecord.pairScore);
    std::error_code ec;
    // With the error code, a failed removal does not throw and end the run as a false finding.
    std::filesystem::remove(path, ec);
    return 0;
}
