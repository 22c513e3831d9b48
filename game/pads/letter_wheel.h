// A name spelt with a pad, letter by letter, as arcade games take initials: Up and Down
// turn the letter under the cursor, Left and Right move the cursor, X rubs the letter out.
#pragma once

#include <string>

#include "game/pads/pad_events.h"

namespace youlong {

struct SpeltName {
    std::u32string text;
    size_t cursor = 0;  // the letter being turned; text.size() is the place after the last
};

// The letters the wheel turns through, in order.
inline constexpr char32_t kWheelLetters[] = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Applies one press; a name is never longer than maxLength letters. True when the
// button is one of the wheel's (the others are the box's keys).
bool turnWheel(SpeltName& name, PadButton button, size_t maxLength);

}  // namespace youlong
