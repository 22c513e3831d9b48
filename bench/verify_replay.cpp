// Checking a kept replay of a 10,000-step record game, in the model and as the real command line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/long_record_game.h"
#include "game/core/replay_check.h"

extern char** environ;

using namespace youlong;
using namespace youlong::bench;
namespace fs = std::filesystem;

namespace {

void BM_CheckKeptReplay(benchmark::State& state) {
    const fs::path& app = longRecordGame();
    ReplayCheck check;
    for (auto _ : state) {
        FakePlatform p;
        check = checkKeptReplay(p, app, "Long.8H");
        benchmark::DoNotOptimize(check.endStep);
    }
    if (check.status != ReplayCheck::Match || check.endStep < kSteps - 10)
        state.SkipWithError(("the replay does not repeat the record game: " + describe(check)).c_str());
    state.counters["steps"] = check.endStep;
}
BENCHMARK(BM_CheckKeptReplay)->Unit(benchmark::kMillisecond);

// The whole command, program start included: Youlong --verify-replay Maps/Long.8H.
void BM_VerifyReplayCommand(benchmark::State& state) {
    const fs::path& app = longRecordGame();
    const std::string map = (app / "Maps" / "Long.8H").string();
    for (auto _ : state) {
        if (runQuietly({"--verify-replay", map, "--screen", "1024x768"}) != 0) {
            state.SkipWithError("Youlong --verify-replay did not report a match");
            break;
        }
    }
}
BENCHMARK(BM_VerifyReplayCommand)->Unit(benchmark::kMillisecond);

}  // namespace
