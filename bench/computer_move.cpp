// One decision of the computer snake at its strongest: the field seen from the game's
// shapes and the move chosen, on a 24 x 18 field (1024 x 768).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "tests/support/fake_platform.h"
#include "tests/support/free_play.h"

using namespace youlong;

namespace {

void put(const Game& g, Shape& s, int col, int row) {
    s.left = static_cast<float>(col * g.grid.cellSize);
    s.top = static_cast<float>(row * g.grid.cellSize);
}

// Snake 2 with `length` elements laid from its head along the rows from `firstRow`
// down, each row walked the other way (a coil), its last elements stacked at the tail
// end when the rows run out; snake 1 short, far away in row `otherRow`.
void layOut(Game& g, int length, int firstRow, int otherRow) {
    ShapeArray& body = g.snakes[1].body;
    body.unloadAll();
    for (int i = 1; i < length; ++i) body.load(i);
    const int cols = g.grid.cols;
    const int cells = (g.grid.rows - firstRow) * cols;
    // Head, neck, then the ring from the tail end: with ring = tail the body reads
    // tail, tail - 1, .., 2 behind the neck, so element order follows the coil.
    auto cellAt = [&](int n, int& col, int& row) {
        n = std::min(n, cells - 1);
        row = firstRow + n / cols;
        col = (row - firstRow) % 2 == 0 ? n % cols : cols - 1 - n % cols;
    };
    int col = 0, row = 0;
    for (int n = 0; n < length; ++n) {
        const int i = n == 0 ? 0 : n == 1 ? 1 : length - 1 - (n - 2) + 1;
        cellAt(n, col, row);
        put(g, body[std::min(i, length - 1)], col, row);
    }
    g.snakes[1].ring = length - 1;
    g.snakes[1].dir = kKeyA;
    g.snakes[1].armed = true;
    for (int i = 0; i <= g.snakes[0].body.ubound(); ++i) put(g, g.snakes[0].body[i], 3, otherRow);
    g.snakes[0].dir = kKeyRight;
}

double noDraw() { return 0.5; }

}  // namespace

// range(0): obstacles; range(1): snake 2's length; range(2): 1 with food to head for.
// 400 obstacles on the 168 cells of the top seven rows (many stacked, as a map may
// stack them), the snake coiled under them; with 0 obstacles the field is open and
// every search runs over it whole.
static void BM_ComputerDecision(benchmark::State& state) {
    const int obstacles = static_cast<int>(state.range(0));
    const int length = static_cast<int>(state.range(1));
    const bool food = state.range(2) != 0;
    FakePlatform p;
    Game g(p);
    startFreePlay(g, p, {.length = 5, .twoPlayer = true});
    g.computer.on = true;
    g.computer.strength = Strength::Master;
    const int firstRow = obstacles > 0 ? 8 : 2;
    for (int i = 1; i < obstacles; ++i) {
        g.playfield.Block.load(i);
        put(g, g.playfield.Block[i], i % 24, i % 7);
    }
    if (obstacles > 0) put(g, g.playfield.Block[0], 0, 0);
    layOut(g, length, firstRow, firstRow - 1);
    if (food) put(g, g.imgFood, 22, firstRow - 1);
    g.food.parked = !food;  // no food: every search runs to its end
    const FieldShapes field{g.grid, g.snakes, g.playfield.Block, g.imgFood, g.food.parked};
    int key = 0;
    for (auto _ : state) {
        key = g.computer.keyAfterStep(field, 1, noDraw);
        benchmark::DoNotOptimize(key);
    }
    state.counters["key"] = key;
}
BENCHMARK(BM_ComputerDecision)
    ->Args({400, 400, 1})
    ->Args({400, 400, 0})
    ->Args({0, 400, 0})
    ->Args({0, 50, 1})
    ->Unit(benchmark::kMicrosecond);

// The part of a decision that reads the shapes: the 400 obstacles and the 405 snake
// elements of the first case above seen as cells.
static void BM_ComputerSees(benchmark::State& state) {
    FakePlatform p;
    Game g(p);
    startFreePlay(g, p, {.length = 5, .twoPlayer = true});
    for (int i = 1; i < 400; ++i) {
        g.playfield.Block.load(i);
        put(g, g.playfield.Block[i], i % 24, i % 7);
    }
    layOut(g, 400, 8, 7);
    const FieldShapes field{g.grid, g.snakes, g.playfield.Block, g.imgFood, g.food.parked};
    Situation s;
    for (auto _ : state) {
        ComputerPlayer::see(field, 1, s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ComputerSees)->Unit(benchmark::kMicrosecond);

namespace {

// Two minutes of a seeded two-player game at speed 100 (60 ms a step), player one
// steered by a fixed script (a turn every 0.7 s, Enter after a crash), snake 2 by the
// computer at its strongest: the model's whole cost of such play, the computer's
// searches included, to set against what the window spends on two minutes of play.
int playTwoMinutes() {
    FakePlatform p(9);
    Game g(p);
    startFreePlay(g, p, {.speed = 100, .length = 5, .twoPlayer = true});
    g.computer.on = true;
    g.computer.strength = Strength::Master;
    const int arrows[] = {kKeyRight, kKeyDown, kKeyLeft, kKeyDown, kKeyRight, kKeyUp};
    int turn = 0;
    int64_t nextTurn = 0;
    while (g.clock.now() < 120000) {
        if (g.clock.now() >= nextTurn) {
            g.clock.handleEvent([&] { g.Form_KeyDown(g.roundLive ? arrows[turn++ % 6] : kKeyEnter); });
            nextTurn = g.clock.now() + 700;
        }
        const int64_t due = g.clock.nextDue();
        g.clock.advanceTo(due < 0 ? nextTurn : std::min(due, nextTurn));
    }
    return g.snakes[1].score;
}

}  // namespace

static void BM_TwoMinutesOfPlayWithTheComputer(benchmark::State& state) {
    int score = 0;
    for (auto _ : state) score = playTwoMinutes();
    state.counters["score2"] = score;
}
BENCHMARK(BM_TwoMinutesOfPlayWithTheComputer)->Unit(benchmark::kMillisecond);

namespace {

// A clock with the game's six timers, only the fourth running, every 60 ms as snake 2's
// step does; with `post`, each of its ticks posts an event, as the step does while the
// computer plays snake 2. The handlers do nothing else.
class PostingSteps : public TimerHandlers {
public:
    Scheduler* clock = nullptr;
    bool post = false;
    int64_t looks = 0;
    void tick(int) override {
        if (post) clock->post();
    }
    void postedEvent() override { benchmark::DoNotOptimize(++looks); }
};

}  // namespace

// The posted event's own cost: a step of the clock with it (range(0) 1) and without.
static void BM_ClockStepWithThePostedEvent(benchmark::State& state) {
    FakePlatform p(1);
    PostingSteps handlers;
    Scheduler clock(p, handlers);
    std::vector<GameTimer> timers(Scheduler::kTimerCount, GameTimer(clock.timeSource(), 60));
    for (int n = 1; n <= Scheduler::kTimerCount; ++n) clock.attach(n, timers[static_cast<size_t>(n - 1)], -1);
    timers[3].setEnabled(true);
    handlers.clock = &clock;
    handlers.post = state.range(0) == 1;
    int64_t t = 0;
    for (auto _ : state) clock.advanceTo(t += 60);
    state.counters["looks"] = static_cast<double>(handlers.looks);
}
BENCHMARK(BM_ClockStepWithThePostedEvent)->Arg(0)->Arg(1);
