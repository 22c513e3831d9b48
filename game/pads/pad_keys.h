// Which key a pad's button stands for: a pad's button is a key, so the game has one
// road for every input. The D-pad steers the pad's snake while a game is on screen and
// moves like the arrows everywhere else (the title, the panels, the boxes).
#pragma once

#include <array>

#include "game/pads/pad_events.h"
#include "game/parts/snake.h"

namespace youlong {

// What the keys would reach now, as the window reads it from the records.
struct PadScene {
    bool playScreen = false;  // a game on screen, no box or panel holding the keys
    bool twoPlayer = false;
    bool swapped = false;  // the players' option: pad 1 steers snake 2, pad 2 snake 1
    std::array<Steering, 2> steering{kSnakeTraits[0].keys, kSnakeTraits[1].keys};
    bool roundLive = false;  // a round being played (not over, waiting for Enter)
    // A live round halted by a pause: the step timers off, each snake's direction kept.
    bool paused = false;
    std::array<int, 2> dir{};  // the key each snake moves by, 0 before its first
};

// A virtual-key code (the model's) with Shift for Shift+Tab; code 0 is no key.
struct PadKey {
    int code = 0;
    bool shift = false;
    bool operator==(const PadKey&) const = default;
};

// The snake a pad steers: pad 1 snake 1 and pad 2 snake 2 in a two-player game (the
// other way round when swapped); in a one-player game every pad steers the one snake.
// Pads past the second steer none.
int snakeOfPad(int slot, bool twoPlayer, bool swapped = false);

// The key a press of button on the pad in slot gives.
PadKey padKey(const PadScene& scene, int slot, PadButton button);

}  // namespace youlong
