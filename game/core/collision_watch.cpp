// The collision watch: Timer5 and Timer6 (each snake's watchTimer) decide when a life ends.
#include <cmath>

#include "game/core/game.h"

namespace youlong {

// Whether the head is near any of the elements [first, last). Every element is tested
// on every pass; no loop stops at a hit.
static bool nearAny(float half, const Shape& head, const Shape* first, const Shape* last) {
    const float x = head.left, y = head.top;
    bool hit = false;
    // Most elements lie in other columns: the cheap, well-predicted test comes first.
    for (const Shape* e = first; e != last; ++e)
        if (std::fabs(x - e->left) < half) hit |= std::fabs(y - e->top) < half;
    return hit;
}

static bool nearAny(float half, const Shape& head, const ShapeArray& a, int from) {
    const auto& v = a.elements();
    if (static_cast<size_t>(from) >= v.size()) return false;
    return nearAny(half, head, v.data() + from, v.data() + v.size());
}

// One pass for the snake whose head is own[0]: the same test as WithinHalfCell.
// Out of line: inlined into the watch, this loop ran measurably slower in the step benchmark.
[[gnu::noinline, gnu::hot]] static bool headHits(const Game& g, const ShapeArray& own, const ShapeArray& other,
                                                 const ShapeArray& blocks) {
    const float half = static_cast<float>(g.grid.cellSize * 0.5);
    const Shape& head = own[0];
    // The neck (1) is always one cell behind; element 2 is an arbitrary ring member
    // the head may pass over, so the own body counts from 3. Element 2 stays skipped on
    // purpose: recorded games and the maps' records were played with this rule.
    bool hit = nearAny(half, head, own, 3);
    hit |= nearAny(half, head, other, 0);
    hit |= nearAny(half, head, blocks, 0);
    return hit;
}

// The countdown ends the life at 0 whether or not a snake is armed: without that, a
// round whose player never steers would count on below zero and never end. Unarmed, it
// acts only while a round runs: at the title the countdown may still tick, unseen.
bool Game::timeIsUp() {
    if (timeLeft != 0) return false;
    countdownTimer.setEnabled(false);
    crashed = true;
    return true;
}

// One pass of a snake's watch: an armed snake's head on anything, or the time up, ends the life.
inline void Game::watchSnake(SnakeState& s, const SnakeTraits& t) {
    if (!s.armed) {
        if (roundLive && timeIsUp()) EndLife();
        return;
    }
    const ShapeArray& other = snakes[1 - t.index].body;
    if (headHits(*this, s.body, other, playfield.Block)) crashed = true;
    timeIsUp();
    EndLife();
}

[[gnu::hot]] void Game::Timer5_Timer() { watchSnake(snakes[0], kSnakeTraits[0]); }

[[gnu::hot]] void Game::Timer6_Timer() { watchSnake(snakes[1], kSnakeTraits[1]); }

}  // namespace youlong
