// Fuzzes the kept replay files as the headless check and the replay button read them, and plays both.
//
// Input: two bytes (little-endian) giving the direction file's length, the direction
// file, then the food file. The map is a fixed one that claims a replay of score 5.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/game.h"
#include "game/core/replay_check.h"
#include "game/platform/headless_platform.h"
#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "tests/fuzz/fuzz_input_file.h"

using namespace youlong;
namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 15360, kHeight = 11520;  // 1024 x 768, the fixtures' screen

const fs::path& programFolder() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / ("youlong-fuzz-replay-" + std::to_string(::getpid()));
        fs::create_directories(d / "Maps");
        fs::create_directories(d / "Movies");
        MapData map;
        map.startPoint = {11 * 300, 8 * 300};
        map.blockPoints = {{23 * 300, 17 * 300}, {0, 0}};
        map.blockCount = 2;
        map.holderName = "qox";
        writeMap(d / "Maps" / "F.8H", map);
        writeSoloRecord(d / "Maps" / "F.8H", 2, 5, "abc", 1, 5);
        return d;
    }();
    return dir;
}

void writeFile(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

ReplayCheck::Cell headCell(const Game& g) {
    const double cs = g.grid.cellSize;
    return {static_cast<int>(std::lround(g.snakes[0].body[0].left / cs)),
            static_cast<int>(std::lround(g.snakes[0].body[0].top / cs))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const fs::path& dir = programFolder();
    size_t movSize = data[0] | (size_t{data[1]} << 8);
    data += 2;
    size -= 2;
    movSize = std::min(movSize, size);
    writeFile(dir / "Movies" / "F.mov", data, movSize);
    writeFile(dir / "Movies" / "F.fod", data + movSize, size - movSize);

    HeadlessPlatform platform(kWidth, kHeight, dir);
    const ReplayCheck check = checkKeptReplay(platform, dir, "F.8H", true);
    fuzzing::check(check.status == ReplayCheck::NoReplay ? !check.problem.empty() : check.problem.empty());
    fuzzing::check(check.status != ReplayCheck::Match || (check.ended && check.score == check.recordScore));
    fuzzing::check(check.endStep >= 0 && check.heads.size() <= static_cast<size_t>(check.endStep));
    if (check.status == ReplayCheck::NoReplay) return 0;

    // The replay button plays the same files through the replay files on disk: the same
    // head, step after step, as the check saw.
    Game g(platform);
    g.files.appDir = dir;
    g.layout.measureScreen(g.formPieces());
    readAllSettings(dir / "Youlong.ini", g.settings, OpenMode::ReadOnly);
    g.settings.gameMode = GameType::CustomMap;
    g.settings.twoPlayer = false;
    g.settings.mapFile = "F.8H";
    g.recorder.attach(&g.replayFiles);
    g.openReplay();
    g.startGame();
    size_t step = 0;
    int lastTick = 0;
    while (g.roundLive && step < check.heads.size()) {
        const int64_t due = g.clock.nextDue();
        if (due < 0) break;
        g.clock.advanceTo(due);
        if (g.recorder.tick() == lastTick) continue;
        lastTick = g.recorder.tick();
        fuzzing::check(headCell(g) == check.heads[step]);
        ++step;
    }
    fuzzing::check(step == check.heads.size());
    fuzzing::check(g.snakes[0].tail >= 0 && g.snakes[0].score == check.score);
    g.replayFiles.closePlayed();
    return 0;
}
