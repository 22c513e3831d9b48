// The colours the field is drawn in: the game's own, or a colour-safe palette whose
// snakes, food and obstacles differ in lightness as well as hue (they stay apart in
// greyscale and to red-green colour blind eyes) and whose text stands out from its plate.
#pragma once

#include "game/controls/form.h"

namespace youlong {

// What a shape of the field stands for.
enum class FieldRole { Head1, Body1, Head2, Body2, Food, Obstacle };

// The colour-safe palette's plain field, drawn in place of the desktop's picture: text
// and shapes are measured against a known colour.
constexpr Colour kSafeField = 0x001C1614;  // #14161C

// A shape's fill in the colour-safe palette.
Colour safeFill(FieldRole role);

// A caption's colour made readable on a plate: the colour itself when it stands out by
// kReadableContrast already, else the same hue moved towards white (on a dark plate) or
// black (on a light one) until it does.
constexpr double kReadableContrast = 4.5;
Colour readableOn(Colour text, Colour plate);

// The contrast ratio of two colours (1 to 21), from their relative luminance (sRGB).
double contrastRatio(Colour a, Colour b);
// The relative luminance of a colour (0 black to 1 white).
double relativeLuminance(Colour c);

}  // namespace youlong
