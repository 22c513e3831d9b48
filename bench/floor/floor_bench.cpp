// The game against the floor (bench/floor/floor_window.cpp), side by side in one run:
// each on its own private Xvfb at 1024 x 768 and pinned to its own core (taskset), the
// two swapping cores every round. Each round times both start-ups (spawn to the first
// painted title pixel on the screen, read by polling that pixel), then plays both at once:
// the game a two-player round at speed 100 (60 ms a step), the floor its two snakes at the
// same interval, both sent the same keys. Prints the medians and the ratios game/floor
// for CPU, wakeups per step over all threads, peak resident memory and start-up, with the
// load average; exits 1 when a ratio is over its target or a figure is not valid.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/records/settings_file.h"
#include "tests/e2e/support/game_screen.h"
#include "tests/e2e/support/xvfb_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using youlong::e2e::Program;
using youlong::e2e::waitFor;
using youlong::e2e::XvfbSession;

namespace {

constexpr double kStepSeconds = 0.060;

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// What the scheduler has counted for every thread of a process so far.
struct Counts {
    double cpu = 0;                          // seconds on a core
    double wakeups = 0;                      // voluntary and involuntary context switches
    std::map<std::string, double> byThread;  // wakeups by thread name
};

Counts countsOf(int pid) {
    Counts c;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream sched(task.path() / "schedstat");
        double ns = 0;
        if (sched >> ns) c.cpu += ns / 1e9;
        std::ifstream status(task.path() / "status");
        std::string name;
        double switches = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("Name:", 0) == 0) name = line.substr(line.find_first_not_of(" \t", 5));
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                switches += std::stod(line.substr(line.find(':') + 1));
        }
        c.wakeups += switches;
        c.byThread[name] += switches;
    }
    return c;
}

double peakKb(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    return -1;
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a + " " + b + " " + c;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::optional<QPoint> firstPixel(const QImage& shot, unsigned colour, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFFu) == colour) return QPoint(x, y);
    return std::nullopt;
}

// The two cores the programs run on: FLOOR_CORES="a,b", or the last two this process may use.
std::pair<int, int> chooseCores() {
    if (const char* v = std::getenv("FLOOR_CORES"); v && *v) {
        int a = -1, b = -1;
        if (std::sscanf(v, "%d,%d", &a, &b) == 2) return {a, b};
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    std::vector<int> mine;
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &set)) mine.push_back(i);
    if (mine.size() < 2) return {mine.empty() ? 0 : mine[0], mine.empty() ? 0 : mine[0]};
    return {mine[mine.size() - 1], mine[mine.size() - 2]};
}

// One of the two programs: its screen, where it lives and how it is started.
struct Contender {
    const char* name;
    XvfbSession& x;
    fs::path exe;
    fs::path dir;
    std::map<std::string, std::string> env;
    std::vector<std::string> args;
    QPoint probe;  // a pixel of the green title word

    std::unique_ptr<Program> start(int core) const {
        std::vector<std::string> line{"-c", std::to_string(core), exe.string()};
        line.insert(line.end(), args.begin(), args.end());
        return std::make_unique<Program>(x, "taskset", dir, env, line);
    }
    // Milliseconds from the spawn to the probe pixel painted; negative when it never was.
    double startUp(int core) const {
        const auto t0 = Clock::now();
        auto p = start(core);
        if (!waitFor([&] { return x.pixel(probe.x(), probe.y()) == youlong::e2e::kHead; }, 10s, 1ms)) return -1;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        p->kill();
        waitFor([&] { return x.pixel(probe.x(), probe.y()) != youlong::e2e::kHead; }, 5s, 5ms);
        return ms;
    }
};

bool findProbe(Contender& c, int core) {
    auto p = c.start(core);
    std::optional<QPoint> at;
    const bool found = waitFor(
        [&] { return (at = firstPixel(c.x.screenshot(), youlong::e2e::kHead, QRect(0, 0, 1024, 250))).has_value(); });
    if (!found) return false;
    // A moment for the rest of the title: the probe is a pixel of the whole first frame.
    std::this_thread::sleep_for(500ms);
    const QImage title = c.x.screenshot();
    at = firstPixel(title, youlong::e2e::kHead, QRect(0, 0, 1024, 250));
    c.probe = *at;
    if (const char* shots = std::getenv("FLOOR_SHOTS"); shots && *shots)
        title.save(QString::fromStdString((fs::path(shots) / (std::string(c.name) + "-title.png")).string()));
    p->kill();
    return true;
}

struct Figures {
    std::vector<double> cpu, wakeups, peakMb, startMs;
};

void print(const char* what, double game, double floor, double target, const char* unit, bool& over) {
    const double ratio = floor > 0 ? game / floor : 0;
    const bool miss = ratio > target;
    over = over || miss;
    std::printf("  %-28s game %9.3f  floor %9.3f %-6s ratio %5.2fx (target %.2fx)%s\n", what, game, floor, unit, ratio,
                target, miss ? "  OVER" : "");
}

}  // namespace

int main() {
    const int rounds = envInt("FLOOR_ROUNDS", 4);
    const auto play = std::chrono::seconds(envInt("FLOOR_SECONDS", 20));
    const int startsEach = 3;
    XvfbSession gameX(1024, 768), floorX(1024, 768);
    if (!gameX.ok() || !floorX.ok()) {
        std::puts("no Xvfb: skipped");
        return 1;
    }
    const auto [coreA, coreB] = chooseCores();
    const fs::path app = youlong::e2e::freshAppDir("bench_floor");
    youlong::GameSettings settings;
    settings.speedSetting = 100;
    settings.initLength = 5;
    settings.twoPlayer = true;
    youlong::writeGameSettings(app / "Youlong.ini", settings);
    const std::map<std::string, std::string> env{{"HOME", (app / "home").string()},
                                                 {"XDG_CONFIG_HOME", (app / "home" / ".config").string()}};
    Contender game{"game", gameX, app / "Youlong", app, env, {}, {}};
    Contender floor{"floor", floorX, fs::path(YOULONG_FLOOR_EXE), app, env, {}, {}};
    // The floor's title with the captions' halos too, drawn as the game draws them: timed
    // beside the others, to say how much of the game's start-up they are.
    Contender haloed{"floor-halos", floorX, fs::path(YOULONG_FLOOR_EXE), app, env, {"--halos"}, {}};
    if (!findProbe(game, coreA) || !findProbe(floor, coreB) || !findProbe(haloed, coreB)) {
        std::puts("a title never showed");
        return 1;
    }
    std::printf("game/floor side by side: %d rounds of %lld s, cores %d and %d (swapped each round), load %s\n", rounds,
                static_cast<long long>(play.count()), coreA, coreB, loadAverage().c_str());

    Figures g, f;
    std::vector<double> haloedStartMs;
    std::map<std::string, double> gameThreads, floorThreads;
    double gameThreadSeconds = 0;
    for (int round = 0; round < rounds; ++round) {
        const int gameCore = round % 2 ? coreB : coreA, floorCore = round % 2 ? coreA : coreB;
        for (int i = 0; i < startsEach; ++i) {
            const double a = floor.startUp(floorCore), b = game.startUp(gameCore), c = haloed.startUp(floorCore);
            if (a < 0 || b < 0 || c < 0) {
                std::printf("round %d: a title never showed\n", round + 1);
                return 1;
            }
            f.startMs.push_back(a);
            g.startMs.push_back(b);
            haloedStartMs.push_back(c);
        }

        auto gp = game.start(gameCore);
        auto fp = floor.start(floorCore);
        if (!waitFor([&] { return youlong::e2e::pressTitleWord(gameX, 0); }, 20s, 200ms) ||
            !waitFor([&] { return !youlong::e2e::cellsOf(gameX.screenshot(), youlong::e2e::kHead).empty(); })) {
            std::printf("round %d: no game started\n", round + 1);
            return 1;
        }
        floorX.click(512, 384);
        if (!waitFor([&] { return !youlong::e2e::cellsOf(floorX.screenshot(), youlong::e2e::kHead).empty(); })) {
            std::printf("round %d: the floor did not start\n", round + 1);
            return 1;
        }
        // Parallel lines never meet: both right on different rows, both down otherwise.
        const auto second = youlong::e2e::cellsOf(gameX.screenshot(), youlong::e2e::kHead2);
        const bool sameRow = second.empty() || second.front().row == 8;
        const std::string one = sameRow ? "Down" : "Right", two = sameRow ? "s" : "d";
        auto keys = [&] {
            for (XvfbSession* x : {&gameX, &floorX}) x->keys({one, two});
        };
        keys();
        std::this_thread::sleep_for(300ms);  // the keys' own wakeups over before the count begins
        const Counts g0 = countsOf(gp->pid()), f0 = countsOf(fp->pid());
        const auto t0 = Clock::now();
        std::this_thread::sleep_for(play);
        const Counts g1 = countsOf(gp->pid()), f1 = countsOf(fp->pid());
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        const double steps = wall / kStepSeconds;
        const auto before = youlong::e2e::cellsOf(gameX.screenshot(), youlong::e2e::kHead);
        std::this_thread::sleep_for(200ms);
        const auto after = youlong::e2e::cellsOf(gameX.screenshot(), youlong::e2e::kHead);
        if (before.empty() || after.empty() || before == after) {
            std::printf("round %d: the game ended early: figures not valid\n", round + 1);
            return 1;
        }
        if (const char* shots = std::getenv("FLOOR_SHOTS"); shots && *shots && round == 0) {
            gameX.screenshot().save(QString::fromStdString((fs::path(shots) / "game.png").string()));
            floorX.screenshot().save(QString::fromStdString((fs::path(shots) / "floor.png").string()));
        }
        g.cpu.push_back(100.0 * (g1.cpu - g0.cpu) / wall);
        f.cpu.push_back(100.0 * (f1.cpu - f0.cpu) / wall);
        g.wakeups.push_back((g1.wakeups - g0.wakeups) / steps);
        f.wakeups.push_back((f1.wakeups - f0.wakeups) / steps);
        g.peakMb.push_back(peakKb(gp->pid()) / 1024.0);
        f.peakMb.push_back(peakKb(fp->pid()) / 1024.0);
        for (const auto& [name, n] : g1.byThread)
            gameThreads[name] += n - (g0.byThread.count(name) ? g0.byThread.at(name) : 0);
        for (const auto& [name, n] : f1.byThread)
            floorThreads[name] += n - (f0.byThread.count(name) ? f0.byThread.at(name) : 0);
        gameThreadSeconds += wall;
        std::printf(
            "round %d: CPU %% game %.3f floor %.3f, wakeups/step game %.2f floor %.2f, peak MB game %.1f floor %.1f\n",
            round + 1, g.cpu.back(), f.cpu.back(), g.wakeups.back(), f.wakeups.back(), g.peakMb.back(),
            f.peakMb.back());
        std::fflush(stdout);
        gp->kill();
        fp->kill();
    }

    std::printf("medians over %d rounds (start-up over %d starts each), load %s:\n", rounds, rounds * startsEach,
                loadAverage().c_str());
    bool over = false;
    print("CPU, % of one core", median(g.cpu), median(f.cpu), 1.10, "%", over);
    // The floor wakes once a step (and for the keys both are sent): the game may not wake
    // more, within the few hundredths the count varies by from round to round.
    print("wakeups per step, all threads", median(g.wakeups), median(f.wakeups), 1.05, "", over);
    print("peak resident memory", median(g.peakMb), median(f.peakMb), 1.40, "MB", over);
    print("spawn to the painted title", median(g.startMs), median(f.startMs), 1.40, "ms", over);
    std::printf("  (against the floor drawing the captions' halos too: floor %.3f ms, ratio %.2fx)\n",
                median(haloedStartMs), median(g.startMs) / median(haloedStartMs));
    for (const auto& [who, threads] : {std::pair{"game", &gameThreads}, std::pair{"floor", &floorThreads}}) {
        std::printf("  the %s's wakeups per step by thread:", who);
        for (const auto& [name, n] : *threads)
            std::printf(" %s %.2f;", name.c_str(), n / (gameThreadSeconds / kStepSeconds));
        std::printf("\n");
    }
    return over ? 1 : 0;
}
