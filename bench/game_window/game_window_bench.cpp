// Measures the real game under a private Xvfb: time to the first painted title, CPU at
// the title and during 20 s of two-player play at speed 100, and the peak memory. (The
// computer at snake 2 against the same game without its thinking: computer_cpu/.)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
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

constexpr double kCellPixels = 640.0 / 15.0;  // at 1024 x 768

struct Cell {
    int col = -1, row = -1;
};

std::vector<Cell> cellsOf(const QImage& shot, unsigned colour) {
    std::vector<Cell> found;
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 24; ++c) {
            const int x = static_cast<int>(c * kCellPixels + kCellPixels / 2);
            const int y = static_cast<int>(r * kCellPixels + kCellPixels / 2);
            if ((shot.pixel(x, y) & 0xFFFFFFu) == colour) found.push_back({c, r});
        }
    return found;
}

std::optional<QPoint> firstPixel(const QImage& shot, unsigned colour, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFFu) == colour) return QPoint(x, y);
    return std::nullopt;
}

// CPU seconds (user + system) the process has used so far.
double cpuSeconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long statusKb(int pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

double cpuPercentOver(int pid, std::chrono::milliseconds span) {
    const double c0 = cpuSeconds(pid);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(span);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    return 100.0 * (cpuSeconds(pid) - c0) / wall;
}

std::map<std::string, std::string> env(const fs::path& app) {
    return {{"HOME", (app / "home").string()}, {"XDG_CONFIG_HOME", (app / "home" / ".config").string()}};
}

// "开始" pressed as a player does; true once the game's first head shows.
bool clickStart(const XvfbSession& x) {
    if (!waitFor([&] { return youlong::e2e::pressTitleWord(x, 0); }, 20s, 200ms)) return false;
    return waitFor([&] { return !cellsOf(x.screenshot(), 0x00FF00).empty(); });
}

}  // namespace

int main() {
    XvfbSession x(1024, 768);
    if (!x.ok()) {
        std::puts("no Xvfb: skipped");
        return 1;
    }
    const fs::path app = youlong::e2e::freshAppDir("bench_game_window");
    int status = 0;

    // Start-up: the first run finds a pixel of the green title word; the timed runs
    // watch that one pixel from the moment the program is spawned.
    QPoint probe;
    {
        Program game(x, app / "Youlong", app, env(app));
        std::optional<QPoint> p;
        if (!waitFor([&] { return (p = firstPixel(x.screenshot(), 0x00FF00, QRect(0, 0, 1024, 250))).has_value(); })) {
            std::puts("the title never showed");
            return 1;
        }
        probe = *p;
        std::printf("title idle CPU over 5 s: %.2f %% of one core (target 0 %%)\n", cpuPercentOver(game.pid(), 5s));
        x.key("Escape");
        game.waitForExit();
    }
    std::vector<double> startup;
    for (int run = 0; run < 7; ++run) {
        const auto t0 = Clock::now();
        Program game(x, app / "Youlong", app, env(app));
        if (!waitFor([&] { return x.pixel(probe.x(), probe.y()) == 0x00FF00; }, 10s, 1ms)) return 1;
        startup.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        x.key("Escape");
        game.waitForExit();
        waitFor([&] { return x.pixel(probe.x(), probe.y()) != 0x00FF00; }, 5s, 5ms);
    }
    std::sort(startup.begin(), startup.end());
    std::printf(
        "start-up to the painted title over %zu runs: median %.0f ms, best %.0f ms, worst %.0f ms (target 150 ms)\n",
        startup.size(), startup[startup.size() / 2], startup.front(), startup.back());
    if (startup[startup.size() / 2] > 150) status = 1;

    // Play: two snakes at speed 100 (60 ms a step), both collision watches on.
    youlong::GameSettings settings;
    settings.speedSetting = 100;
    settings.initLength = 5;
    settings.twoPlayer = true;
    youlong::writeGameSettings(app / "Youlong.ini", settings);
    Program game(x, app / "Youlong", app, env(app));
    if (!clickStart(x)) {
        x.screenshot().save("/tmp/ui_stub/bench_fail.png");
        std::puts("no game started");
        return 1;
    }
    const auto second = cellsOf(x.screenshot(), 0xFF80FF);  // snake 2's head
    const bool sameRow = second.empty() || second.front().row == 8;
    // Parallel lines never meet: both right on different rows, both down otherwise.
    const std::string one = sameRow ? "Down" : "Right", two = sameRow ? "s" : "d";
    x.key(one);
    x.key(two);
    const double c0 = cpuSeconds(game.pid());
    const auto t0 = Clock::now();
    // The script: every half second each player presses its key again, as a player
    // holding course does.
    while (Clock::now() - t0 < 20s) {
        std::this_thread::sleep_for(500ms);
        x.key(one);
        x.key(two);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = 100.0 * (cpuSeconds(game.pid()) - c0) / wall;
    // Still playing? Both heads move.
    const auto before = cellsOf(x.screenshot(), 0x00FF00);
    std::this_thread::sleep_for(200ms);
    const auto after = cellsOf(x.screenshot(), 0x00FF00);
    const bool alive = !before.empty() && !after.empty() &&
                       (before.front().col != after.front().col || before.front().row != after.front().row);
    std::printf("CPU over %.1f s of two-player play at speed 100: %.2f %% of one core (target < 1 %%)%s\n", wall, cpu,
                alive ? "" : " [the game ended early: figure not valid]");
    const long peak = statusKb(game.pid(), "VmHWM");
    std::printf("peak resident memory: %.1f MB (target at most 44 MB)\n", static_cast<double>(peak) / 1024.0);
    if (cpu >= 1 || peak > 44 * 1024 || !alive) status = 1;
    x.key("Escape");
    x.key("Escape");
    game.waitForExit();

    return status;
}
