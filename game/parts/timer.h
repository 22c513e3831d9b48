// A timer of the game window as a record, and the clock that fires due ticks.
#pragma once

#include <cstdint>

namespace youlong {

// A timer: enabled, interval, next due time on the game's millisecond clock.
// Rules the game relies on:
//  - enabling a disabled timer, or changing the interval to another value, starts a
//    fresh period (the next tick is one interval from now);
//  - enabling an enabled timer, or setting the interval it already has, changes nothing;
//  - an interval of 0 delivers no ticks, even while enabled.
class GameTimer {
public:
    GameTimer(const int64_t* clock, int interval) : clock_(clock), interval_(interval) {}

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }
    void setEnabled(bool on);
    void setInterval(int ms);

    // True when the timer delivers a tick at due().
    bool running() const { return enabled_ && interval_ > 0; }
    int64_t due() const { return due_; }
    // Restarts the period from now: the scheduler calls it at each tick it delivers.
    void restart() { due_ = *clock_ + interval_; }

private:
    const int64_t* clock_;
    bool enabled_ = false;
    int interval_;
    int64_t due_ = 0;
};

}  // namespace youlong
