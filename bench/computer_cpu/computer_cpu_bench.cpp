// The game's CPU with the computer at snake 2 against the same game without its thinking,
// in the real game window on a private Xvfb.
//
// One seeded two-player game is played twice. The first time the computer looks after
// each of snake 2's steps as in play, and every look's key is written down. The second
// time the same keys are pressed at the same looks, through the same steering path, with
// no looking at all: the same grid, food, growth and crashes, so the difference is the
// thinking alone. Every look checks that both heads and the food are where they were the
// first time, so a game that went another way is reported, not measured. Runs of each in
// turn. A busy machine only ever adds to a run's CPU, so the least of each side is what
// is compared (target: within 10 %); the medians are shown beside.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game.h"
#include "game/records/settings_file.h"
#include "game/ui/font_map.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/qt_platform.h"
#include "game/ui/screen_units.h"
#include "tests/e2e/support/xvfb_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace youlong;

namespace {

constexpr int kLooks = 400;  // of snake 2, one a step: 24 s at speed 100
constexpr int kRunsEach = 5;
constexpr uint64_t kSeed = 3;

// The CPU time every thread of this process has had so far, in seconds (the scheduler's
// own count, in nanoseconds).
double cpuSeconds() {
    double total = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) total += ns;
    }
    return total / 1e9;
}

// The program's platform with one fixed random sequence, so every run plays one game.
class SeededPlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void randomize() override {}
    double rnd() override { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 random_{kSeed};
};

// One look of the computer: the key it pressed (0 none), the random numbers it drew, and
// where both heads and the food were.
struct Look {
    int key = 0;
    int draws = 0;
    float at[6] = {};

    static Look of(const FieldShapes& f) {
        Look l;
        const float at[6] = {f.snakes[0].body[0].left,
                             f.snakes[0].body[0].top,
                             f.snakes[1].body[0].left,
                             f.snakes[1].body[0].top,
                             f.food.left,
                             f.food.top};
        std::copy(std::begin(at), std::end(at), l.at);
        return l;
    }
    bool sameField(const Look& o) const { return std::equal(std::begin(at), std::end(at), std::begin(o.at)); }
};

void writeTape(const fs::path& file, const std::vector<Look>& looks) {
    std::ofstream out(file);
    for (const Look& l : looks) {
        out << l.key << ' ' << l.draws;
        for (float v : l.at) out << ' ' << v;
        out << '\n';
    }
}

std::vector<Look> readTape(const fs::path& file) {
    std::vector<Look> looks;
    std::ifstream in(file);
    for (Look l; in >> l.key >> l.draws >> l.at[0] >> l.at[1] >> l.at[2] >> l.at[3] >> l.at[4] >> l.at[5];)
        looks.push_back(l);
    return looks;
}

// The game window as the program opens it, playing the seeded game until snake 2 has had
// kLooks looks (or the round ended). Thinking, it writes the tape; otherwise it presses
// the tape's keys. Writes "cpu wall looks turns same" to `result`.
int play(int argc, char** argv, bool thinking, const fs::path& appDir, const fs::path& tape, const fs::path& result) {
    GameClock::chooseEventLoop();
    GameWindow::chooseFrameTransfer();
    QApplication app(argc, argv);
    installFontSubstitutions();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        layoutScale() = layoutScaleFor(screen->geometry().width(), screen->geometry().height());
    SeededPlatform platform(appDir, appDir / "Sounds");
    Game game(platform);
    game.muteAtStart = true;  // sounds are the same in both games; without them, less noise
    GameClock clock(game);
    GameWindow window(game, platform, clock);
    window.open();

    std::vector<Look> looks = thinking ? std::vector<Look>{} : readTape(tape);
    size_t next = 0;
    int turns = 0;
    bool same = true;
    ComputerPlayer thinker;
    std::chrono::steady_clock::duration thought{};
    game.computer.keySource = [&](const FieldShapes& f, int me, const std::function<double()>& random) {
        Look now = Look::of(f);
        if (thinking) {
            thinker.strength = game.computer.strength;
            const auto t0 = std::chrono::steady_clock::now();
            now.key = thinker.keyAfterStep(f, me, [&] {
                ++now.draws;
                return random();
            });
            thought += std::chrono::steady_clock::now() - t0;
            looks.push_back(now);
        } else {
            if (next >= looks.size() || !now.sameField(looks[next])) {
                same = false;
                return 0;
            }
            now = looks[next++];
            for (int i = 0; i < now.draws; ++i) random();
        }
        turns += now.key != 0;
        return now.key;
    };

    double cpu0 = 0;
    std::chrono::steady_clock::time_point wall0;
    bool started = false, restarting = false;
    int rounds = 1;
    auto finish = [&] {
        const double cpu = cpuSeconds() - cpu0;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        if (thinking) writeTape(tape, looks);
        std::ofstream(result) << cpu << ' ' << wall << ' ' << (thinking ? looks.size() : next) << ' ' << turns << ' '
                              << (same ? 1 : 0) << ' ' << rounds << ' '
                              << std::chrono::duration<double>(thought).count() << '\n';
        // Back to the title and out, as a player leaves.
        QTimer::singleShot(0, [&] {
            window.dispatch([&] { game.Form_KeyDown(kKeyEsc); });
            window.dispatch([&] { game.Form_KeyDown(kKeyEsc); });
        });
    };
    QObject::connect(&clock, &GameClock::advanced, [&] {
        if (!started) return;
        const size_t done = thinking ? looks.size() : next;
        if (done >= static_cast<size_t>(kLooks) || !same) {
            started = false;
            finish();
        } else if (!game.roundLive && !restarting) {
            // A crash: player one starts the next round and sets off in one event, as
            // the first; the rounds begin at other moments of the clock, but each runs
            // from its own start alike.
            restarting = true;
            ++rounds;
            QTimer::singleShot(300, [&] {
                restarting = false;
                window.dispatch([&] {
                    game.Form_KeyDown(kKeyEnter);
                    game.Form_KeyDown(kKeyRight);
                });
            });
        }
    });
    // Once the title has shown: the game starts and player one sets off right in the one
    // event, so both games begin at the same moment of the model's clock.
    QTimer::singleShot(1500, [&] {
        cpu0 = cpuSeconds();
        wall0 = std::chrono::steady_clock::now();
        started = true;
        window.dispatch([&] {
            game.lbl_Click(kLblStartLit);
            game.Form_KeyDown(kKeyRight);
        });
    });
    return QApplication::exec();
}

struct Run {
    double cpu = 0;  // seconds
    double cpuPercent = 0;
    double thought = 0;  // seconds of the look and the choice, thinking
    size_t looks = 0;
    int turns = 0;
    bool same = false;
    int rounds = 0;
};

std::optional<Run> measured(const e2e::XvfbSession& x, const fs::path& app, bool thinking, const fs::path& tape,
                            int number) {
    const fs::path result = app / ("result-" + std::to_string(number) + ".txt");
    fs::remove(result);
    const fs::path home = app / "home";
    e2e::Program child(x, fs::read_symlink("/proc/self/exe"), app,
                       {{"HOME", home.string()}, {"XDG_CONFIG_HOME", (home / ".config").string()}},
                       {"--play", thinking ? "think" : "replay", app.string(), tape.string(), result.string()});
    if (!child.waitForExit(120s)) return std::nullopt;
    std::ifstream in(result);
    double cpu = 0, wall = 0;
    int same = 0;
    Run r;
    if (!(in >> cpu >> wall >> r.looks >> r.turns >> same >> r.rounds >> r.thought) || wall <= 0) return std::nullopt;
    r.cpu = cpu;
    r.cpuPercent = 100.0 * cpu / wall;
    r.same = same == 1;
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string_view(argv[1]) == "--play")
        return play(argc, argv, std::string_view(argv[2]) == "think", argv[3], argv[4], argv[5]);

    e2e::XvfbSession x(1024, 768);
    if (!x.ok()) {
        std::puts("no Xvfb: skipped");
        return 1;
    }
    const fs::path app = e2e::freshAppDir("bench_computer_cpu");
    GameSettings settings;
    settings.speedSetting = 100;
    settings.initLength = 5;
    settings.twoPlayer = true;
    writeGameSettings(app / "Youlong.ini", settings);
    fs::create_directories(app / "home" / ".config" / "Youlong");
    std::ofstream(app / "home" / ".config" / "Youlong" / "Youlong.conf")
        << "[Options]\nComputer=1\nComputerStrength=2\n";

    std::vector<double> thinking, replayed, thought, replayedCpu;
    Run last;
    for (int run = 0; run < 2 * kRunsEach; ++run) {
        const bool think = run % 2 == 0;
        const fs::path tape = app / ("tape-" + std::to_string(run / 2) + ".txt");
        const std::optional<Run> r = measured(x, app, think, tape, run);
        if (!r || r->looks < static_cast<size_t>(kLooks)) {
            std::printf("run %d (%s): the game did not run its %d steps\n", run + 1, think ? "thinking" : "replayed",
                        kLooks);
            return 1;
        }
        if (!r->same) {
            std::printf("run %d: the replayed game went another way than the computer's: no figure\n", run + 1);
            return 1;
        }
        (think ? thinking : replayed).push_back(r->cpuPercent);
        if (think) thought.push_back(r->thought);
        else replayedCpu.push_back(r->cpu);
        last = *r;
        std::printf("  run %d, %s: %.3f %% of one core\n", run + 1,
                    think ? "the computer thinking" : "its keys replayed", r->cpuPercent);
    }
    const double a = *std::min_element(replayed.begin(), replayed.end());
    const double b = *std::min_element(thinking.begin(), thinking.end());
    const double looks = static_cast<double>(last.looks);
    std::printf(
        "the look and the choice themselves: %.2f ms over %.0f looks (%.1f us a look), %.2f %% of the replayed "
        "game's CPU\n",
        1e3 * median(thought), looks, 1e6 * median(thought) / looks, 100.0 * median(thought) / median(replayedCpu));
    std::printf("medians of %d runs: the computer's keys replayed %.3f %%, the computer thinking %.3f %%: %.0f %%\n",
                kRunsEach, median(replayed), median(thinking), 100.0 * median(thinking) / median(replayed));
    std::printf(
        "CPU in one seeded two-player game at speed 100 (%.0f steps of snake 2 in %d rounds, %d turns), least of "
        "%d runs: the computer's keys replayed %.3f %%, the computer thinking %.3f %% of one core: %.0f %% "
        "(target within 110 %%)\n",
        looks, last.rounds, last.turns, kRunsEach, a, b, 100.0 * b / a);
    return b <= 1.10 * a ? 0 : 1;
}
