// SIGTERM, SIGINT and SIGHUP end the program through the event loop, so that it
// releases the keyboard and the screen saver the way a normal exit does.
#pragma once

namespace youlong {

// Call once, after the QApplication exists.
void quitOnTerminationSignals();

} // namespace youlong
