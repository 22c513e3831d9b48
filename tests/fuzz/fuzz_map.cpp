// Fuzzes readMap with arbitrary file contents, then the game's writers on the same file.
#include <filesystem>

#include "mapfile/map_file.h"
#include "tests/fuzz/fuzz_input_file.h"

using namespace youlong;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto path = fuzzing::writeInput("map.8H", data, size);
    MapData map = readMap(path);
    fuzzing::check(map.blockCount >= 0);
    fuzzing::check(static_cast<size_t>(map.blockCount) == map.blockPoints.size());
    fuzzing::check(map.blockPoints.size() * 128 <= size + 127);

    // Writers with the count just read: they either refuse or leave the obstacles as read.
    bool wrote = writeReplayLength(path, map.blockCount, 8);
    wrote &= writeSoloRecord(path, map.blockCount, clampScore(map.highScore), map.holderName);
    wrote &= writeMapPairRecord(path, map.blockCount, map.pairRecord);
    if (wrote) {
        MapData after = readMap(path);
        fuzzing::check(after.blockPoints == map.blockPoints);
        fuzzing::check(after.hasReplay == 1 && after.replayLength == 8);
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return 0;
}
