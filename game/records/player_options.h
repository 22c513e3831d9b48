// What players set for themselves (keys, sound, colours, the field's area): a plain
// record kept in the per-user store beside the free-play record, never in Youlong.ini.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "game/platform/platform.h"
#include "game/records/computer_strength.h"

namespace youlong {

// A direction key a player chose: matched by its place on the keyboard (the X key
// code), shown by the name its key had when it was chosen unless the layout in use
// names it. scanCode 0 stands for the game's own key for that direction.
struct ChosenKey {
    uint32_t scanCode = 0;
    std::string name;
    friend bool operator==(const ChosenKey&, const ChosenKey&) = default;
};

// The four directions in the order the steering keys are listed: left, up, right, down.
enum Direction : int { kGoLeft = 0, kGoUp = 1, kGoRight = 2, kGoDown = 3 };
using SnakeKeys = std::array<ChosenKey, 4>;

// Every option off or as the game first was: a default-made record plays, looks and
// stores exactly as the game without options.
struct PlayerOptions {
    std::array<SnakeKeys, 2> keys;  // snake 1, snake 2; all the game's own keys by default
    bool sound = true;
    bool wholeMap = false;     // the field on the screen's middle 4:3, every 24 x 18 map seen whole
    bool colourSafe = false;   // the colour-safe palette (game/controls/palette.h) on a plain field
    bool padsSwapped = false;  // pad 1 steers snake 2 and pad 2 snake 1 (two players)
    bool padsOff = false;      // no pad is read at all
    bool computer = false;     // the computer plays snake 2 in a two-player game
    Strength computerStrength = Strength::Veteran;  // at this strength
    bool raceRecord = false;  // "与纪录同跑": a custom map's record game as a ghost beside the player
    friend bool operator==(const PlayerOptions&, const PlayerOptions&) = default;
};

// One row of the options panel: a check box (no choices) or a choice of two or more.
// Adding an option is one field above and one row in kOptionRows (player_options.cpp);
// the store, the panel's model and its widgets all follow this table.
struct OptionRow {
    const char* storeKey;              // under the store's section "Options"
    const char* caption;               // UTF-8, as the panel shows it
    std::vector<const char*> choices;  // empty: a check box
    int (*get)(const PlayerOptions&);  // 0/1 for a check box, else the chosen index
    void (*set)(PlayerOptions&, int);
    int count() const { return choices.empty() ? 2 : static_cast<int>(choices.size()); }
};

// A row's accessors for a bool or enum field of the record.
template <auto Field>
int optionValue(const PlayerOptions& o) {
    return static_cast<int>(o.*Field);
}
template <auto Field>
void setOptionValue(PlayerOptions& o, int v) {
    using Value = std::remove_reference_t<decltype(o.*Field)>;
    if constexpr (std::is_same_v<Value, bool>) o.*Field = v != 0;
    else o.*Field = static_cast<Value>(v);
}
template <auto Field>
OptionRow optionRow(const char* storeKey, const char* caption, std::vector<const char*> choices = {}) {
    return OptionRow{storeKey, caption, std::move(choices), optionValue<Field>, setOptionValue<Field>};
}

const std::vector<OptionRow>& optionRows();

// Read from the store: a missing or unreadable value is its default, and keys that a
// damaged store gives twice fall back to the game's own keys.
PlayerOptions readPlayerOptions(Platform& platform);
// Stored as one change: all values or, when false is returned, none.
bool writePlayerOptions(Platform& platform, const PlayerOptions& options);

}  // namespace youlong
