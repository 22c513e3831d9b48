// Youlong: the game "游龙无双", one full-screen window over the game model.
#include <QApplication>

#include "game/core/game.h"
#include "game/ui/font_map.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/qt_platform.h"
#include "game/ui/system_leak_suppressions.h"
#include "game/ui/termination_signals.h"
#include "game/ui/verify_replay.h"

int main(int argc, char** argv) {
    if (youlong::wantsVerifyReplay(argc, argv)) return youlong::verifyReplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Youlong"));
    QApplication::setOrganizationName(QStringLiteral("Youlong"));
    youlong::installFontSubstitutions();
    youlong::quitOnTerminationSignals();

    youlong::QtPlatform platform;
    youlong::Game game(platform);
    youlong::GameClock clock(game);
    youlong::GameWindow window(game, platform, clock);
    window.open();
    const int status = app.exec();
    // However the program ends, the desktop gets its keyboard and screen saver back.
    platform.setScreenSaverRunning(false);
    return status;
}
