// Youlong: the game "游龙无双", one full-screen window over the game model.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "game/core/game.h"
#include "game/ui/export_replay_command.h"
#include "game/ui/font_map.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/pad_input.h"
#include "game/ui/qt_platform.h"
#include "game/ui/screen_units.h"
#include "game/ui/termination_signals.h"
#include "game/ui/verify_replay.h"
#include "launch/command_line.h"
#include "launch/display_check.h"
#include "launch/running_copy.h"
#include "mapfile/folder_lock.h"
#include "qtstart/leak_suppressions.h"
#include "qtstart/minimum_screen.h"
#include "qtstart/runtime_folder_box.h"

namespace {

using youlong::ProgramOption;

// Every option the game has: --help lists them from here.
constexpr ProgramOption kOptions[] = {
    {"--help", "", "print this help and exit"},
    {"--version", "", "print the version and exit"},
    {"--mute", "", "start without sound (M switches it on; nothing is stored)"},
    {"--verify-replay", "Maps/<name>.8H [--screen WIDTHxHEIGHT]",
     "check a map's kept replay headless (exit 0 match, 1 mismatch, 2 cannot check)", true},
    {"--export-replay", "Maps/<name>.8H <out>.gif [--screen WIDTHxHEIGHT] [--scale F]",
     "write a map's kept replay as an animated GIF, without a display (exit 0 written, 2 not)", true},
};
constexpr youlong::ProgramDescription kProgram{
    "Youlong", "The full-screen Snake game 游龙无双. With no option it starts the game.", kOptions};

// A second start while a game runs on the same folder: the running one comes to the
// front, or, where it cannot be reached, a box says it runs.
void pointToRunningCopy(const youlong::FolderLock& lock) {
    if (youlong::askToComeForward(lock.holder())) return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("游龙无双"), QStringLiteral("游龙无双已经在运行。"),
                    QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

}  // namespace

int main(int argc, char** argv) {
    const youlong::Launch launch = youlong::readCommandLine(kProgram, argc, argv);
    if (launch.action == youlong::LaunchAction::RunCommand)
        return launch.command == "--export-replay" ? youlong::exportReplayCommand(argc, argv)
                                                   : youlong::verifyReplay(argc, argv);
    const std::filesystem::path programDir = youlong::programDirOf(argv[0]);
    if (const auto status = youlong::answerCommandLine(kProgram, launch, programDir, YOULONG_INSTALLED_DATA))
        return *status;
    if (const std::string problem = youlong::displayProblem(); !problem.empty()) {
        std::fprintf(stderr, "Youlong: %s\n", problem.c_str());
        return 1;
    }

    youlong::GameClock::chooseEventLoop();
    youlong::GameWindow::chooseFrameTransfer();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Youlong"));
    QApplication::setOrganizationName(QStringLiteral("Youlong"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.youlong.Youlong"));
    youlong::installFontSubstitutions();
    if (!youlong::screenLargeEnough(QStringLiteral("游龙无双"), QStringLiteral("游龙无双"))) return 1;
    // On a screen smaller than the panels' design screen, panels and captions are drawn
    // smaller (screen_units.h): measured here, before anything is measured or drawn, and
    // again when the screen changes size (QtPlatform::screenChanged).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        youlong::layoutScale() = youlong::layoutScaleFor(screen->geometry().width(), screen->geometry().height());
    youlong::quitOnTerminationSignals();

    const auto folder = youlong::openRuntimeFolder(QStringLiteral("游龙无双"), YOULONG_INSTALLED_DATA);
    if (!folder) return 1;
    // Two games on one folder would fight over the keyboard and write the same files;
    // held for the whole run, it also tells the start-up's recovery that every leftover
    // in the folder is a dead game's.
    const youlong::FolderLock lock(folder->appDir);
    if (!lock.mine()) {
        pointToRunningCopy(lock);
        return 0;
    }
    youlong::QtPlatform platform(folder->appDir, folder->soundsDir);
    youlong::Game game(platform);
    game.muteAtStart =
        std::any_of(argv + 1, argv + argc, [](const char* a) { return std::string_view(a) == "--mute"; });
    youlong::GameClock clock(game);
    youlong::GameWindow window(game, platform, clock);
    youlong::comeForwardOnSignal([&window] { window.comeForward(); });
    window.open();
    // Pads plugged in now or later; with none, nothing of them is seen or woken for.
    youlong::PadInput pads;
    QObject::connect(&pads, &youlong::PadInput::padEvent, &window, &youlong::GameWindow::padEvent);
    QObject::connect(&window, &youlong::GameWindow::padsWanted, &pads, &youlong::PadInput::setReading);
    if (!game.options.padsOff) pads.start();
    const int status = QApplication::exec();
    // However the program ends, the desktop gets its keyboard and screen saver back.
    platform.setScreenSaverRunning(false);
    return status;
}
