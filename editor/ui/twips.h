// Twips to logical pixels for the editor window: 15 twips a pixel.
#pragma once

#include <cmath>

namespace youlong::editor::ui {

inline constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

}  // namespace youlong::editor::ui
