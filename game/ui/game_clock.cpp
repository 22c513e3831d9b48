// Drives the model's millisecond clock from real time with one precise, single-shot
// Qt timer armed for the next due tick; with no timer running nothing wakes at all.
#include "game/ui/game_clock.h"

#include <algorithm>

#include "game/core/game.h"

namespace youlong {

GameClock::GameClock(Game& game, QObject* parent) : QObject(parent), game_(game) {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameClock::onTimeout);
}

void GameClock::catchUp() {
    if (held_)
        return;
    const int64_t now = elapsed();
    if (now > game_.now())
        game_.advanceTo(now);
}

void GameClock::setHeld(bool held) {
    held_ = held;
    if (held)
        timer_.stop();
    else
        reschedule();
}

void GameClock::reschedule() {
    const int64_t due = game_.nextDue();
    if (due < 0 || held_) {
        timer_.stop();
        return;
    }
    // Due times are whole milliseconds of the model; a tick is never fired early.
    const int64_t wait = std::max<int64_t>(0, due - elapsed());
    timer_.start(static_cast<int>(std::min<int64_t>(wait, 24 * 3600 * 1000)));
}

void GameClock::onTimeout() {
    catchUp();
    emit advanced();
    reschedule();
}

} // namespace youlong
