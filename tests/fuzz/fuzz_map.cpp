// Fuzzes readMap and the chart's holder reader with arbitrary file contents, then the game's writers.
#include <filesystem>

#include "mapfile/map_file.h"
#include "tests/fuzz/fuzz_input_file.h"

using namespace youlong;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto path = fuzzing::writeInput("map.8H", data, size);
    MapFileState state = MapFileState::Missing;
    MapData map = readMap(path, state);
    fuzzing::check(state == MapFileState::Read || state == MapFileState::Damaged);
    // The chart's reader finds the same holder at the same count.
    MapFileState holderState = MapFileState::Missing;
    fuzzing::check(readMapHolder(path, holderState) == map.holderName && holderState == state);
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
