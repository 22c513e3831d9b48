// The model's millisecond clock: fires due timer ticks one at a time, in due-time order.
#include "game/parts/scheduler.h"

#include <algorithm>
#include <limits>

namespace youlong {

void Scheduler::attach(int number, GameTimer& timer, int watch) {
    slots_[static_cast<size_t>(number - 1)] = {&timer, watch};
}

// When timer `number` delivers its next tick, or -1 when it delivers none. A tick made
// overdue by a sleep is due now.
int64_t Scheduler::effectiveDue(int number) const {
    const int64_t due = dueTime(number);
    return due < 0 ? -1 : std::max(due, now_);
}

// The same before a sleep made it overdue: when the tick was due, or -1. A coalesced
// watch is due only after a change: at its own next millisecond, but never before the
// change happened.
int64_t Scheduler::dueTime(int number) const {
    const Slot& s = slots_[static_cast<size_t>(number - 1)];
    if (!s.timer->running()) return -1;
    int64_t due = s.timer->due();
    const int w = s.watch;
    if (w >= 0 && watchMode_ == WatchMode::AfterChanges) {
        if (!watchDirty_[w]) return -1;
        due = std::max(due, watchDirtyAt_[w]);
    }
    return due;
}

int64_t Scheduler::nextDue() const {
    if (posted_) return now_;
    int64_t best = -1;
    for (int n = 1; n <= kTimerCount; ++n) {
        int64_t due = effectiveDue(n);
        if (due >= 0 && (best < 0 || due < best)) best = due;
    }
    return best;
}

// Hot, with fire, Game::tick, the step and watch handlers, headHits and EndLife: the
// functions every tick runs through. The linker keeps hot functions together, whatever
// the order of the libraries' objects; where that order put them, the clock benchmark
// (bench_game_clock) moved by a tenth.
[[gnu::hot]] void Scheduler::advanceTo(int64_t t) {
    // Ticks overdue after a sleep fire even when t lies before the clock.
    const int64_t limit = std::max(t, now_);
    for (;;) {
        // Only a game with a computer snake posts. Every other game's loop is the plain
        // search below, unrolled (GCC does that by itself only while the search is a
        // little shorter): with the posted event's bound in it and the loop rolled,
        // bench_game_clock ran a fifth slower.
        if (posted_) {
            if (runPostedOrItsTicks(limit)) continue;
            break;
        }
        int next = 0;
        int64_t at = std::numeric_limits<int64_t>::max();
#pragma GCC unroll 6
        for (int n = 1; n <= kTimerCount; ++n) {
            const int64_t due = effectiveDue(n);
            if (due >= 0 && due < at) {  // strict: a tie goes to the lower number
                at = due;
                next = n;
            }
        }
        if (next == 0 || at > limit) break;
        fireAt(next, at);
    }
    now_ = std::max(now_, limit);
}

// One turn of advanceTo's loop while an event is posted: the posted event waits for the
// ticks due by the moment it was posted and goes before every later one, also when a
// key's sleep has made those overdue. Whether the loop goes on.
bool Scheduler::runPostedOrItsTicks(int64_t limit) {
    int next = 0;
    int64_t at = std::numeric_limits<int64_t>::max();
    for (int n = 1; n <= kTimerCount; ++n) {
        const int64_t raw = dueTime(n);
        if (raw < 0 || raw > postedAt_) continue;
        const int64_t due = std::max(raw, now_);
        if (due < at) {  // a tie goes to the lower number
            at = due;
            next = n;
        }
    }
    // Due by postedAt_, which is never after the clock: such a tick fires now.
    if (next != 0) {
        fireAt(next, at);
        return true;
    }
    posted_ = false;
    noteOutsideEvent();
    handlers_.postedEvent();
    return now_ <= limit;
}

void Scheduler::fireAt(int number, int64_t at) {
    now_ = at;
    // The next period counts from this tick. A stall of the program is dropped
    // before the clock gets here (real_time.cpp), so no tick is ever many periods late.
    timer(number).restart();
    fire(number);
}

[[gnu::hot]] void Scheduler::fire(int number) {
    const int w = slots_[static_cast<size_t>(number - 1)].watch;
    if (w >= 0) {
        // A pass that finds nothing changes nothing; one that finds a crash ends the
        // life, which stops both watches. So a pass leaves the watches clean.
        watchDirty_[w] = false;
    } else {
        markWatchesDirty(now_);
    }
    handlers_.tick(number);
}

void Scheduler::markWatchesDirty(int64_t at) {
    for (int w = 0; w < 2; ++w) {
        if (!watchDirty_[w] || at < watchDirtyAt_[w]) watchDirtyAt_[w] = at;
        watchDirty_[w] = true;
    }
}

// An outside event comes after every tick of the current millisecond, so the 1 ms
// watch would next look at the following one.
void Scheduler::noteOutsideEvent() { markWatchesDirty(now_ + 1); }

void Scheduler::sleepFor(int ms) {
    platform_.sleep(ms);
    if (ms > 0) now_ += ms;
}

}  // namespace youlong
