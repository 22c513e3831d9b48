// Drives the model's millisecond clock from real time with one precise, single-shot
// Qt timer armed for the next due tick; with no timer running nothing wakes at all.
#include "game/ui/game_clock.h"

#include <algorithm>

#include "game/core/game.h"

namespace youlong {

GameClock::GameClock(Game& game, QObject* parent) : QObject(parent), game_(game), follower_(game.clock) {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameClock::onTimeout);
}

void GameClock::catchUp() { follower_.catchUp(elapsed()); }

void GameClock::setHeld(Hold why, bool held) {
    holds_ = held ? holds_ | why : holds_ & ~static_cast<unsigned>(why);
    held = holds_ != 0;
    if (held == follower_.held()) return;
    follower_.setHeld(held, elapsed());
    if (held) timer_.stop();
    else reschedule();
}

void GameClock::reschedule() {
    const int64_t due = game_.clock.nextDue();
    if (due < 0 || follower_.held()) {
        timer_.stop();
        return;
    }
    // Already armed for that tick (an event that changed no timer): leave it be, a
    // timer armed again costs the event loop more than the event itself.
    if (timer_.isActive() && armedFor_ == follower_.realTime(due)) return;
    // Due times are whole milliseconds of the model; a tick is never fired early.
    armedFor_ = follower_.realTime(due);
    const int64_t wait = std::max<int64_t>(0, armedFor_ - elapsed());
    timer_.start(static_cast<int>(std::min<int64_t>(wait, 24 * 3600 * 1000)));
}

void GameClock::onTimeout() {
    catchUp();
    emit advanced();
    reschedule();
}

}  // namespace youlong
