// The model's clock: due order, ties, the timer rules and ticks made late by a sleep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"

using namespace youlong;

TEST_F(CoreTest, TicksFireInDueOrderAndTiesGoToTheLowerNumber) {
    // Both snakes step at the same instant towards the same food: snake 1's timer has
    // the lower number, so snake 1 eats.
    start({.twoPlayer = true});
    roundAt({5, 5});
    putSnake2({7, 5});
    foodAt({6, 5});
    g.snakes[0].wantDir = g.snakes[0].dir = kKeyRight;
    g.snakes[1].wantDir = g.snakes[1].dir = kKeyA;
    g.snakes[1].stepTimer.setEnabled(true);
    g.snakes[0].stepTimer.setEnabled(false);
    g.snakes[0].stepTimer.setEnabled(true);
    ASSERT_EQ(g.snakes[0].stepTimer.due(), g.snakes[1].stepTimer.due());
    const int16_t before = g.snakes[0].score;
    g.clock.advanceTo(g.snakes[0].stepTimer.due() - 1);
    EXPECT_EQ(g.snakes[0].score, before);
    g.clock.advanceTo(g.snakes[0].stepTimer.due());
    EXPECT_EQ(g.snakes[0].score, before + 1);
    EXPECT_EQ(g.snakes[1].score, before);
}

TEST_F(CoreTest, TimerRules) {
    start();
    g.snakes[0].watchTimer.setEnabled(false);
    g.snakes[0].stepTimer.setEnabled(false);
    const int64_t t0 = g.clock.now();

    // Enabling starts a fresh period; enabling an enabled timer changes nothing.
    g.snakes[0].stepTimer.setEnabled(true);
    EXPECT_EQ(g.snakes[0].stepTimer.due(), t0 + 80);
    g.clock.advanceTo(t0 + 50);
    g.snakes[0].stepTimer.setEnabled(true);
    EXPECT_EQ(g.snakes[0].stepTimer.due(), t0 + 80);
    // The interval it already has changes nothing; another one starts a fresh period.
    g.snakes[0].stepTimer.setInterval(80);
    EXPECT_EQ(g.snakes[0].stepTimer.due(), t0 + 80);
    g.snakes[0].stepTimer.setInterval(70);
    EXPECT_EQ(g.snakes[0].stepTimer.due(), t0 + 120);
    // Interval 0: enabled, yet nothing is delivered.
    g.snakes[0].stepTimer.setInterval(0);
    EXPECT_TRUE(g.snakes[0].stepTimer.enabled());
    EXPECT_EQ(g.clock.nextDue(), -1);
    const int ticks = g.recorder.tick();
    g.clock.advanceTo(t0 + 100000);
    EXPECT_EQ(g.recorder.tick(), ticks);
    // The clock never runs backwards.
    g.clock.advanceTo(t0);
    EXPECT_EQ(g.clock.now(), t0 + 100000);
}

TEST_F(CoreTest, ASleepInAHandlerDelaysTicksAndTheyFireOnceAfterIt) {
    start({.speed = 80, .timeLimit = 30});
    const int64_t t0 = g.clock.now();
    g.clock.advanceTo(t0 + 990);  // the countdown is due at t0 + 1000, snake 1 every 80 ms
    const int ticks = g.recorder.tick();
    key(kKeyUp);  // immediate step after an 80 ms sleep, to t0 + 1070
    ASSERT_EQ(p.sleeps, std::vector<int>{80});
    EXPECT_EQ(g.clock.now(), t0 + 1070);
    EXPECT_EQ(g.recorder.tick(), ticks + 1);            // only the immediate step ran meanwhile
    EXPECT_EQ(g.timeLeft, 30);                          // the countdown waits for the handler
    EXPECT_EQ(g.snakes[0].stepTimer.due(), t0 + 1150);  // a full interval after the immediate step
    EXPECT_EQ(g.clock.nextDue(), t0 + 1070);            // the overdue countdown tick
    g.clock.advanceTo(g.clock.now());
    EXPECT_EQ(g.timeLeft, 29);
    EXPECT_EQ(g.countdownTimer.due(), t0 + 2070);  // one late tick, then a fresh period
    EXPECT_EQ(g.recorder.tick(), ticks + 1);
}

TEST_F(CoreTest, CoalescedWatchWakesOnlyAfterChanges) {
    start();
    // Nothing but the step timer and one watch pass after each step.
    g.clock.advanceTo(g.clock.now() + 1);
    EXPECT_EQ(g.clock.nextDue(), g.snakes[0].stepTimer.due());
    key(kKeyLeft);
    // The pass owed to the key was made late by the immediate step's sleep.
    EXPECT_EQ(g.clock.nextDue(), g.clock.now());
    g.clock.advanceTo(g.clock.now());
    EXPECT_EQ(g.clock.nextDue(), g.snakes[0].stepTimer.due());
    key(kKeyLeft);  // the direction in force: no step, no sleep
    // After an outside event the watch looks at the next millisecond.
    EXPECT_EQ(g.clock.nextDue(), g.clock.now() + 1);
    g.clock.advanceTo(g.clock.now() + 1);
    EXPECT_EQ(g.clock.nextDue(), g.snakes[0].stepTimer.due());

    g.clock.setWatchMode(WatchMode::EveryMillisecond);
    EXPECT_EQ(g.clock.nextDue(), g.snakes[0].watchTimer.due());
    EXPECT_LT(g.clock.nextDue(), g.snakes[0].stepTimer.due());
}

TEST(WatchModes, ACountdownEndingWithAStepAtTheSameInstantPlaysAlike) {
    // The countdown reaches 0 at the instant snake 2 steps onto the food: the step's
    // timer has the higher number, so it runs first, eats, and its own watch pass ends
    // the life. A watch pass straight after the countdown would have ended it unfed.
    for (WatchMode mode : {WatchMode::AfterChanges, WatchMode::EveryMillisecond}) {
        SCOPED_TRACE(mode == WatchMode::AfterChanges ? "after changes" : "every millisecond");
        FakePlatform p;
        Game g(p);
        g.clock.setWatchMode(mode);
        startFreePlay(g, p, {.speed = 60, .twoPlayer = true, .timeLimit = 1});
        const float cs = static_cast<float>(g.grid.cellSize);
        for (int i = 0; i <= g.snakes[1].body.ubound(); ++i) {
            g.snakes[1].body[i].left = 3 * cs;
            g.snakes[1].body[i].top = static_cast<float>(3 + i) * cs;
        }
        g.imgFood.left = 4 * cs;
        g.imgFood.top = 3 * cs;
        g.snakes[0].armed = g.snakes[1].armed = true;
        for (int i = 0; i <= g.snakes[0].body.ubound(); ++i) g.snakes[0].body[i].top = static_cast<float>(8 + i) * cs;
        g.snakes[1].wantDir = g.snakes[1].dir = kKeyD;
        g.countdownTimer.setEnabled(false);
        g.snakes[1].stepTimer.setInterval(1000);
        g.countdownTimer.setEnabled(true);
        g.snakes[1].stepTimer.setEnabled(true);
        ASSERT_EQ(g.countdownTimer.due(), g.snakes[1].stepTimer.due());
        g.clock.advanceTo(g.snakes[1].stepTimer.due());
        EXPECT_EQ(g.timeLeft, 0);
        EXPECT_EQ(g.snakes[1].score, 3);
        EXPECT_TRUE(g.crashed);
    }
}

// The event the game posts for itself (the computer's look after its snake's step)
// comes after the ticks due when it was posted and before every later one, even when
// a key's sleep has made those overdue; a sleep in it never sets the clock back.
TEST(PostedEvent, ComesBetweenTheTicksDueBeforeAndAfterIt) {
    struct Log final : TimerCommands {
        Scheduler* clock = nullptr;
        GameTimer* snake2 = nullptr;
        std::vector<std::string> events;
        int turns = 1;
        void tick(int n) override {
            events.push_back(std::string("T") += std::to_string(n) + "@" + std::to_string(clock->now()));
            if (n == 4) clock->post();
        }
        // A turn: snake 2's timer off, a key's sleep, the immediate step, the timer on.
        void postedEvent() override {
            events.push_back(std::string("P@") += std::to_string(clock->now()));
            if (turns-- <= 0) return;
            snake2->setEnabled(false);
            clock->sleepFor(80);
            tick(4);
            snake2->setEnabled(true);
        }
    };
    FakePlatform p;
    Log log;
    Scheduler clock(p, log);
    log.clock = &clock;
    std::vector<GameTimer> timers;
    for (int n = 1; n <= Scheduler::kTimerCount; ++n)
        timers.emplace_back(clock.timeSource(), n == 1 || n == 4 ? 80 : 0);
    for (int n = 1; n <= Scheduler::kTimerCount; ++n) clock.attach(n, timers[static_cast<size_t>(n - 1)], -1);
    log.snake2 = &timers[3];
    timers[0].setEnabled(true);
    timers[3].setEnabled(true);

    clock.advanceTo(100);
    EXPECT_EQ(clock.now(), 160) << "the clock went back after the sleep";
    EXPECT_EQ(clock.nextDue(), 160) << "the step's own look is still to come";
    // A person's key sleeps meanwhile: snake 2's next tick (240) falls due too.
    clock.handleEvent([&] { clock.sleepFor(80); });
    clock.advanceTo(240);
    const std::vector<std::string> expected = {"T1@80",  "T4@80", "P@80",   "T4@160",
                                               "T1@240", "P@240", "T4@240", "P@240"};
    EXPECT_EQ(log.events, expected);
}
