// The snake step: Timer1 moves snake 1 and Timer4 snake 2 by one cell (each snake's stepTimer).
#include "game/controls/rounding.h"
#include "game/core/game.h"

namespace youlong {

// The move of a step, the same for both snakes: note the neck, move the head and let
// the neck follow, wrap the head at the edges, and move the body element at the tail
// end of the ring onto the spot the neck has left.
//
// The body ring: body(2) .. body(tail) are never shifted. With ring = k the snake reads
// head, neck, body(k), body(k-1), .., body(2), body(tail), .., body(k+1); the element after
// k (k+1, or 2 after the last index) is the tail end and is the one that moves.
static void moveSnake(const Game& g, SnakeState& snake, const Steering& s) {
    ShapeArray& body = snake.body;
    const int dir = snake.dir;
    int32_t& neckX = snake.neckX;
    int32_t& neckY = snake.neckY;
    int& ring = snake.ring;
    Shape& head = body[0];
    const bool hasNeck = body.ubound() >= 1;
    if (hasNeck) {
        neckX = roundEven(body[1].left);
        neckY = roundEven(body[1].top);
    }
    const float cs = static_cast<float>(g.grid.cellSize);
    float neckLeft = head.left, neckTop = head.top;
    bool moved = true;
    if (dir == s.left) {
        head.left -= cs;
        neckLeft = head.left + cs;
    } else if (dir == s.up) {
        head.top -= cs;
        neckTop = head.top + cs;
    } else if (dir == s.right) {
        head.left += cs;
        neckLeft = head.left - cs;
    } else if (dir == s.down) {
        head.top += cs;
        neckTop = head.top - cs;
    } else {
        moved = false;
    }
    if (moved && hasNeck) {
        body[1].left = neckLeft;
        body[1].top = neckTop;
    }

    // Exact float comparisons, in this order: a head off the grid never wraps. Stored
    // maps and recorded games rely on this; a tolerance would wrap heads they do not.
    const int32_t rowsSpan = g.grid.rows * g.grid.cellSize;
    const int32_t colsSpan = g.grid.cols * g.grid.cellSize;
    if (head.top + cs == 0 && dir == s.up) head.top = static_cast<float>((g.grid.rows - 1) * g.grid.cellSize);
    if (head.top == static_cast<float>(rowsSpan) && dir == s.down) head.top = 0;
    if (head.left + cs == 0 && dir == s.left) head.left = static_cast<float>((g.grid.cols - 1) * g.grid.cellSize);
    if (head.left == static_cast<float>(colsSpan) && dir == s.right) head.left = 0;

    ring += 1;
    if (ring > body.ubound()) ring = 2;
    if (ring <= body.ubound()) {
        body[ring].left = static_cast<float>(neckX);
        body[ring].top = static_cast<float>(neckY);
    }
}

// Grows a snake by one element on the neck's former cell, right behind the neck.
static void grow(SnakeState& s, const SnakeTraits& t) {
    s.tail += 1;
    while (s.body.ubound() < s.tail) s.body.load(s.body.ubound() + 1);
    Shape& e = s.body[s.tail];
    e.visible = true;
    e.fillColour = t.body;
    e.left = static_cast<float>(s.neckX);
    e.top = static_cast<float>(s.neckY);
}

// What a meal of either snake shares: the pair's joint score in a two-player game,
// then the food on a fresh cell (hidden while no cell is free).
void Game::ServeNextMeal() {
    if (settings.twoPlayer) {
        pairScore = snakes[0].score >= snakes[1].score ? snakes[1].score : snakes[0].score;
        captions.setCaption(lbl, kLblPairScore, format000(pairScore));
        if (highScore < pairScore) newRecord = true;
    }
    food.PlaceFood(foodField());
    imgFood.left = static_cast<float>(food.x);
    imgFood.top = static_cast<float>(food.y);
    if (food.parked) imgFood.visible = false;
}

// One step of a snake: the turn it may take, the move and a meal. Inline, so that each
// timer's copy sees its snake's fields at fixed places (the step benchmark).
[[gnu::always_inline]] inline void Game::stepSnake(SnakeState& s, const SnakeTraits& t) {
    if (t.solo) recorder.countStep();
    if (t.keys.reverses(s.wantDir, s.dir)) s.wantDir = s.dir;
    // Snake 1's turns are recorded in a custom-map game and taken from the record in a replay.
    if (t.solo) recorder.turn(s.wantDir, s.dir, settings.gameMode == GameType::CustomMap);
    s.dir = s.wantDir;
    moveSnake(*this, s, t.keys);

    if (grid.WithinHalfCell(s.body[0], imgFood)) {
        files.playSound("Eat.wav", options.sound);
        s.score += 1;
        captions.showScore(lbl, s, t);
        if (t.solo && !settings.twoPlayer && highScore < s.score) newRecord = true;
        ServeNextMeal();
        grow(s, t);
        s.armed = true;
        challenge.CheckLevelTarget(*this);
    }
}

// Each step is followed by its snake's watch pass; in a replay, by what the record game
// did after that step (a paid pause, the time running out).
[[gnu::hot]] void Game::Timer1_Timer() {
    stepSnake(snakes[0], kSnakeTraits[0]);
    Timer5_Timer();
    if (recorder.replaying() && roundLive) replayEventsAfterStep();
}

// The computer steering snake 2 looks at the field after each of its steps, once the
// ticks due at that moment have fired.
[[gnu::hot]] void Game::Timer4_Timer() {
    stepSnake(snakes[1], kSnakeTraits[1]);
    Timer6_Timer();
    if (computer.steers()) clock.post();
}

}  // namespace youlong
