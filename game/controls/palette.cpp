// The colour-safe palette: its fills by role, and captions made readable on their plate.
#include "game/controls/palette.h"

#include <algorithm>
#include <cmath>

namespace youlong {

namespace {

constexpr Colour rgb(int r, int g, int b) { return static_cast<Colour>(r | (g << 8) | (b << 16)); }
int red(Colour c) { return static_cast<int>(c & 0xFF); }
int green(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// c moved by t (0 to 1) towards target, channel by channel.
Colour mix(Colour c, Colour target, double t) {
    const auto towards = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
    return rgb(towards(red(c), red(target)), towards(green(c), green(target)), towards(blue(c), blue(target)));
}

}  // namespace

// Each role a step of lightness (CIE L* about 30, 44, 56, 68, 80, 93 against the field's 7)
// and a hue of its own: dark brown obstacles, snake 2 in reddish purple (head darker),
// snake 1 in sky blue (head darker), the food pale yellow. Blue against orange-purple
// and yellow stays apart for protanopes and deuteranopes, and lightness alone keeps
// every role apart in greyscale.
Colour safeFill(FieldRole role) {
    switch (role) {
    case FieldRole::Obstacle: return rgb(0x58, 0x43, 0x2D);
    case FieldRole::Head2: return rgb(0xA5, 0x46, 0x7E);
    case FieldRole::Body2: return rgb(0xCF, 0x5E, 0xA3);
    case FieldRole::Head1: return rgb(0x45, 0xAF, 0xE8);
    case FieldRole::Body1: return rgb(0x8B, 0xCF, 0xF4);
    case FieldRole::Food: return rgb(0xFA, 0xEF, 0x63);
    }
    return rgb(0xFA, 0xEF, 0x63);
}

double relativeLuminance(Colour c) {
    return 0.2126 * linear(red(c)) + 0.7152 * linear(green(c)) + 0.0722 * linear(blue(c));
}

double contrastRatio(Colour a, Colour b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour readableOn(Colour text, Colour plate) {
    if (contrastRatio(text, plate) >= kReadableContrast) return text;
    // Away from the plate: towards white on a dark one, towards black on a light one.
    const Colour target = relativeLuminance(plate) < 0.18 ? rgb(255, 255, 255) : rgb(0, 0, 0);
    for (int step = 1; step <= 20; ++step) {
        const Colour moved = mix(text, target, step / 20.0);
        if (contrastRatio(moved, plate) >= kReadableContrast) return moved;
    }
    return target;
}

}  // namespace youlong
