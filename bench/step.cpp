// One snake step and its collision watch pass, with a long snake among many obstacles.
#include <benchmark/benchmark.h>

#include "tests/support/fake_platform.h"
#include "tests/support/free_play.h"

using namespace youlong;

static void BM_StepWithWatch(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const int obstacles = static_cast<int>(state.range(1));
    FakePlatform p;
    Game g(p);
    startFreePlay(g, p, {.length = length});
    const float cs = static_cast<float>(g.grid.cellSize);
    // Obstacles spread over the field but off the snake's row.
    for (int i = 1; i < obstacles; ++i) {
        g.playfield.Block.load(i);
        g.playfield.Block[i].left = static_cast<float>(i % 24) * cs;
        g.playfield.Block[i].top = static_cast<float>(i % 7) * cs;
    }
    // The body waits far off the field.
    for (int i = 1; i <= g.snakes[0].body.ubound(); ++i) g.snakes[0].body[i].left = -100 * cs;
    g.imgFood.left = g.imgFood.top = -200 * cs;
    g.snakes[0].wantDir = kKeyRight;
    g.snakes[0].armed = true;
    for (auto _ : state) {
        g.Timer1_Timer();
        // The element the step brought behind the neck goes back off the field, so the
        // head never meets its own body and every pass is a full pass that finds nothing
        // (a crash would measure the end of a life instead).
        g.snakes[0].body[g.snakes[0].ring].left = -100 * cs;
    }
    if (g.crashed) state.SkipWithError("the snake crashed: the pass measured is not a plain one");
    state.counters["elements"] = static_cast<double>(g.snakes[0].body.ubound() + 1 + g.playfield.Block.ubound() + 1);
}
BENCHMARK(BM_StepWithWatch)->Args({400, 400})->Args({50, 0});
