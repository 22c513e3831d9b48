// The real interval between successive steps as the game's window and clock perform
// them: two snakes at speed 100 (a step every 60 ms), painted on the offscreen platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "game/core/game.h"
#include "game/records/settings_file.h"
#include "game/ui/font_map.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/qt_platform.h"

namespace fs = std::filesystem;
using namespace youlong;

namespace {

constexpr int kSpeed = 100;
// The expected gap between steps in milliseconds, 160 - 100 = 60; errors are measured against it,
// so it follows kSpeed.
constexpr double kInterval = 160 - kSpeed;
constexpr int kPlayMs = 20000;

// One snake's step times: a step is seen when its head has moved.
struct StepWatch {
    float lastX = 0, lastY = 0;
    bool started = false;
    // Time of the last counted move in milliseconds; -1 means there is none to measure from yet.
    double lastAt = -1;
    std::vector<double> errors;

    void look(const Shape& head, double now) {
        // The first look only stores the position. The first move then sets lastAt, and the second
        // gives the first error, so the wait before the snake sets off is not counted.
        if (!started || head.left != lastX || head.top != lastY) {
            // Early and late count alike: gaps of 57 ms and 63 ms both give an error of 3.
            if (lastAt >= 0) errors.push_back(std::abs(now - lastAt - kInterval));
            // Must run before started is set, or the first look would pass for a step.
            lastAt = started ? now : -1;
            started = true;
            lastX = head.left;
            lastY = head.top;
        }
    }
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    // Nearest rank: 150 values at p = 0.99 give ceil(148.5) - 1 = index 148. The list must not be
    // empty, since size() - 1 would wrap round.
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1);
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when QApplication is constructed, so this has to be set before then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    GameClock::chooseEventLoop();
    const fs::path dir = fs::temp_directory_path() / ("youlong-step-timing-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Maps");
    fs::create_directories(dir / "Movies");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir / "config").string()));
    GameSettings settings;
    settings.speedSetting = kSpeed;
    settings.initLength = 5;
    settings.twoPlayer = true;
    writeGameSettings(dir / "Youlong.ini", settings);

    QApplication app(argc, argv);
    installFontSubstitutions();
    // The program's folder is a scratch one holding the settings of the measured game.
    QtPlatform platform(dir, dir / "Sounds");
    Game game(platform);
    GameClock clock(game);
    GameWindow window(game, platform, clock);
    window.open();
    window.dispatch([&] { game.lbl_Click(kLblStartLit); });
    // Parallel lines never meet: both right on different rows, both down on one row.
    const bool sameRow = game.snakes[1].body[0].top == game.snakes[0].body[0].top;
    window.dispatch([&] { game.Form_KeyDown(sameRow ? kKeyDown : kKeyRight); });
    window.dispatch([&] { game.Form_KeyDown(sameRow ? kKeyS : kKeyD); });

    QElapsedTimer since;
    since.start();
    StepWatch one, two;
    QObject::connect(&clock, &GameClock::advanced, [&] {
        // Nanoseconds turned into fractional milliseconds, because whole ones would be too coarse
        // for a 2 ms target.
        const double now = static_cast<double>(since.nsecsElapsed()) / 1e6;
        one.look(game.snakes[0].body[0], now);
        two.look(game.snakes[1].body[0], now);
    });
    // 20,000 ms at 60 ms a step gives roughly 330 intervals for each snake.
    QTimer::singleShot(kPlayMs, &app, &QApplication::quit);
    QApplication::exec();
    // Read before Esc is sent, so that key cannot change the answer.
    const bool alive = game.roundLive;
    window.dispatch([&] { game.Form_KeyDown(kKeyEsc); });
    fs::remove_all(dir);

    std::vector<double> errors = one.errors;
    errors.insert(errors.end(), two.errors.begin(), two.errors.end());
    // The minimum of 100 also keeps an empty list away from percentile.
    if (errors.size() < 100 || !alive) {
        std::printf("the game ended early or hardly stepped (%zu intervals): no figure\n", errors.size());
        return 1;
    }
    const double median = percentile(errors, 0.5), p99 = percentile(errors, 0.99);
    std::printf(
        "step interval error over %zu steps of two snakes at %g ms: median %.2f ms, 99th percentile %.2f ms, "
        "worst %.2f ms (target: 99th percentile < 2 ms on an idle machine)\n",
        errors.size(), kInterval, median, p99, percentile(errors, 1.0));
    return p99 < 2 ? 0 : 1;
}
