// Opening the settings panel through the game window (Qt offscreen) with 200 maps in
// Maps/: the handler, the map list, the widgets brought up to date and the panel painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "game/core/game.h"
#include "game/records/settings_file.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/qt_platform.h"
#include "mapfile/map_file.h"
#include "tests/ui/offscreen_app.h"

namespace {

namespace fs = std::filesystem;
using namespace youlong;

constexpr int kMaps = 200;

// A program folder of 200 maps of 40 obstacles each, the custom-maps type stored with
// the last map chosen, so opening lists, previews and charts them all.
fs::path folderWithMaps() {
    fs::path dir = fs::temp_directory_path() / ("youlong-bench-panel-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Maps");
    for (int i = 0; i < kMaps; ++i) {
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        for (int b = 0; b < 40; ++b) m.blockPoints.push_back({(b % 24) * 300, (b / 24 + i % 10) * 300});
        m.blockCount = static_cast<int32_t>(m.blockPoints.size());
        m.highScore = i;
        m.holderName = "holder" + std::to_string(i % 7);
        char name[32];
        std::snprintf(name, sizeof name, "map%03d.8H", i);
        writeMap(dir / "Maps" / name, m);
    }
    GameSettings s;
    s.gameMode = GameType::CustomMap;
    s.mapIndex = kMaps - 1;
    s.mapFile = "map199.8H";
    writeGameSettings(dir / "Youlong.ini", s);
    return dir;
}

void BM_OpenSettingsPanelThroughTheWindow(benchmark::State& state) {
    offscreenApp();
    const fs::path dir = folderWithMaps();
    QtPlatform platform(dir, dir / "Sounds");
    Game game(platform);
    GameClock clock(game);
    GameWindow window(game, platform, clock);
    window.open();
    for (auto _ : state) {
        game.mapBrowser.chartStale = true;  // as after a map was saved: the chart is drawn again
        window.dispatch([&] { game.lbl_Click(kLblSettingsLit); });
        window.repaint();  // the panel painted, as the player sees it
        QApplication::processEvents();
        state.PauseTiming();
        window.dispatch([&] { game.settingsPanel.cmdCancel_Click(); });
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["maps"] = static_cast<double>(game.mapBrowser.File1.items.size());
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenSettingsPanelThroughTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace
