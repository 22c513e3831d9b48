// Drives the model's millisecond clock from real time with one precise, single-shot
// Qt timer armed for the next due tick; with no timer running nothing wakes at all.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>

#include "game/parts/real_time.h"

namespace youlong {

class Game;

class GameClock : public QObject {
    Q_OBJECT
public:
    explicit GameClock(Game& game, QObject* parent = nullptr);

    // Before the application is made: Qt's own event loop, not glib's, which costs a
    // third more for every tick the game wakes for (unless the user chose one).
    static void chooseEventLoop() {
        if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    }

    // Real milliseconds since the clock was made.
    int64_t elapsed() const { return elapsed_.elapsed(); }

    // Fires every tick due by now. Call before handing the model an event, so the event
    // finds the game as it is at this moment.
    void catchUp();
    // Arms the timer for the model's next due tick. Call after every handler.
    void reschedule();
    // Why the clock may be held; while any reason holds, no tick fires and the time
    // does not count.
    enum Hold : unsigned {
        MessageBox = 1,  // a modal box runs its own event loop: no handler may run inside the one that opened it
        Away = 2,        // the window is hidden, minimised or not the active window
        Ready = 4,       // the short moment after the window came back, before play goes on
    };
    void setHeld(Hold why, bool held);

    // True while the timer waits for a tick; false when no game timer runs.
    bool armed() const { return timer_.isActive(); }

signals:
    // Ticks have run: the records may have changed.
    void advanced();

private:
    void onTimeout();

    Game& game_;
    QElapsedTimer elapsed_;
    RealTimeFollower follower_;
    QTimer timer_;
    int64_t armedFor_ = -1;  // the real time the timer is armed for
    unsigned holds_ = 0;
};

}  // namespace youlong
