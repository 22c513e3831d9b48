// The snake step: Timer1 moves snake 1 and Timer4 snake 2 by one cell.
#include "game/core/game.h"
#include "game/core/rounding.h"

namespace youlong {

namespace {

// The directions of one snake, by the key codes that give them.
struct Steering {
    int left, up, right, down;
};
constexpr Steering kArrows{37, 38, 39, 40};
constexpr Steering kLetters{65, 87, 68, 83};

} // namespace

// Steps 6 to 9 of a step, shared by both snakes: note the neck, move the head and let
// the neck follow, wrap the head at the edges, and move the body element at the tail
// end of the ring onto the spot the neck has left.
//
// The body ring: cmd(2) .. cmd(tail) are never shifted. With ring = k the snake reads
// head, neck, cmd(k), cmd(k-1), .., cmd(2), cmd(tail), .., cmd(k+1); the element after
// k (k+1, or 2 after the last index) is the tail end and is the one that moves.
static void moveSnake(Game& g, ShapeArray& body, int dir, const Steering& s, int32_t& neckX,
                      int32_t& neckY, int& ring) {
    Shape& head = body[0];
    const bool hasNeck = body.ubound() >= 1;
    if (hasNeck) {
        neckX = roundEven(body[1].left);
        neckY = roundEven(body[1].top);
    }
    const float cs = static_cast<float>(g.cellSize);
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

    // Exact comparisons, in this order: a head off the grid never wraps.
    const int32_t rowsSpan = g.gridRows * g.cellSize;
    const int32_t colsSpan = g.gridCols * g.cellSize;
    if (head.top + cs == 0 && dir == s.up) head.top = static_cast<float>((g.gridRows - 1) * g.cellSize);
    if (head.top == static_cast<float>(rowsSpan) && dir == s.down) head.top = 0;
    if (head.left + cs == 0 && dir == s.left) head.left = static_cast<float>((g.gridCols - 1) * g.cellSize);
    if (head.left == static_cast<float>(colsSpan) && dir == s.right) head.left = 0;

    ring += 1;
    if (ring > body.ubound()) ring = 2;
    if (ring <= body.ubound()) {
        body[ring].left = static_cast<float>(neckX);
        body[ring].top = static_cast<float>(neckY);
    }
}

// Grows a snake by one element on the neck's former cell, right behind the neck.
static void grow(ShapeArray& body, int& tail, Colour fill, int32_t neckX, int32_t neckY) {
    tail += 1;
    while (body.ubound() < tail) body.load(body.ubound() + 1);
    Shape& e = body[tail];
    e.visible = true;
    e.fillColour = fill;
    e.left = static_cast<float>(neckX);
    e.top = static_cast<float>(neckY);
}

// What a meal of either snake shares: the pair's joint score in a two-player game,
// then the food on a fresh cell (hidden while no cell is free).
void Game::ServeNextMeal() {
    if (twoPlayer == 1) {
        pairScore = score1 >= score2 ? score2 : score1;
        setCaption(21, format000(pairScore));
        if (highScore < pairScore) newRecord = true;
    }
    PlaceFood();
    imgFood.left = static_cast<float>(foodX);
    imgFood.top = static_cast<float>(foodY);
    if (foodParked) imgFood.visible = false;
}

void Game::Timer1_Timer() {
    tickCount += 1;
    if (wantDir1 == 78 - dir1 || wantDir1 == 76 - dir1) wantDir1 = dir1;
    if (wantDir1 != dir1 && !replaying && gameMode == 1) {
        movieTick = tickCount;
        movieRecNo += 1;
        movieDir = wantDir1;
        if (replayStore)
            replayStore->writeMove(movieRecNo, MoveRecord{static_cast<int16_t>(movieDir), static_cast<int16_t>(movieTick)});
    }
    if (replaying && turnDueNow()) {
        // A recorded direction passed the reversal test when it was recorded.
        wantDir1 = movieDir;
        movieRecNo += 1;
        MoveRecord next = replayStore ? replayStore->readPlayedMove(movieRecNo) : MoveRecord{};
        movieDir = next.direction;
        movieTick = next.tick;
    }
    dir1 = wantDir1;
    moveSnake(*this, cmd, dir1, kArrows, neck1X, neck1Y, ring1);

    if (WithinHalfCell(cmd[0], imgFood)) ate1 = true;
    if (ate1) {
        platform_.playSound((appDir / "Sounds" / "Eat.wav").string());
        score1 += 1;
        setCaption(11, format000(score1));
        setCaption(22, format000(score1));
        if (twoPlayer == 0 && highScore < score1) newRecord = true;
        ServeNextMeal();
        ate1 = false;
        grow(cmd, tail1, kBody1, neck1X, neck1Y);
        armed1 = true;
        CheckLevelTarget();
    }
    Timer5_Timer();
    replayEventsAfterStep();
}

void Game::Timer4_Timer() {
    if (wantDir2 == 170 - dir2 || wantDir2 == 133 - dir2) wantDir2 = dir2;
    dir2 = wantDir2;
    moveSnake(*this, cmdB, dir2, kLetters, neck2X, neck2Y, ring2);

    if (WithinHalfCell(cmdB[0], imgFood)) ate2 = true;
    if (ate2) {
        platform_.playSound((appDir / "Sounds" / "Eat.wav").string());
        score2 += 1;
        setCaption(23, format000(score2));
        ServeNextMeal();
        ate2 = false;
        grow(cmdB, tail2, kBody2, neck2X, neck2Y);
        armed2 = true;
        CheckLevelTarget();
    }
    Timer6_Timer();
}

} // namespace youlong
