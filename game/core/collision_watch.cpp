// The collision watch: Timer5 and Timer6 decide when a life ends.
#include "game/core/game.h"

namespace youlong {

// One pass for the snake whose head is own[0]. Every element is tested on every pass;
// no loop stops at a hit.
static bool headHits(const Game& g, const ShapeArray& own, const ShapeArray& other, const ShapeArray& blocks) {
    const Shape& head = own[0];
    bool hit = false;
    // The neck (1) is always one cell behind; element 2 is an arbitrary ring member
    // the head may pass over, so the own body counts from 3.
    for (int i = 3; i <= own.ubound(); ++i) hit |= g.WithinHalfCell(head, own[i]);
    for (int i = 0; i <= other.ubound(); ++i) hit |= g.WithinHalfCell(head, other[i]);
    for (int i = 0; i <= blocks.ubound(); ++i) hit |= g.WithinHalfCell(head, blocks[i]);
    return hit;
}

// The countdown ends the life at 0 whether or not a snake is armed: without that, a
// round whose player never steers would count on below zero and never end.
bool Game::timeIsUp() {
    if (timeLeft != 0) return false;
    Timer3.setEnabled(false);
    crashed = true;
    return true;
}

void Game::Timer5_Timer() {
    if (!armed1) {
        if (roundLive && timeIsUp()) EndLife();
        return;
    }
    if (headHits(*this, cmd, cmdB, Block)) crashed = true;
    timeIsUp();
    EndLife();
}

void Game::Timer6_Timer() {
    if (!armed2) {
        if (roundLive && timeIsUp()) EndLife();
        return;
    }
    if (headHits(*this, cmdB, cmd, Block)) crashed = true;
    timeIsUp();
    EndLife();
}

} // namespace youlong
