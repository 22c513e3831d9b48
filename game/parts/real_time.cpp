// Follows the real clock: held time and stalls do not count, so no tick bursts.
#include "game/parts/real_time.h"

#include <algorithm>

#include "game/parts/scheduler.h"

namespace youlong {

int64_t RealTimeFollower::stallUpTo(int64_t t) const {
    bool stalled = false;
    int64_t earliest = t;
    for (int n = 1; n <= Scheduler::kTimerCount; ++n) {
        const GameTimer& timer = clock_.timer(n);
        // The collision watches are passes after changes, never a count of missed ticks:
        // a late one runs once whatever its lateness, so it says nothing about a stall.
        if (!timer.running() || clock_.isWatch(n)) continue;
        // A tick a handler's sleep made overdue is due at the model's clock.
        const int64_t due = std::max(timer.due(), clock_.now());
        earliest = std::min(earliest, due);
        if (t - due > timer.interval()) stalled = true;
    }
    return stalled ? t - earliest : 0;
}

void RealTimeFollower::catchUp(int64_t real) {
    if (held_) return;
    const int64_t stall = stallUpTo(modelTime(real));
    skipped_ += stall;
    const int64_t t = modelTime(real);
    if (t > clock_.now()) clock_.advanceTo(t);
}

void RealTimeFollower::setHeld(bool held, int64_t real) {
    if (held == held_) return;
    // No catch-up here: a box opens inside a handler, and no tick runs inside one.
    if (held) heldSince_ = real;
    else skipped_ += real - heldSince_;
    held_ = held;
}

}  // namespace youlong
