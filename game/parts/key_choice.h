// Keys chosen for the snakes' directions: which code the key handler gets for a key
// pressed, and whether a key may be chosen for a direction.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/records/player_options.h"

namespace youlong {

// A key as the window hands it on: the game's code for it (0 for none), its place on
// the keyboard (X key code, 0 when unknown) and its name on the layout in use.
struct KeyPress {
    int code = 0;
    uint32_t scanCode = 0;
    std::string name;
};

// The game's own key code of a snake's direction: the arrows, W/A/S/D.
int ownKeyCode(size_t snake, Direction direction);
// The name a direction's key is shown by: the chosen key's, or the game's own key's.
std::string shownKeyName(const ChosenKey& key, size_t snake, Direction direction);
// The same by its name on the layout in use, else the name it was chosen by: as the
// options panel shows it.
std::string keyNameOn(Platform& platform, const ChosenKey& key, size_t snake, Direction direction);
// A snake's four steering keys as a hint names them: "方向键" for snake 1's own arrows,
// else the keys' names for up, left, down and right ("W A S D" for snake 2's own).
std::string steeringKeysWord(Platform& platform, const SnakeKeys& keys, size_t snake);

// The code the key handler gets for a key pressed. A chosen key gives its direction's
// own code, whatever the key; the game's own key of a direction that has a chosen key
// gives 0 (it steers no more); every other key keeps its code. With no key chosen this
// is the code itself.
int steeringCode(const std::array<SnakeKeys, 2>& keys, int code, uint32_t scanCode);

// Why a key may not steer snake's direction: what holds it already (the other
// directions, the other snake, Space, Enter, Esc, M, G), or that its place is unknown.
// Empty when it may.
std::string refusalOf(const std::array<SnakeKeys, 2>& keys, const KeyPress& key, size_t snake, Direction direction);

// The snakes' and directions' words, as the panel shows them.
const char* snakeWord(size_t snake);
const char* directionWord(Direction direction);

}  // namespace youlong
