// Writing the kept replay of a 10,000-step record game as an animated GIF: time and size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <filesystem>
#include <string>

#include "bench/long_record_game.h"
#include "game/ui/font_map.h"
#include "game/ui/replay_export.h"

extern char** environ;

using namespace youlong;
using namespace youlong::bench;
namespace fs = std::filesystem;

namespace {

QGuiApplication& offscreen() {
    static int argc = 1;
    static char name[] = "bench_export_replay";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QGuiApplication(argc, argv);
        installFontSubstitutions();
        return a;
    }();
    return *app;
}

// The whole export as the command runs it, program start aside: the screen found,
// the replay played and drawn, the GIF encoded and written. Scale 0 is the default.
void BM_ExportReplay(benchmark::State& state) {
    offscreen();
    ReplayExportRequest request;
    request.appDir = longRecordGame();
    request.mapFile = "Long.8H";
    request.target = request.appDir / "Long.gif";
    request.scale = static_cast<double>(state.range(0)) / 1000.0;
    ReplayExport result;
    for (auto _ : state) {
        result = exportReplay(request);
        if (!result.written) {
            state.SkipWithError(("no picture: " + result.problem).c_str());
            break;
        }
    }
    state.counters["frames"] = result.frames;
    state.counters["width"] = result.picture.width();
    state.counters["MB"] = static_cast<double>(result.bytes) / 1e6;
}
BENCHMARK(BM_ExportReplay)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole command as a player runs it, program start included:
// Youlong --export-replay Maps/Long.8H Long.gif.
void BM_ExportReplayCommand(benchmark::State& state) {
    const fs::path& app = longRecordGame();
    const std::string map = (app / "Maps" / "Long.8H").string(), out = (app / "Command.gif").string();
    for (auto _ : state) {
        if (runQuietly({"--export-replay", map, out}) != 0) {
            state.SkipWithError("Youlong --export-replay wrote no picture");
            break;
        }
    }
    std::error_code ec;
    state.counters["MB"] = static_cast<double>(fs::file_size(out, ec)) / 1e6;
}
BENCHMARK(BM_ExportReplayCommand)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
