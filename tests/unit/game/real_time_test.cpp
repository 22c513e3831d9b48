// Following the real clock: a held box and a stalled program give no burst of ticks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "game/parts/real_time.h"

using namespace youlong;

namespace {

// What a player sees change: the head's cell, the countdown and the score.
struct Seen {
    Cell head;
    int timeLeft;
    int score;
    bool operator==(const Seen&) const = default;
};

// A 20-second free-play round, snake 1 at speed 80, woken by the real clock.
struct RealPlay {
    FakePlatform p;
    Game g{p};
    RealTimeFollower follower{g.clock};
    int64_t real = 0;
    std::vector<Seen> seen;
    int steps = 0;
    int turns = 0;

    RealPlay() {
        startFreePlay(g, p, {.speed = 80, .timeLimit = 20});
        real = g.clock.now();
        key(kKeyRight);
    }
    Cell cellOf(const Shape& s) const {
        const float cs = static_cast<float>(g.grid.cellSize);
        return {static_cast<int>(s.left / cs), static_cast<int>(s.top / cs)};
    }
    void key(int code) {
        g.clock.handleEvent([&] { g.Form_KeyDown(code); });
    }
    Seen look() const { return {cellOf(g.snakes[0].body[0]), g.timeLeft, g.snakes[0].score}; }

    // One wake-up of the program at real time `real`. Returns the steps and countdown
    // seconds it ran; what changed goes into `seen`.
    std::pair<int, int> wake() {
        const int ticks = g.recorder.tick(), left = g.timeLeft;
        follower.catchUp(real);
        const std::pair<int, int> ran{g.recorder.tick() - ticks, left - g.timeLeft};
        steps += ran.first;
        if (seen.empty() || !(look() == seen.back())) seen.push_back(look());
        // The player turns every 7 steps, after seeing the step.
        if (ran.first > 0 && steps % 7 == 0) {
            static constexpr int kTurns[] = {kKeyDown, kKeyLeft, kKeyUp, kKeyRight};
            follower.catchUp(real);
            key(kTurns[turns++ % 4]);
        }
        return ran;
    }
};

}  // namespace

TEST(RealTime, AHeldBoxCountsForNothingAndNoTickBurstsAfterIt) {
    RealPlay t;
    Game& g = t.g;
    RealTimeFollower& follower = t.follower;
    int64_t& real = t.real;
    for (const int64_t end = real + 2500; real < end; ++real) t.wake();
    const int left = g.timeLeft;
    const Cell head = t.cellOf(g.snakes[0].body[0]);
    const int64_t dueAtHold = g.snakes[0].stepTimer.due();

    follower.setHeld(true, real);
    real += 3000;
    EXPECT_EQ(t.wake(), std::make_pair(0, 0)) << "a held clock fires nothing";
    follower.setHeld(false, real);
    EXPECT_EQ(t.wake(), std::make_pair(0, 0));
    EXPECT_EQ(g.timeLeft, left);
    EXPECT_EQ(t.cellOf(g.snakes[0].body[0]), head);
    // The step owed when the box opened comes as late as the box was held, no earlier.
    EXPECT_EQ(follower.realTime(g.snakes[0].stepTimer.due()), follower.realTime(dueAtHold));
    EXPECT_EQ(g.snakes[0].stepTimer.due() + 3000, follower.realTime(dueAtHold));
}

TEST(RealTime, AStalledProgramFiresEachLateTimerOnceThenAFreshPeriod) {
    RealPlay t;
    Game& g = t.g;
    int64_t& real = t.real;
    for (const int64_t end = real + 1500; real < end; ++real) t.wake();
    real += 3000;  // the program did not run for three seconds
    EXPECT_EQ(t.wake().first, 1);
    EXPECT_LE(g.timeLeft, 19);
    EXPECT_EQ(g.snakes[0].stepTimer.due(), g.clock.now() + 80) << "the next period counts from the late tick";
    for (const int64_t end = real + 79; real < end;) {
        ++real;
        EXPECT_EQ(t.wake().first, 0) << "no missed tick follows at " << real;
    }
}

TEST(RealTime, StallsAtRandomMomentsPlayTheSameGameOnlyLater) {
    // A 20-second round played to its end with the player turning every 7 steps: once
    // straight, once with the program stalled for 3 s at random moments.
    auto play = [](std::vector<int64_t> stalls) {
        RealPlay t;
        size_t next = 0;
        while (!t.g.crashed && t.real < 200000) {
            ++t.real;
            if (next < stalls.size() && t.real >= stalls[next]) {
                t.real += 3000;
                ++next;
            }
            const std::pair<int, int> ran = t.wake();
            EXPECT_LE(ran.first, 1) << "steps in one wake-up at " << t.real;
            EXPECT_LE(ran.second, 1) << "countdown seconds in one wake-up at " << t.real;
        }
        return std::make_pair(t.seen, t.real);
    };
    std::mt19937 rng(13);
    std::vector<int64_t> stalls;
    for (int64_t at = 0; stalls.size() < 8;) stalls.push_back(at += 500 + rng() % 2500);

    const auto straight = play({});
    const auto stalled = play(stalls);
    ASSERT_GT(straight.first.size(), 100u);
    EXPECT_EQ(straight.first.back().timeLeft, 0);
    EXPECT_TRUE(stalled.first == straight.first);
    // Later by each stall, less the part of it the game spent waiting for its next tick.
    EXPECT_GT(stalled.second, straight.second + 2000 * static_cast<int64_t>(stalls.size()));
    EXPECT_LE(stalled.second, straight.second + 3000 * static_cast<int64_t>(stalls.size()));
}
