// The signals the game answers, through the event loop: SIGTERM, SIGINT and SIGHUP end
// it the way a normal exit does (the keyboard and the screen saver given back), and
// SIGUSR1, sent by a second start, brings it to the front.
#include "game/ui/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace youlong {

namespace {

int signalPipe[2] = {-1, -1};
std::function<void()> comeForward;

// Only async-signal-safe work here: the signal's number down the pipe wakes the event loop.
extern "C" void onSignal(int sig) {
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

void answer(int sig) {
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

}  // namespace

void quitOnTerminationSignals() {
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte = 0;
        if (::read(signalPipe[0], &byte, 1) != 1) return;
        if (byte == SIGUSR1) {
            if (comeForward) comeForward();
            return;
        }
        QCoreApplication::quit();
    });
    // SIGUSR1 from the start on: a second start may send it before the window is there.
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGUSR1}) answer(sig);
}

void comeForwardOnSignal(std::function<void()> f) { comeForward = std::move(f); }

}  // namespace youlong
