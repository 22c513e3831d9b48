// The game's fixed numbers, each written once: the settings' ranges and defaults, the
// challenge's levels, the default record holder.
#pragma once

namespace youlong {

// Speed: the settings bars' range, and what a missing (0) value stands for. A snake
// steps every kStepBase - speed milliseconds.
inline constexpr int kMinSpeed = 10;
inline constexpr int kMaxSpeed = 100;
inline constexpr int kDefaultSpeed = 80;
inline constexpr int kStepBase = 160;
// A timer takes intervals of 0 to 65535 milliseconds.
inline constexpr int kMaxTimerInterval = 65535;

// Initial length: the same for the length bars.
inline constexpr int kMinLength = 5;
inline constexpr int kMaxLength = 50;
inline constexpr int kDefaultLength = 5;
// The most elements a snake can have: they are numbered by a 16-bit Integer.
inline constexpr int kMaxSnakeLength = 32767;
// A length as a snake can have it: at least its head, at most kMaxSnakeLength elements.
// Nothing else bounds a stored length; a damaged file's 0 or less would break the body
// ring at the first meal, and one of millions would build a snake no machine can hold.
constexpr int lengthASnakeCanHave(int length) {
    return length < 1 ? 1 : (length > kMaxSnakeLength ? kMaxSnakeLength : length);
}

// The challenge has ten levels; level 1 always starts at the shortest length.
inline constexpr int kLastLevel = 10;
// Level 1 lasts a minute and buys the run a life for every kPointsPerLife points.
inline constexpr int kPointsPerLife = 5;
// Added to the hero list's top level when the last level is cleared: any level above
// kLastLevel marks a winner ("蛇王").
inline constexpr int kWinnerBonus = kLastLevel + 1;

// Shown and stored wherever a record's holder has no name.
inline constexpr const char* kDefaultHolder = "qox";

}  // namespace youlong
