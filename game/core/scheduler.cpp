// The model's millisecond clock: fires due timer ticks one at a time, in due-time order.
#include <algorithm>
#include <iterator>
#include <limits>

#include "game/core/game.h"

namespace youlong {

namespace {

// The form's six timers in delivery order (a tie goes to the lower number): where each
// one lives and the handler its tick runs. The watches are the coalesced ones.
struct TimerSlot {
    GameTimer& (*timer)(Game&);
    void (Game::*handler)();
    int watch;  // the snake whose collision watch it is, or -1
};

const TimerSlot kTimers[] = {
    {[](Game& g) -> GameTimer& { return g.snakes[0].stepTimer; }, &Game::Timer1_Timer, -1},
    {[](Game& g) -> GameTimer& { return g.bannerTimer; }, &Game::Timer2_Timer, -1},
    {[](Game& g) -> GameTimer& { return g.countdownTimer; }, &Game::Timer3_Timer, -1},
    {[](Game& g) -> GameTimer& { return g.snakes[1].stepTimer; }, &Game::Timer4_Timer, -1},
    {[](Game& g) -> GameTimer& { return g.snakes[0].watchTimer; }, &Game::Timer5_Timer, 0},
    {[](Game& g) -> GameTimer& { return g.snakes[1].watchTimer; }, &Game::Timer6_Timer, 1},
};
constexpr int kTimerCount = static_cast<int>(std::size(kTimers));

const TimerSlot& slot(int number) { return kTimers[number - 1]; }

}  // namespace

GameTimer& Game::timer(int number) { return slot(number).timer(*this); }

const GameTimer& Game::timer(int number) const { return slot(number).timer(const_cast<Game&>(*this)); }

// When timer `number` delivers its next tick, or -1 when it delivers none. A tick made
// overdue by a sleep is due now. A coalesced watch is due only after a change: at its
// own next millisecond, but never before the change happened.
int64_t Game::effectiveDue(int number) const {
    const GameTimer& t = timer(number);
    if (!t.running()) return -1;
    int64_t due = t.due();
    const int w = slot(number).watch;
    if (w >= 0 && watchMode_ == WatchMode::AfterChanges) {
        if (!watchDirty_[w]) return -1;
        due = std::max(due, watchDirtyAt_[w]);
    }
    return std::max(due, clock_);
}

int64_t Game::nextDue() const {
    int64_t best = -1;
    for (int n = 1; n <= kTimerCount; ++n) {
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
        for (int n = 1; n <= kTimerCount; ++n) {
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
    const TimerSlot& s = slot(number);
    if (s.watch >= 0) {
        // A pass that finds nothing changes nothing; one that finds a crash ends the
        // life, which stops both watches. So a pass leaves the watches clean.
        watchDirty_[s.watch] = false;
    } else {
        markWatchesDirty(clock_);
    }
    (this->*s.handler)();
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

}  // namespace youlong
