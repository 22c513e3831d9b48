// Food placement on a field with few cells left free, and on a full one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/support/free_play.h"

using namespace youlong;

// range(0): free candidate cells left, of the 23 x 17 = 391 of a 1024 x 768 screen.
static void BM_PlaceFood(benchmark::State& state) {
    const int freeCells = static_cast<int>(state.range(0));
    FakePlatform p;
    Game g(p);
    startFreePlay(g, p);
    const int cols = g.grid.cols - 1, rows = g.grid.rows - 1;
    // The snake's stacked start cell is taken already; obstacles take the rest.
    std::vector<int> cells;
    const int start = (g.grid.start1Y / g.grid.cellSize) * cols + g.grid.start1X / g.grid.cellSize;
    for (int i = 0; i < cols * rows; ++i)
        if (i != start) cells.push_back(i);
    std::shuffle(cells.begin(), cells.end(), std::mt19937(3));
    const int covered = static_cast<int>(cells.size()) - freeCells;
    for (int k = 0; k < covered; ++k) {
        g.playfield.Block.load(k + 1);
        g.playfield.Block[k + 1].left = static_cast<float>((cells[static_cast<size_t>(k)] % cols) * g.grid.cellSize);
        g.playfield.Block[k + 1].top = static_cast<float>((cells[static_cast<size_t>(k)] / cols) * g.grid.cellSize);
    }
    for (auto _ : state) {
        g.food.PlaceFood(g.foodField());
        benchmark::DoNotOptimize(g.food.x);
    }
    state.counters["parked"] = g.food.parked ? 1 : 0;
}
BENCHMARK(BM_PlaceFood)->Arg(195)->Arg(20)->Arg(4)->Arg(1)->Arg(0);
