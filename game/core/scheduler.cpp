// The model's millisecond clock: fires due timer ticks one at a time, in due-time order.
#include <algorithm>
#include <limits>

#include "game/core/game.h"

namespace youlong {

namespace {
constexpr int kWatch1 = 5;
constexpr int kWatch2 = 6;
bool isWatch(int number) { return number == kWatch1 || number == kWatch2; }
} // namespace

GameTimer& Game::timer(int number) {
    return const_cast<GameTimer&>(static_cast<const Game*>(this)->timer(number));
}

const GameTimer& Game::timer(int number) const {
    switch (number) {
    case 1: return Timer1;
    case 2: return Timer2;
    case 3: return Timer3;
    case 4: return Timer4;
    case 5: return Timer5;
    default: return Timer6;
    }
}

// When timer `number` delivers its next tick, or -1 when it delivers none. A tick made
// overdue by a sleep is due now. A coalesced watch is due only after a change: at its
// own next millisecond, but never before the change happened.
int64_t Game::effectiveDue(int number) const {
    const GameTimer& t = timer(number);
    if (!t.running()) return -1;
    int64_t due = t.due();
    if (isWatch(number) && watchMode_ == WatchMode::AfterChanges) {
        int w = number - kWatch1;
        if (!watchDirty_[w]) return -1;
        due = std::max(due, watchDirtyAt_[w]);
    }
    return std::max(due, clock_);
}

int64_t Game::nextDue() const {
    int64_t best = -1;
    for (int n = 1; n <= 6; ++n) {
        int64_t due = effectiveDue(n);
        if (due >= 0 && (best < 0 || due < best)) best = due;
    }
    return best;
}

void Game::advanceTo(int64_t t) {
    // Ticks overdue after a sleep fire even when t lies before the clock.
    const int64_t limit = std::max(t, clock_);
    for (;;) {
        int next = 0;
        int64_t at = std::numeric_limits<int64_t>::max();
        for (int n = 1; n <= 6; ++n) {
            int64_t due = effectiveDue(n);
            if (due >= 0 && due < at) {  // strict: a tie goes to the lower number
                at = due;
                next = n;
            }
        }
        if (next == 0 || at > limit) break;
        clock_ = at;
        // The next period counts from this tick. A stall of the program is dropped
        // before the clock gets here (real_time.cpp), so no tick is ever many periods late.
        timer(next).restart();
        fire(next);
    }
    clock_ = limit;
}

void Game::fire(int number) {
    if (isWatch(number)) {
        // A pass that finds nothing changes nothing; one that finds a crash ends the
        // life, which stops both watches. So a pass leaves the watches clean.
        watchDirty_[number - kWatch1] = false;
    } else {
        markWatchesDirty(clock_);
    }
    switch (number) {
    case 1: Timer1_Timer(); break;
    case 2: Timer2_Timer(); break;
    case 3: Timer3_Timer(); break;
    case 4: Timer4_Timer(); break;
    case 5: Timer5_Timer(); break;
    default: Timer6_Timer(); break;
    }
}

void Game::markWatchesDirty(int64_t at) {
    for (int w = 0; w < 2; ++w) {
        if (!watchDirty_[w] || at < watchDirtyAt_[w]) watchDirtyAt_[w] = at;
        watchDirty_[w] = true;
    }
}

// An outside event comes after every tick of the current millisecond, so the 1 ms
// watch would next look at the following one.
void Game::noteOutsideEvent() { markWatchesDirty(clock_ + 1); }

void Game::sleepFor(int ms) {
    platform_.sleep(ms);
    if (ms > 0) clock_ += ms;
}

} // namespace youlong
