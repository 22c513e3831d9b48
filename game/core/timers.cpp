// The form's six timers: the record each one is, the handler its tick runs, which are
// the collision watches. The one table of them; the clock (scheduler.cpp) delivers.
#include "game/core/game.h"

namespace youlong {

namespace {

struct TimerSlot {
    GameTimer& (*timer)(Game&);
    void (Game::*handler)();
    int watch;  // the snake whose collision watch it is, or -1
};

// Timer1 .. Timer6, in delivery order: a tie in due time goes to the lower number.
const TimerSlot kTimers[Scheduler::kTimerCount] = {
    {[](Game& g) -> GameTimer& { return g.snakes[0].stepTimer; }, &Game::Timer1_Timer, -1},
    {[](Game& g) -> GameTimer& { return g.bannerTimer; }, &Game::Timer2_Timer, -1},
    {[](Game& g) -> GameTimer& { return g.countdownTimer; }, &Game::Timer3_Timer, -1},
    {[](Game& g) -> GameTimer& { return g.snakes[1].stepTimer; }, &Game::Timer4_Timer, -1},
    {[](Game& g) -> GameTimer& { return g.snakes[0].watchTimer; }, &Game::Timer5_Timer, 0},
    {[](Game& g) -> GameTimer& { return g.snakes[1].watchTimer; }, &Game::Timer6_Timer, 1},
};

}  // namespace

TimerTicks::TimerTicks(Game& game) : g_(game) {
    for (int n = 1; n <= Scheduler::kTimerCount; ++n) {
        const TimerSlot& s = kTimers[n - 1];
        g_.clock.attach(n, s.timer(g_), s.watch);
    }
}

void TimerTicks::tick(int number) { (g_.*kTimers[number - 1].handler)(); }

void TimerTicks::postedEvent() { g_.Computer_AfterStep(); }

}  // namespace youlong
