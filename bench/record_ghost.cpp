// The record's ghost racing a player on a 10,000-step record game: its step, and its set-up at a round's start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/long_record_game.h"
#include "game/core/record_ghost.h"

using namespace youlong;
using namespace youlong::bench;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// A player's round on Long.8H: the player runs right along the start row for as long as
// the record game lasts. Only the ghost's looks are timed, one after each of the
// player's steps; the player's own steps are not. Target: under 5 us a step.
void BM_GhostStep(benchmark::State& state) {
    const fs::path& app = longRecordGame();
    int64_t steps = 0;
    double seconds = 0;
    for (auto _ : state) {
        FolderPlatform p(app);
        Game g(p);
        g.Form_Load();
        g.lbl_Click(kLblStartLit);
        RecordGhost ghost;
        ghost.follow(g, true);  // the round's set-up: BM_GhostRoundStart
        if (!ghost.onField()) {
            state.SkipWithError(("no ghost: " + ghost.caption()).c_str());
            return;
        }
        g.clock.handleEvent([&] { g.Form_KeyDown(kKeyRight); });
        double race = 0;
        while (!ghost.ended() && g.roundLive) {
            const auto t0 = Clock::now();
            ghost.follow(g, true);
            race += std::chrono::duration<double>(Clock::now() - t0).count();
            ++steps;
            g.clock.advanceTo(g.snakes[0].stepTimer.due());
        }
        if (!ghost.ended()) state.SkipWithError("the player's life ended before the record game's");
        seconds += race;
        state.SetIterationTime(race);
    }
    state.counters["ghost steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    state.counters["us/step"] = steps > 0 ? seconds * 1e6 / static_cast<double>(steps) : 0;
}
BENCHMARK(BM_GhostStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first look at a round: the kept replay checked whole, then its game set up to the
// record game's first key.
void BM_GhostRoundStart(benchmark::State& state) {
    const fs::path& app = longRecordGame();
    FolderPlatform p(app);
    Game g(p);
    g.Form_Load();
    g.lbl_Click(kLblStartLit);
    for (auto _ : state) {
        RecordGhost ghost;
        ghost.follow(g, true);
        if (!ghost.onField()) state.SkipWithError("no ghost");
        benchmark::DoNotOptimize(ghost.recordTick());
    }
}
BENCHMARK(BM_GhostRoundStart)->Unit(benchmark::kMillisecond);

}  // namespace
