// The game's CPU in a one-player custom-map round on a private Xvfb, racing the record's
// ghost and not: runs of each in turn, the medians compared (target: within 10 %).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/long_record_game.h"
#include "tests/e2e/support/game_screen.h"
#include "tests/e2e/support/xvfb_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using youlong::e2e::Program;
using youlong::e2e::waitFor;
using youlong::e2e::XvfbSession;

namespace {

constexpr auto kPlay = 20s;
constexpr int kRunsEach = 3;

// The CPU time every thread of the process has had so far, in seconds (the scheduler's
// own count, in nanoseconds: a round's few tenths of a second need more than clock ticks).
double cpuSeconds(int pid) {
    double total = 0;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) total += ns;
    }
    return total / 1e9;
}

// The option as the options panel stores it, in the home's per-user store.
void chooseGhost(const fs::path& home, bool on) {
    fs::create_directories(home / ".config" / "Youlong");
    std::ofstream(home / ".config" / "Youlong" / "Youlong.conf") << "[Options]\nRaceRecord=" << (on ? 1 : 0) << "\n";
}

// The percentage of one core the game used over kPlay of a round on Long.8H, the player
// holding its course right along the start row (a key every half second, as a player
// holding course does); a negative figure when the round did not run.
double playedRound(const XvfbSession& x, const fs::path& app, const fs::path& home, bool ghost) {
    chooseGhost(home, ghost);
    Program game(x, app / "Youlong", app, {{"HOME", home.string()}, {"XDG_CONFIG_HOME", (home / ".config").string()}});
    if (!waitFor([&] { return youlong::e2e::pressTitleWord(x, 0); }, 20s, 200ms)) return -1;
    if (!waitFor([&] { return youlong::e2e::onlyCellOf(x.screenshot(), youlong::e2e::kHead).has_value(); })) return -1;
    x.key("Right");
    const double c0 = cpuSeconds(game.pid());
    const auto t0 = Clock::now();
    while (Clock::now() - t0 < kPlay) {
        std::this_thread::sleep_for(500ms);
        x.key("Right");
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = 100.0 * (cpuSeconds(game.pid()) - c0) / wall;
    const bool alive = !youlong::e2e::cellsOf(x.screenshot(), youlong::e2e::kHead).empty();
    x.key("Escape");
    x.key("Escape");
    game.waitForExit();
    return alive ? cpu : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    XvfbSession x(1024, 768);
    if (!x.ok()) {
        std::puts("no Xvfb: skipped");
        return 1;
    }
    // The record game of ten thousand steps outlasts every round measured here.
    const fs::path& record = youlong::bench::longRecordGame();
    const fs::path app = youlong::e2e::freshAppDir("bench_ghost_cpu");
    fs::copy_file(record / "Maps" / "Long.8H", app / "Maps" / "Long.8H", fs::copy_options::overwrite_existing);
    for (const char* f : {"Long.mov", "Long.fod"})
        fs::copy_file(record / "Movies" / f, app / "Movies" / f, fs::copy_options::overwrite_existing);
    fs::copy_file(record / "Youlong.ini", app / "Youlong.ini", fs::copy_options::overwrite_existing);
    const fs::path home = app / "home";

    std::vector<double> with, without;
    for (int run = 0; run < 2 * kRunsEach; ++run) {
        const bool ghost = run % 2 == 1;
        const double cpu = playedRound(x, app, home, ghost);
        if (cpu < 0) {
            std::printf("run %d (%s the ghost): the round did not run\n", run + 1, ghost ? "with" : "without");
            return 1;
        }
        (ghost ? with : without).push_back(cpu);
    }
    const double a = median(without), b = median(with);
    std::printf(
        "CPU in a one-player round at speed 100, median of %d runs of %.0f s: without the ghost %.3f %%, "
        "with it %.3f %% of one core: %+.1f %% (target within 10 %%)\n",
        kRunsEach, std::chrono::duration<double>(kPlay).count(), a, b, 100.0 * (b - a) / a);
    return b <= 1.10 * a ? 0 : 1;
}
