// The computer at snake 2's keys in whole games: how it steers, and how well each strength plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "game/core/game.h"
#include "tests/support/fake_platform.h"
#include "tests/support/free_play.h"

using namespace youlong;

namespace {

// A two-player free-play game with the computer at snake 2's keys.
struct ComputerGame {
    explicit ComputerGame(unsigned seed, std::optional<Strength> strength, int length = 5) : p(seed), g(p) {
        startFreePlay(g, p, {.speed = 80, .length = length, .twoPlayer = true});
        g.computer.on = strength.has_value();
        g.computer.strength = strength.value_or(Strength::Master);
    }

    FieldShapes field() const { return {g.grid, g.snakes, g.playfield.Block, g.imgFood, g.food.parked}; }
    void press(int key) {
        g.clock.handleEvent([&] { g.Form_KeyDown(key); });
    }

    // Plays until model time `until` or the end of the round, each due tick in turn.
    // Player one is `one` (the same engine on the arrows, pressing right after each step
    // of snake 1, as the computer does for snake 2), or nobody after the first key.
    void playUntil(int64_t until, ComputerPlayer* one) {
        int lastStep = -1;
        while (g.roundLive && g.clock.now() < until) {
            if (one && g.recorder.tick() != lastStep) {
                lastStep = g.recorder.tick();
                const int key = one->keyAfterStep(field(), 0, [this] { return p.rnd(); });
                if (key != 0) press(key);
                continue;
            }
            const int64_t next = g.clock.nextDue();
            if (next < 0) break;
            g.clock.advanceTo(std::min(next, until));
        }
    }

    FakePlatform p;
    Game g;
};

}  // namespace

// Snake 2 takes no keys while the computer steers it; the computer waits for player
// one's first key, then sets off and turns through the same immediate step a key
// gives: one interval's sleep, then the step.
TEST(ComputerGame, SteersSnakeTwoThroughTheKeysPathAndTakesNoKeys) {
    ComputerGame c(3, Strength::Master);
    Game& g = c.g;
    c.press(kKeyW);
    c.g.clock.advanceTo(2000);
    EXPECT_EQ(g.snakes[1].dir, 0) << "snake 2 took a key, or set off before player one";
    EXPECT_FALSE(g.snakes[1].armed);
    EXPECT_TRUE(c.p.sleeps.empty());

    c.press(kKeyRight);  // player one sets off; snake 2's timer starts with it
    ASSERT_EQ(c.p.sleeps.size(), 1u);
    const int64_t started = g.clock.now();
    c.playUntil(started + 80, nullptr);
    // Snake 2's first tick is a step standing still; right after it the computer presses.
    c.playUntil(started + 81, nullptr);
    EXPECT_TRUE(g.snakes[1].armed);
    EXPECT_NE(g.snakes[1].dir, 0);
    ASSERT_GE(c.p.sleeps.size(), 2u);
    EXPECT_EQ(c.p.sleeps[1], 80) << "a turn of the computer is the immediate step after a key's sleep";

    // Later on W/A/S/D still do nothing to it.
    c.playUntil(g.clock.now() + 2000, nullptr);
    const int dir = g.snakes[1].dir;
    for (int key : {kKeyA, kKeyW, kKeyD, kKeyS}) {
        const int sleeps = static_cast<int>(c.p.sleeps.size());
        c.press(key);
        EXPECT_EQ(static_cast<int>(c.p.sleeps.size()), sleeps);
        EXPECT_EQ(g.snakes[1].dir, dir);
    }
}

// Off, snake 2 is a person's again: its keys steer it.
TEST(ComputerGame, OffSnakeTwoIsAPersonsAgain) {
    ComputerGame c(3, std::nullopt);
    c.press(kKeyRight);
    c.press(kKeyW);
    EXPECT_EQ(c.g.snakes[1].dir, kKeyW);
    c.playUntil(c.g.clock.now() + 3000, nullptr);
    EXPECT_EQ(c.g.snakes[1].dir, kKeyW);
}

// The food 4 cells from snake 2 across the field's edge and 7 from snake 1, both going
// for it: the computer takes the way across the edge and eats first.
TEST(ComputerGame, WinsARaceToTheFoodFromTheNearerSide) {
    ComputerGame c(5, Strength::Master);
    Game& g = c.g;
    const float cs = static_cast<float>(g.grid.cellSize);
    auto put = [&](Shape& s, int col, int row) {
        s.left = static_cast<float>(col) * cs;
        s.top = static_cast<float>(row) * cs;
    };
    for (int i = 0; i <= g.snakes[0].body.ubound(); ++i) put(g.snakes[0].body[i], 21, 3);
    for (int i = 0; i <= g.snakes[1].body.ubound(); ++i) put(g.snakes[1].body[i], 1, 10);
    put(g.imgFood, 21, 10);
    c.press(kKeyDown);  // snake 1 sets off down column 21 for the food, 7 cells away
    c.playUntil(g.clock.now() + 700, nullptr);
    EXPECT_EQ(g.snakes[1].score, 3) << "the computer did not eat first";
    EXPECT_EQ(g.snakes[0].score, 2);
    bool acrossTheEdge = false;
    for (const Shape& e : g.snakes[1].body.elements()) acrossTheEdge |= e.left == 23 * cs && e.top == 10 * cs;
    EXPECT_TRUE(acrossTheEdge) << "it went the long way round";
}

namespace {

struct Tally {
    int wins = 0, losses = 0, draws = 0;
};

// Whether snake k's head is on something that ends a life: the watch's own tests.
bool headIsHit(const Game& g, int k) {
    const ShapeArray& own = g.snakes[static_cast<size_t>(k)].body;
    for (int i = 3; i <= own.ubound(); ++i)
        if (g.grid.WithinHalfCell(own[0], own[i])) return true;
    for (const Shape& e : g.snakes[static_cast<size_t>(1 - k)].body.elements())
        if (g.grid.WithinHalfCell(own[0], e)) return true;
    return false;
}

// One round between two strengths, `one` at the arrows and `two` at snake 2, until a
// crash ends it or four minutes of play. The snake that did not crash won; with both
// heads crashed (head on) or none, the one that ate more. 1: snake 1 won, -1: snake 2.
int roundBetween(unsigned seed, Strength one, Strength two) {
    ComputerGame c(seed, two);
    ComputerPlayer player;
    player.on = true;
    player.strength = one;
    c.playUntil(4 * 60 * 1000, &player);
    const Game& g = c.g;
    const bool hit1 = g.crashed && headIsHit(g, 0), hit2 = g.crashed && headIsHit(g, 1);
    if (hit1 != hit2) return hit1 ? -1 : 1;
    const int d = g.snakes[0].score - g.snakes[1].score;
    return d > 0 ? 1 : d < 0 ? -1 : 0;
}

}  // namespace

// Over many seeded rounds each strength beats the weaker ones more often than it loses
// to them, whichever snake it plays.
TEST(ComputerGame, TheStrongerWinsMore) {
    const Strength order[] = {Strength::Novice, Strength::Veteran, Strength::Master};
    for (int weak = 0; weak < 3; ++weak) {
        for (int strong = weak + 1; strong < 3; ++strong) {
            Tally t;
            for (unsigned seed = 1; seed <= 30; ++seed) {
                for (bool strongFirst : {false, true}) {
                    const int d = strongFirst ? roundBetween(seed, order[strong], order[weak])
                                              : -roundBetween(seed, order[weak], order[strong]);
                    (d > 0 ? t.wins : d < 0 ? t.losses : t.draws) += 1;
                }
            }
            EXPECT_GT(t.wins, 2 * t.losses) << "strength " << strong + 1 << " against " << weak + 1 << ": " << t.wins
                                            << " won, " << t.losses << " lost, " << t.draws << " drawn";
        }
    }
}

// Half an hour of rounds between the strongest at both snakes' keys, a new round after
// each crash: once off, snake 2 never stands still, and no food waits long for a snake
// to reach it (no snake circles without getting there).
TEST(ComputerGame, ALongSeededGameHasNoStuckSnake) {
    ComputerGame c(7, Strength::Master, 8);
    Game& g = c.g;
    ComputerPlayer player;
    player.on = true;
    player.strength = Strength::Master;
    const int cells = g.grid.cols * g.grid.rows;
    int rounds = 0, meals = 0;
    const int64_t end = 30 * 60 * 1000;
    while (g.clock.now() < end) {
        int lastStep = -1, foodSince = 0;
        float foodX = g.imgFood.left, foodY = g.imgFood.top;
        while (g.roundLive && g.clock.now() < end) {
            if (g.recorder.tick() == lastStep) {
                g.clock.advanceTo(std::min(g.clock.nextDue(), end));
                continue;
            }
            lastStep = g.recorder.tick();
            if (g.imgFood.left != foodX || g.imgFood.top != foodY) {
                foodX = g.imgFood.left;
                foodY = g.imgFood.top;
                foodSince = lastStep;
                ++meals;
            }
            ASSERT_LT(lastStep - foodSince, cells) << "round " << rounds << ", step " << lastStep;
            if (g.snakes[1].armed) {
                ASSERT_NE(g.snakes[1].dir, 0);
            }
            const int key = player.keyAfterStep(c.field(), 0, [&] { return c.p.rnd(); });
            if (key != 0) c.press(key);
        }
        ++rounds;
        c.press(kKeyEnter);
        c.press(kKeyRight);
    }
    EXPECT_GT(meals, 100);
    EXPECT_GT(rounds, 3);
}
