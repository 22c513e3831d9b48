// Follows the real clock with the model's clock as the platform's own timers would.
#pragma once

#include <cstdint>

namespace youlong {

class Scheduler;

// The model's clock runs behind real time by the time that did not count: the time it
// was held (a message box waiting) and every stall (a busy machine, a slow disk) that
// left a timer more than one period late. After a stall the earliest late tick fires
// once, as the program wakes, and every timer keeps its phase: the game goes on as it
// would have without the stall, only later, and no missed tick bursts out.
class RealTimeFollower {
public:
    explicit RealTimeFollower(Scheduler& clock) : clock_(clock) {}

    // Runs every tick due by real time `real` (ms), after dropping any stall.
    void catchUp(int64_t real);
    // While held no tick fires, and the held time never counts.
    void setHeld(bool held, int64_t real);
    bool held() const { return held_; }
    // The model time at real time `real`, and the real time of a model time.
    int64_t modelTime(int64_t real) const { return real - skipped_; }
    int64_t realTime(int64_t model) const { return model + skipped_; }

private:
    // How much of the time up to model time t is a stall.
    int64_t stallUpTo(int64_t t) const;

    Scheduler& clock_;
    int64_t skipped_ = 0;
    bool held_ = false;
    int64_t heldSince_ = 0;
};

}  // namespace youlong
