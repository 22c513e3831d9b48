// The strength the computer plays snake 2 at, as the player's options keep it.
#pragma once

#include <string>

namespace youlong {

// Off, or one of the three strengths the player picks ("电脑控制").
enum class Strength : int { Off = 0, Novice = 1, Veteran = 2, Master = 3 };

// As the options and the board name it: 新手, 老手, 高手 (empty when off).
std::string strengthName(Strength s);

}  // namespace youlong
