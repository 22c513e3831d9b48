// The signals the game answers, through the event loop: SIGTERM, SIGINT and SIGHUP end
// it the way a normal exit does (the keyboard and the screen saver given back), and
// SIGUSR1, sent by a second start, brings it to the front.
#pragma once

#include <functional>

namespace youlong {

// Call once, after the QApplication exists and before the runtime folder is locked.
void quitOnTerminationSignals();

// Runs f on the event loop each time SIGUSR1 arrives (before, SIGUSR1 does nothing).
void comeForwardOnSignal(std::function<void()> f);

}  // namespace youlong
