// The model's millisecond clock: it delivers the ticks of the form's six timers.
#pragma once

#include <array>
#include <cstdint>

#include "game/parts/timer.h"
#include "game/platform/platform.h"

namespace youlong {

// How the collision watches Timer5 and Timer6 are delivered. A watch pass can only find
// something new after something it reads has changed, so by default the scheduler runs
// one pass of each enabled watch right after the handlers that could have changed it
// (at the same instant, after any lower-numbered timer due then; after an outside
// event, at the next millisecond) and none in between. EveryMillisecond schedules them
// as the plain 1 ms timers they are, for the test that shows both play the same game.
enum class WatchMode { AfterChanges, EveryMillisecond };

// What a tick of timer `number` runs: the game's Timer1_Timer .. Timer6_Timer. The clock
// sits below the handlers it runs, so it holds them as this interface (the game is it).
class TimerHandlers {
public:
    virtual ~TimerHandlers() = default;
    virtual void tick(int number) = 0;
    // The event the game posted for itself (post()).
    virtual void postedEvent() = 0;
};

// The clock and the delivery of the timers. The timers are records elsewhere (the
// snakes', the banner's, the countdown's) that point at timeSource(); the game attaches
// them here by number.
class Scheduler {
public:
    static constexpr int kTimerCount = 6;

    Scheduler(Platform& platform, TimerHandlers& handlers) : platform_(platform), handlers_(handlers) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Timer `number` (1 .. 6) is `timer`; `watch` is the snake whose collision watch it
    // is, or -1. Ties in due time go to the lower number.
    void attach(int number, GameTimer& timer, int watch);
    // What every GameTimer on this clock points at.
    const int64_t* timeSource() const { return &now_; }

    int64_t now() const { return now_; }
    // Fires every tick due up to t, one at a time in due-time order (ties by timer
    // number), then sets the clock to t. The window layer calls it through a
    // RealTimeFollower (real_time.h) on each wake-up and after each event, then waits
    // until nextDue(). The clock never goes back; ticks a handler's sleep made overdue
    // fire once, at the clock.
    void advanceTo(int64_t t);
    // The next due time of any running timer, or -1 when none runs. Ticks made overdue
    // by a sleep inside a handler are due at now() and fire at the next advanceTo.
    int64_t nextDue() const;
    void setWatchMode(WatchMode mode) { watchMode_ = mode; }
    // The window layer runs every outside event (key, click, mouse move) through this,
    // so the watches get their pass after it.
    template <typename Handler>
    void handleEvent(Handler&& handler) {
        noteOutsideEvent();
        handler();
    }
    // The form's Timer1 .. Timer6 by number.
    GameTimer& timer(int number) { return *slots_[static_cast<size_t>(number - 1)].timer; }
    const GameTimer& timer(int number) const { return *slots_[static_cast<size_t>(number - 1)].timer; }
    bool isWatch(int number) const { return slots_[static_cast<size_t>(number - 1)].watch >= 0; }
    // Blocks the program for ms milliseconds: the clock moves on and nothing fires.
    void sleepFor(int ms);
    // The game asks for an event of its own (the computer's look at the field after its
    // snake's step). It runs as an outside event does, once every tick due at this moment
    // has fired and before any due later, even when a key's sleep has come in between.
    // When its handler sleeps past the time advanceTo was given, the ticks that sleep
    // made overdue fire at the next advanceTo, as after a key's sleep.
    void post() {
        posted_ = true;
        postedAt_ = now_;
    }

private:
    struct Slot {
        GameTimer* timer = nullptr;
        int watch = -1;
    };
    bool runPostedOrItsTicks(int64_t limit);
    void fireAt(int number, int64_t at);
    void fire(int number);
    void noteOutsideEvent();
    void markWatchesDirty(int64_t at);
    int64_t effectiveDue(int number) const;  // -1 when the timer delivers nothing now
    int64_t dueTime(int number) const;

    Platform& platform_;
    TimerHandlers& handlers_;
    std::array<Slot, kTimerCount> slots_{};
    int64_t now_ = 0;
    WatchMode watchMode_ = WatchMode::AfterChanges;
    bool posted_ = false;
    int64_t postedAt_ = 0;
    // Coalesced watches: whether something changed since the last pass, and from when.
    bool watchDirty_[2] = {false, false};
    int64_t watchDirtyAt_[2] = {0, 0};
};

}  // namespace youlong
