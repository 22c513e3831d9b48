// Opening the settings panel's custom-maps box over 200 maps: the list, one preview, the chart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/core/game.h"
#include "mapfile/map_file.h"
#include "tests/support/fake_platform.h"

namespace {

namespace fs = std::filesystem;
using namespace youlong;

class FolderPlatform : public FakePlatform {
public:
    fs::path folder;
    fs::path programDir() override { return folder; }
};

// 200 maps of `obstacles` obstacles each, their holders drawn from nine names (so the
// chart leaves four names out), each with a two-player record written after it.
fs::path programFolder(int obstacles) {
    fs::path dir = fs::temp_directory_path() / ("youlong-bench-maps-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Maps");
    const char* const holders[] = {"qox", "abc", "游龙", "xyz", "Qox", "阿明", "lee", "kim", "max"};
    for (int m = 0; m < 200; ++m) {
        MapData map;
        map.startPoint = {300 * (m % 24), 300 * (m % 18)};
        for (int b = 0; b < obstacles; ++b)
            map.blockPoints.push_back({300 * ((b * 7 + m) % 24), 300 * ((b / 24) % 18)});
        map.blockCount = static_cast<int32_t>(map.blockPoints.size());
        map.holderName = holders[(m * 5 + m / 7) % 9];
        const fs::path path = dir / "Maps" / ("地图" + std::to_string(1000 + m) + ".8H");
        writeMap(path, map);
        writeMapPairRecord(path, map.blockCount, PairRecord{"a", "b", 3, 4, 3});
    }
    return dir;
}

// The model's part of opening the panel on custom maps with the chart stale:
// the chart redrawn over File2, File1 refreshed and the stored map selected and previewed.
void BM_OpenPanelOn200Maps(benchmark::State& state) {
    FolderPlatform platform;
    platform.folder = programFolder(static_cast<int>(state.range(0)));
    Game game(platform);
    game.Form_Load();
    game.settings.gameMode = GameType::CustomMap;
    game.settings.mapFile = game.mapBrowser.File1.items[150];
    for (auto _ : state) {
        game.mapBrowser.p1.Cls();
        game.mapBrowser.DrawMapChart();
        game.mapBrowser.refreshMapList();
        game.mapBrowser.selectStoredMap(game.settings.mapFile, game.settings.mapIndex);
    }
    if (game.mapBrowser.File1.items.size() != 200 || game.mapBrowser.File1.listIndex != 150 ||
        game.mapBrowser.p1.slices.size() != 5)
        state.SkipWithError("the panel did not show 200 maps");
    fs::remove_all(platform.folder);
}
BENCHMARK(BM_OpenPanelOn200Maps)->Arg(50)->Arg(431)->Unit(benchmark::kMillisecond);

}  // namespace
