// A long game driven through the model's clock: steps a second through advanceTo.
#include <benchmark/benchmark.h>

#include "tests/support/fake_platform.h"
#include "tests/support/free_play.h"

using namespace youlong;

static void BM_HundredThousandSteps(benchmark::State& state) {
    constexpr int kSteps = 100000;
    for (auto _ : state) {
        state.PauseTiming();
        FakePlatform p;
        Game g(p);
        startFreePlay(g, p, {.speed = 100, .twoPlayer = state.range(0) == 2});
        // Steered without a key, so no watch ends the game: the snakes wrap, eat and grow.
        g.snakes[0].wantDir = kKeyRight;
        g.snakes[1].wantDir = kKeyS;
        g.snakes[1].stepTimer.setEnabled(true);
        const int64_t end = g.clock.now() + int64_t{kSteps} * g.snakes[0].stepTimer.interval();
        state.ResumeTiming();
        g.clock.advanceTo(end);
        benchmark::DoNotOptimize(g.recorder.tick());
        if (g.recorder.tick() != kSteps) state.SkipWithError("not every step ran");
    }
    state.counters["steps/s"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HundredThousandSteps)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
