// Plays a scripted two-player game in the real game window on the display it is given
// (the end-to-end tests' private Xvfb) and, at each scripted moment, reads the screen as
// the steps' repaints left it, then as a repaint of the whole window leaves it. Writes
// both as PNG files into the folder given (moment-NN.png, and moment-NN-whole.png where
// they differ) and exits 1 when any moment differs. The same script run on two builds
// gives the same pictures when both draw the same.
#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "game/core/game.h"
#include "game/records/settings_file.h"
#include "game/ui/font_map.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/qt_platform.h"
#include "game/ui/screen_units.h"

namespace fs = std::filesystem;
using namespace youlong;

namespace {

// Everything the window has sent has reached the screen: events handled, paints
// flushed, and a round trip to the server after them.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* c = x11->connection();
        xcb_flush(c);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
}

QImage screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: paint_moments OUTPUT-FOLDER\n", stderr);
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path folder = out / "app";
    fs::create_directories(folder / "Maps");
    fs::create_directories(folder / "Movies");
    GameSettings settings;
    settings.speedSetting = 100;
    settings.initLength = 5;
    settings.twoPlayer = true;
    writeGameSettings(folder / "Youlong.ini", settings);

    GameClock::chooseEventLoop();
    GameWindow::chooseFrameTransfer();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("YoulongPaintMoments"));
    QApplication::setOrganizationName(QStringLiteral("YoulongPaintMoments"));
    installFontSubstitutions();
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    layoutScale() = layoutScaleFor(area.width(), area.height());
    // A desktop of many colours under the game, so that every edge the game blends shows.
    QWidget desktop(nullptr, Qt::FramelessWindowHint);
    desktop.setGeometry(area);
    desktop.setAutoFillBackground(true);
    QPalette stripes;
    QLinearGradient gradient(0, 0, 97, 61);
    gradient.setSpread(QGradient::RepeatSpread);
    gradient.setColorAt(0, QColor(200, 40, 30));
    gradient.setColorAt(0.3, QColor(20, 160, 220));
    gradient.setColorAt(0.6, QColor(250, 250, 240));
    gradient.setColorAt(1, QColor(30, 90, 20));
    stripes.setBrush(QPalette::Window, gradient);
    desktop.setPalette(stripes);
    desktop.show();
    if (!QTest::qWaitForWindowExposed(&desktop)) return 2;
    settle();
    QtPlatform platform(folder, folder / "Sounds");
    Game game(platform);
    game.muteAtStart = true;
    GameClock clock(game);
    GameWindow window(game, platform, clock);
    window.open();
    if (!QTest::qWaitForWindowExposed(&window)) return 2;
    // Only the script moves the game: no tick of the clock runs.
    clock.setHeld(GameClock::MessageBox, true);

    int moment = 0, differ = 0;
    const auto look = [&](const char* what) {
        settle();
        const QImage stepped = screen();
        window.repaint();
        settle();
        const QImage whole = screen();
        char name[64];
        std::snprintf(name, sizeof name, "moment-%02d", moment++);
        stepped.save(QString::fromStdString((out / (std::string(name) + ".png")).string()));
        if (stepped != whole) {
            ++differ;
            whole.save(QString::fromStdString((out / (std::string(name) + "-whole.png")).string()));
            std::printf("%s (%s): the steps' repaints differ from the whole window painted afresh\n", name, what);
        }
    };
    const auto run = [&](const std::function<void()>& handler) { window.dispatch(handler); };
    // Snake 2 waiting in the upper left and the food on a cell of its own in the lower
    // left, away from both snakes' ways (both are drawn at random otherwise).
    const auto placeFood = [&] {
        ShapeArray& body = game.snakes[1].body;
        for (int i = 0; i <= body.ubound(); ++i) {
            body[i].left = static_cast<float>(3 * game.grid.cellSize);
            body[i].top = static_cast<float>(2 * game.grid.cellSize);
        }
        game.food.x = 2 * game.grid.cellSize;
        game.food.y = (game.grid.rows - 3) * game.grid.cellSize;
        game.imgFood.left = static_cast<float>(game.food.x);
        game.imgFood.top = static_cast<float>(game.food.y);
    };

    look("the title");
    run([&] {
        game.lbl_Click(kLblStartLit);
        placeFood();
    });
    look("both snakes at the start");
    run([&] { game.Form_KeyDown(kKeyUp); });
    run([&] { game.Form_KeyDown(kKeyW); });
    look("the first steps");
    for (int i = 0; i < 3; ++i) {
        run([&] { game.Timer1_Timer(); });
        run([&] { game.Timer4_Timer(); });
    }
    look("three steps on");
    run([&] { game.Form_KeyDown(kKeyRight); });
    run([&] { game.Form_KeyDown(kKeyA); });
    for (int i = 0; i < 4; ++i) {
        run([&] { game.Timer1_Timer(); });
        if (i % 2 == 0) run([&] { game.Timer4_Timer(); });
    }
    look("turned, snake 1 ahead");
    run([&] { game.Form_KeyDown(kKeySpace); });
    look("paused, the hint shown");
    run([&] { game.Form_KeyDown(kKeySpace); });
    for (int i = 0; i < 6; ++i) run([&] { game.Timer1_Timer(); });
    look("going on after the pause");
    run([&] { game.Form_KeyDown(kKeyEsc); });
    look("back at the title");
    std::printf("%d moments, %d differ\n", moment, differ);
    return differ == 0 ? 0 : 1;
}
