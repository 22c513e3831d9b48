// One snake's share of the game state, by reference, and what tells the two snakes apart.
#pragma once

#include <cstdint>

#include "game/core/form.h"
#include "game/core/timer.h"

namespace youlong {

// The keys that steer one snake, one a direction.
struct Steering {
    int left, up, right, down;
    bool steers(int key) const { return key == left || key == up || key == right || key == down; }
    // A turn onto the opposite direction: the key sums of the two axes give it.
    bool reverses(int wanted, int current) const {
        return wanted == up + down - current || wanted == left + right - current;
    }
};

// What differs between snake 1 and snake 2, as data.
struct SnakeTraits {
    int number;            // 1 or 2: the step timer is Timer1 or Timer4, the watch Timer5 or Timer6
    Steering keys;         // the arrows, or W/A/S/D
    Colour body;           // the fill of the body elements
    bool solo;             // the one-player game's snake: its steps are counted, recorded and replayed
};

// The fields of one snake under the names the game keeps them by: snake(1) gives cmd,
// wantDir1, dir1, neck1X, ...; snake(2) gives cmdB, wantDir2, dir2, neck2X, ....
struct Snake {
    const SnakeTraits& traits;
    GameTimer& stepTimer;  // Timer1 or Timer4
    ShapeArray& body;  // element 0 the head, 1 the neck, 2 .. tail the body ring
    int& wantDir;
    int& dir;
    int32_t& neckX;
    int32_t& neckY;
    int& tail;
    int& ring;
    bool& armed;
    bool& ate;
    int16_t& score;
};

} // namespace youlong
