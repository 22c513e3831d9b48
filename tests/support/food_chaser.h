// A scripted player for recorded games: steers snake 1 at a target cell and notes what the game showed.
#pragma once

#include <functional>
#include <vector>

#include "game/core/game.h"
#include "game/core/replay_check.h"

namespace youlong {

using HeadCell = ReplayCheck::Cell;

// What a game showed: its end, the head's cell after every step and every food cell.
struct PlayedGame {
    int16_t score = 0;
    int endStep = 0;
    std::vector<HeadCell> heads;
    std::vector<HeadCell> foods;
};

class FoodChaser {
public:
    explicit FoodChaser(Game& g) : g_(g) {}

    HeadCell cellOf(float left, float top) const {
        const float cs = static_cast<float>(g_.grid.cellSize);
        return {static_cast<int>(left / cs), static_cast<int>(top / cs)};
    }
    HeadCell head() const { return cellOf(g_.snakes[0].body[0].left, g_.snakes[0].body[0].top); }
    HeadCell food() const { return cellOf(g_.imgFood.left, g_.imgFood.top); }

    // Notes the head of a step taken since the last look and a food cell that changed.
    void look() {
        if (g_.recorder.tick() != lastTick_ && g_.recorder.tick() > 0) played.heads.push_back(head());
        lastTick_ = g_.recorder.tick();
        if (played.foods.empty() || !(played.foods.back() == food())) played.foods.push_back(food());
    }
    // A new round counts its steps from 0 again.
    void newRound() { lastTick_ = 0; }

    // As the window does: the key, then whatever its wait made due.
    void press(int key) {
        g_.clock.handleEvent([&] { g_.Form_KeyDown(key); });
        g_.clock.advanceTo(g_.clock.now());
        look();
    }
    void step() {
        g_.clock.advanceTo(g_.snakes[0].stepTimer.due());
        look();
    }
    void waitSteps(int steps) {
        for (int i = 0; i < steps; ++i) step();
    }

    // The direction that brings the head nearer the target without wrapping, never a reversal.
    int towards(HeadCell target) const {
        const HeadCell h = head();
        int want = g_.snakes[0].dir;
        if (h.col != target.col) want = target.col > h.col ? kKeyRight : kKeyLeft;
        else if (h.row != target.row) want = target.row > h.row ? kKeyDown : kKeyUp;
        const int reverse = g_.snakes[0].dir == 0 ? 0 : (g_.snakes[0].dir % 2 == 0 ? 78 : 76) - g_.snakes[0].dir;
        if (want == reverse)
            want = (want == kKeyLeft || want == kKeyRight) ? (h.row < g_.grid.rows / 2 ? kKeyDown : kKeyUp) : kKeyRight;
        return want;
    }

    // Chases the food until `meals` more are eaten; `before` runs ahead of every move.
    void eat(int meals, const std::function<void()>& before = {}) {
        const int16_t goal = static_cast<int16_t>(g_.snakes[0].score + meals);
        while (g_.snakes[0].score < goal && !g_.crashed && g_.clock.now() < kGiveUp) {
            if (before) before();
            go(towards(food()));
        }
    }
    // Steers at a cell until the life ends (an obstacle there, or the body); `before`
    // runs ahead of every move.
    void runInto(HeadCell target, const std::function<void()>& before = {}) {
        while (!g_.crashed && g_.clock.now() < kGiveUp) {
            if (before) before();
            go(towards(target));
        }
    }
    // Keeps a direction until the life ends: across an edge, the head comes in on the far side.
    void keepGoing(int key) {
        if (g_.snakes[0].dir != key) press(key);
        while (!g_.crashed && g_.clock.now() < kGiveUp) step();
    }
    // A zigzag along two rows, a key every step, round and round the field until the life
    // ends (the countdown, on a map with a time limit).
    void zigzag() {
        const int along = g_.snakes[0].dir == kKeyLeft || g_.snakes[0].dir == kKeyRight ? g_.snakes[0].dir : kKeyRight;
        int across = head().row > 0 ? kKeyUp : kKeyDown;
        while (!g_.crashed && g_.clock.now() < kGiveUp) {
            press(along);
            press(across);
            across = across == kKeyUp ? kKeyDown : kKeyUp;
        }
    }
    // Quick clockwise turns, each a step, round a square of two by two cells: the head
    // comes back onto its own body (at the latest once it has passed element 2).
    void coil() {
        for (int turns = 0; turns < 16 && !g_.crashed; ++turns)
            press(clockwise(g_.snakes[0].dir == 0 ? kKeyUp : g_.snakes[0].dir));
    }

    // Called when the life has ended.
    void finish() {
        played.score = g_.snakes[0].score;
        played.endStep = g_.recorder.tick();
    }

    PlayedGame played;

private:
    static int clockwise(int dir) {
        switch (dir) {
        case kKeyUp: return kKeyRight;
        case kKeyRight: return kKeyDown;
        case kKeyDown: return kKeyLeft;
        default: return kKeyUp;
        }
    }
    static constexpr int64_t kGiveUp = 3'600'000;  // an hour of game time: the script went wrong
    void go(int want) {
        if (want != g_.snakes[0].dir) press(want);
        else step();
    }
    Game& g_;
    int lastTick_ = 0;
};

}  // namespace youlong
