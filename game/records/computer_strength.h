// The strength the computer plays snake 2 at, as the player's options keep it.
#pragma once

#include <string>

namespace youlong {

// The three strengths the player picks from when the computer plays snake 2.
enum class Strength : int { Novice = 0, Veteran = 1, Master = 2 };

// As the options and the board name it: 新手, 老手, 高手.
std::string strengthName(Strength s);

}  // namespace youlong
