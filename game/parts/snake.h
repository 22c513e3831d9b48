// One snake's state as a value, and what tells the two snakes apart as constant data.
#pragma once

#include <array>
#include <cstdint>

#include "game/controls/form.h"
#include "game/parts/timer.h"

namespace youlong {

// Virtual-key codes the game reacts to, a group of keys on a line.
// clang-format off
enum Key : int {
    kKeyTab = 9, kKeyEnter = 13, kKeyEsc = 27, kKeySpace = 32,
    kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40,
    kKeyA = 65, kKeyD = 68, kKeyS = 83, kKeyW = 87,
    kKeyM = 77,  // the sound switch
    kKeyG = 71,  // racing the record switched, between rounds
};
// clang-format on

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
    int index;      // 0 or 1: the snake's place in Game::snakes
    Steering keys;  // the arrows, or W/A/S/D
    Colour body;    // the fill of the body elements
    bool solo;      // the one-player game's snake: its steps are counted, recorded and replayed
};

// snakes[0] on the arrows (the one-player snake), snakes[1] on W/A/S/D.
inline constexpr std::array<SnakeTraits, 2> kSnakeTraits{{
    {0, {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}, kBody1, true},
    {1, {kKeyA, kKeyW, kKeyD, kKeyS}, kBody2, false},
}};

// One snake: its shapes, where it goes, its score and its two timers.
struct SnakeState {
    explicit SnakeState(const int64_t* clock) : stepTimer(clock, 64), watchTimer(clock, 1) {}

    // The waiting state of a new round: tail at length - 1, no direction, not armed.
    // The body and the score are the caller's (a round may keep the score).
    void resetForRound(int length) {
        tail = length - 1;
        armed = false;
        ring = 0;
        wantDir = 0;
        dir = 0;
    }
    // Back at the title: no body elements, the waiting state, the starting score.
    void resetForTitle(int length) {
        body.unloadAll();
        resetForRound(length);
        score = static_cast<int16_t>(length / 2);
    }
    // Body elements 1 .. count - 1 loaded in the snake's fill, stacked where they are made.
    void loadBody(int count, Colour fill) {
        for (int i = 1; i <= count - 1; ++i) {
            body.load(i);
            body[i].fillColour = fill;
            body[i].visible = true;
        }
    }

    ShapeArray body;               // element 0 the head, 1 the neck, 2 .. tail the body ring
    int wantDir = 0;               // the key last pressed for it
    int dir = 0;                   // the key it moves by
    int32_t neckX = 0, neckY = 0;  // the neck's cell before the last step
    int tail = 0;
    int ring = 0;        // the ring's newest element (the tail end follows it)
    bool armed = false;  // steered since the round began: its watch tests the head
    int16_t score = 0;
    GameTimer stepTimer;   // Timer1 / Timer4 of the form: one step a tick
    GameTimer watchTimer;  // Timer5 / Timer6: the collision watch
};

}  // namespace youlong
