// Youlong: the game "游龙无双", one full-screen window over the game model.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "game/core/game.h"
#include "game/ui/export_replay_command.h"
#include "game/ui/font_map.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/qt_platform.h"
#include "game/ui/screen_units.h"
#include "game/ui/termination_signals.h"
#include "game/ui/verify_replay.h"
#include "qtstart/leak_suppressions.h"
#include "qtstart/minimum_screen.h"
#include "qtstart/runtime_folder_box.h"

int main(int argc, char** argv) {
    if (youlong::wantsVerifyReplay(argc, argv)) return youlong::verifyReplay(argc, argv);
    if (youlong::wantsExportReplay(argc, argv)) return youlong::exportReplayCommand(argc, argv);
    youlong::GameClock::chooseEventLoop();
    youlong::GameWindow::chooseFrameTransfer();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Youlong"));
    QApplication::setOrganizationName(QStringLiteral("Youlong"));
    youlong::installFontSubstitutions();
    if (!youlong::screenLargeEnough(QStringLiteral("游龙无双"), QStringLiteral("游龙无双")))
        return 1;
    // On a screen smaller than the panels' design screen, panels and captions are drawn
    // smaller (screen_units.h): measured once, before anything is measured or drawn.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        youlong::layoutScale() = youlong::layoutScaleFor(screen->geometry().width(), screen->geometry().height());
    youlong::quitOnTerminationSignals();

    const auto folder = youlong::openRuntimeFolder(QStringLiteral("游龙无双"), YOULONG_INSTALLED_DATA);
    if (!folder) return 1;
    youlong::QtPlatform platform(folder->appDir, folder->soundsDir);
    youlong::Game game(platform);
    youlong::GameClock clock(game);
    youlong::GameWindow window(game, platform, clock);
    window.open();
    const int status = app.exec();
    // However the program ends, the desktop gets its keyboard and screen saver back.
    platform.setScreenSaverRunning(false);
    return status;
}
