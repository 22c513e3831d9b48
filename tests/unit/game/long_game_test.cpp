// Long random games of two snakes: invariants of the body ring, and the same game whichever
// way the collision watch is delivered.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "game/core/game.h"
#include "tests/support/fake_platform.h"
#include "tests/support/free_play.h"

using namespace youlong;

namespace {

// A seed becomes a timed list of key presses, play() feeds the list to a fresh game on a fake
// platform, and each press leaves one text snapshot in the trace. The tests check invariants
// during play, compare the traces of two watch modes entry by entry, or hash a trace against a
// pinned value. The seed feeds both the script and the platform, so a run can be repeated from it
// alone.
struct Event {
    int64_t at;
    int key;
};

// Random players: mostly steering, now and then a pause, Enter, or Esc to the title.
std::vector<Event> randomScript(unsigned seed, int count) {
    std::mt19937 rng(seed);
    const int keys[] = {kKeyLeft, kKeyUp, kKeyRight, kKeyDown, kKeyA, kKeyW, kKeyD, kKeyS};
    std::uniform_int_distribution<int> gap(0, 400), pick(0, 7), kind(0, 99);
    std::vector<Event> events;
    int64_t t = 0;
    for (int i = 0; i < count; ++i) {
        t += gap(rng);
        int k = kind(rng);
        // Out of 100 draws, 0-87 steer, 88-92 pause, 93-98 are Enter and 99 is Esc. pick is drawn
        // only for steering, so moving a limit shifts every later draw and with it the pinned
        // hashes.
        int key = k < 88 ? keys[pick(rng)] : k < 93 ? kKeySpace : k < 99 ? kKeyEnter : kKeyEsc;
        events.push_back({t, key});
    }
    return events;
}

bool onCell(const Game& g, const Shape& s) {
    const int32_t x = static_cast<int32_t>(s.left), y = static_cast<int32_t>(s.top);
    // The cast drops any fraction, so 40.5 becomes 40 and fails the comparison. The tests against
    // zero are needed because a negative multiple of the cell size also leaves remainder 0.
    return static_cast<float>(x) == s.left && static_cast<float>(y) == s.top && x % g.grid.cellSize == 0 &&
           y % g.grid.cellSize == 0 && x >= 0 && y >= 0 && x < g.grid.cols * g.grid.cellSize &&
           y < g.grid.rows * g.grid.cellSize;
}

// ring must be a valid index into the body, from 0 to tail. A failed ASSERT leaves only this
// function, and checkInvariants goes on.
void checkSnake(const Game& g, const ShapeArray& a, int tail, int ring, const char* name) {
    SCOPED_TRACE(name);
    ASSERT_EQ(a.ubound(), tail);
    ASSERT_GE(ring, 0);
    ASSERT_LE(ring, tail);
    for (int i = 0; i <= a.ubound(); ++i) {
        ASSERT_TRUE(onCell(g, a[i])) << "element " << i << " at " << a[i].left << "," << a[i].top;
        ASSERT_TRUE(a[i].visible) << i;
    }
}

void checkInvariants(const Game& g) {
    if (!g.inGame) {
        // ubound is the last index, so 0 means that only one element is left.
        ASSERT_EQ(g.snakes[0].body.ubound(), 0);
        ASSERT_EQ(g.snakes[1].body.ubound(), 0);
        return;
    }
    checkSnake(g, g.snakes[0].body, g.snakes[0].tail, g.snakes[0].ring, "snake 1");
    checkSnake(g, g.snakes[1].body, g.snakes[1].tail, g.snakes[1].ring, "snake 2");
    ASSERT_EQ(g.playfield.Block.ubound(), 0);
    if (!g.food.parked) {
        ASSERT_TRUE(onCell(g, g.imgFood));
        // Tighter than onCell: food must also keep out of the last column and row. With 30 columns
        // of 20, left may be 560 but not 580.
        ASSERT_LT(g.imgFood.left, static_cast<float>((g.grid.cols - 1) * g.grid.cellSize));
        ASSERT_LT(g.imgFood.top, static_cast<float>((g.grid.rows - 1) * g.grid.cellSize));
    }
    ASSERT_LE(g.pairScore, std::min(g.snakes[0].score, g.snakes[1].score));
    ASSERT_FALSE(g.crashed && g.roundLive);
}

// What the player sees, after each event.
std::string snapshot(const Game& g, const FakePlatform& p) {
    // This text is compared and hashed, so changing a separator or the field order alone alters
    // the pinned hashes.
    std::ostringstream s;
    s << g.clock.now() << " t" << g.recorder.tick() << " s" << g.snakes[0].score << "/" << g.snakes[1].score << "/"
      << g.pairScore << " c" << g.crashed << g.roundLive << " tl" << g.timeLeft << " snd" << p.sounds.size() << " f"
      << g.imgFood.left << "," << g.imgFood.top << " |";
    for (const ShapeArray* a : {&g.snakes[0].body, &g.snakes[1].body})
        for (const Shape& e : a->elements()) s << " " << e.left << "," << e.top;
    return s.str();
}

struct Outcome {
    std::vector<std::string> trace;
    int steps = 0;
    int meals = 0;
    int lives = 0;
};

// Snake 2 is a person's, or the computer's at `computer`'s strength (W/A/S/D then do nothing).
Outcome play(WatchMode mode, unsigned seed, int events, bool check, std::optional<Strength> computer = std::nullopt) {
    FakePlatform p(seed);
    Game g(p);
    g.clock.setWatchMode(mode);
    Outcome out;
    int games = 0;
    auto newGame = [&] {
        // Speed runs through 70 to 100, length through 5 to 7, and every second game has a time
        // limit, so the mix repeats after 12 games.
        startFreePlay(g, p,
                      {.speed = 70 + 10 * (games % 4),
                       .length = 5 + games % 3,
                       .twoPlayer = true,
                       .timeLimit = games % 2 ? 25 : 0});
        g.computer.on = computer.has_value();
        g.computer.strength = computer.value_or(Strength::Master);
        ++games;
    };
    newGame();
    int lastTick = 0;
    bool wasCrashed = false;
    auto account = [&] {
        // Only a rise counts: from 40 to 43 adds 3, while a tick count that fell back adds nothing
        // and becomes the new base.
        if (g.recorder.tick() > lastTick) out.steps += g.recorder.tick() - lastTick;
        lastTick = g.recorder.tick();
        // crashed can stay set over many calls, so a life is counted only when it turns true.
        if (g.crashed && !wasCrashed) ++out.lives;
        wasCrashed = g.crashed;
    };
    for (const Event& e : randomScript(seed, events)) {
        // In steps of at most 50 ms, so the invariants are looked at between the steps.
        while (g.clock.now() < e.at) {
            g.clock.advanceTo(std::min(e.at, g.clock.now() + 50));
            account();
            if (check) checkInvariants(g);
        }
        // A key that finds no game running is dropped and starts the next game instead, yet it
        // still leaves a snapshot.
        if (!g.inGame) {
            newGame();
            lastTick = 0;
        } else {
            g.clock.handleEvent([&] { g.Form_KeyDown(e.key); });
            if (e.key == kKeyEnter) lastTick = 0;
        }
        g.clock.advanceTo(g.clock.now());
        account();
        if (check) {
            checkInvariants(g);
            // The flag has to be asked for here, since a failed ASSERT in a helper does not end
            // play(). Returning early leaves meals at 0 and the trace short.
            if (::testing::Test::HasFatalFailure()) return out;
        }
        out.trace.push_back(snapshot(g, p));
    }
    // Counts every sound of the run, whatever caused it.
    out.meals = static_cast<int>(p.sounds.size());
    // EXPECT, because ASSERT needs a function that returns void.
    for (int ms : p.sleeps) EXPECT_TRUE(ms >= 60 && ms <= 100) << ms;
    return out;
}

}  // namespace

TEST(LongGame, InvariantsHoldThroughThousandsOfSteps) {
    const std::pair<unsigned, std::optional<Strength>> cases[] = {
        {1u, std::nullopt}, {2u, std::nullopt}, {3u, std::nullopt}, {4u, Strength::Novice}};
    for (auto [seed, computer] : cases) {
        SCOPED_TRACE(seed);
        Outcome o = play(WatchMode::AfterChanges, seed, 4000, true, computer);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // These floors keep the test from passing on an idle game: 4000 events with a mean gap of
        // 200 ms span about 800 seconds.
        EXPECT_GT(o.steps, 5000);
        EXPECT_GT(o.lives, 10);
        EXPECT_GT(o.meals, 10);
    }
}

TEST(LongGame, TheWatchAfterChangesPlaysTheSameGameAsEveryMillisecond) {
    const std::pair<unsigned, std::optional<Strength>> cases[] = {
        {11u, std::nullopt}, {12u, std::nullopt}, {13u, Strength::Master}};
    for (auto [seed, computer] : cases) {
        SCOPED_TRACE(seed);
        Outcome coalesced = play(WatchMode::AfterChanges, seed, 1500, false, computer);
        Outcome literal = play(WatchMode::EveryMillisecond, seed, 1500, false, computer);
        // Equal sizes come first, so the loop below can index both traces.
        ASSERT_EQ(coalesced.trace.size(), literal.trace.size());
        for (size_t i = 0; i < coalesced.trace.size(); ++i)
            ASSERT_EQ(coalesced.trace[i], literal.trace[i]) << "event " << i;
        EXPECT_GT(coalesced.lives, 5);
        EXPECT_GT(coalesced.steps, 2000);
    }
}

// The games these seeds play, pinned: a change of structure in the step, the keys or
// the watch must leave every snapshot as it was.
TEST(LongGame, TheSeededGamesPlayAsPinned) {
    struct Case {
        unsigned seed;
        uint64_t traceHash;
        std::optional<Strength> computer = std::nullopt;
    };
    const Case cases[] = {{21u, 11055984831384673482ull},
                          {22u, 9888081407185554709ull},
                          {23u, 4761349831024492155ull},
                          {24u, 16741181382454345141ull, Strength::Veteran}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Outcome o = play(WatchMode::AfterChanges, c.seed, 3000, false, c.computer);
        uint64_t h = 1469598103934665603ull;  // FNV-1a over every snapshot
        // The newline marks where each snapshot ends, so "ab", "c" and "a", "bc" feed different
        // bytes. The unsigned product wraps at 64 bits by definition.
        for (const std::string& s : o.trace)
            for (unsigned char ch : s + "\n") h = (h ^ ch) * 1099511628211ull;
        EXPECT_EQ(h, c.traceHash) << o.steps << " steps, " << o.lives << " lives, " << o.meals << " sounds";
    }
}
