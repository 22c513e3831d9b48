// The two snakes' traits, and the view of one snake's fields.
#include "game/core/game.h"

namespace youlong {

namespace {

constexpr SnakeTraits kSnake1{1, {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}, kBody1, true};
constexpr SnakeTraits kSnake2{2, {kKeyA, kKeyW, kKeyD, kKeyS}, kBody2, false};

} // namespace

Snake Game::snake(int number) {
    if (number == 1) return {kSnake1, Timer1, cmd, wantDir1, dir1, neck1X, neck1Y, tail1, ring1, armed1, ate1, score1};
    return {kSnake2, Timer4, cmdB, wantDir2, dir2, neck2X, neck2Y, tail2, ring2, armed2, ate2, score2};
}

} // namespace youlong
