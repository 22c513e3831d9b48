// The colour-safe palette, computed from its colours: every role apart in greyscale and
// to protanopes and deuteranopes, and every caption readable on its plate.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/controls/palette.h"
#include "game/core/game.h"
#include "tests/support/fake_platform.h"

using namespace youlong;

namespace {

struct Lab {
    double l, a, b;
};
using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kSeen{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIE L*a*b* (D65) of a colour as an eye with the given matrix sees it.
Lab labOf(Colour c, const Matrix& eye) {
    const double in[3] = {linear(static_cast<int>(c & 0xFF)), linear(static_cast<int>((c >> 8) & 0xFF)),
                          linear(static_cast<int>((c >> 16) & 0xFF))};
    double rgb[3];
    for (size_t i = 0; i < 3; ++i)
        rgb[i] = std::clamp(eye[i][0] * in[0] + eye[i][1] * in[1] + eye[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The lightness of a colour in greyscale: L* of its luminance.
double greyLightness(Colour c) { return labOf(c, kSeen).l; }

double distance(const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

struct Swatch {
    const char* what;
    Colour colour;
    int thing;  // the head and body of one snake are one thing
};

std::vector<Swatch> safeSwatches() {
    return {{"field", kSafeField, 0},
            {"obstacle", safeFill(FieldRole::Obstacle), 1},
            {"snake 2's head", safeFill(FieldRole::Head2), 2},
            {"snake 2's body", safeFill(FieldRole::Body2), 2},
            {"snake 1's head", safeFill(FieldRole::Head1), 3},
            {"snake 1's body", safeFill(FieldRole::Body1), 3},
            {"food", safeFill(FieldRole::Food), 4}};
}

// The smallest lightness step in greyscale between swatches of different things.
double smallestGreyStep(const std::vector<Swatch>& swatches, std::string* pair) {
    double least = 1e9;
    for (size_t i = 0; i < swatches.size(); ++i)
        for (size_t j = i + 1; j < swatches.size(); ++j) {
            if (swatches[i].thing == swatches[j].thing) continue;
            const double step = std::abs(greyLightness(swatches[i].colour) - greyLightness(swatches[j].colour));
            if (step < least) {
                least = step;
                *pair = std::string(swatches[i].what) + " / " + swatches[j].what;
            }
        }
    return least;
}

}  // namespace

TEST(ColourSafePalette, EveryThingOnTheFieldHasALightnessOfItsOwn) {
    std::string pair;
    EXPECT_GE(smallestGreyStep(safeSwatches(), &pair), 10.0) << pair;
    // A snake's head still stands out from its body.
    EXPECT_GE(std::abs(greyLightness(safeFill(FieldRole::Head1)) - greyLightness(safeFill(FieldRole::Body1))), 8.0);
    EXPECT_GE(std::abs(greyLightness(safeFill(FieldRole::Head2)) - greyLightness(safeFill(FieldRole::Body2))), 8.0);

    // The game's own colours do not: in greyscale snake 1's head and snake 2's body,
    // the obstacles and snake 2's body, are nearly one grey.
    const std::vector<Swatch> own{{"obstacle", kObstacle, 1},    {"snake 2's head", kHead2, 2},
                                  {"snake 2's body", kBody2, 2}, {"snake 1's head", kHead1, 3},
                                  {"snake 1's body", kBody1, 3}, {"food", kFoodTwoPlayers, 4}};
    EXPECT_LT(smallestGreyStep(own, &pair), 5.0) << pair;
}

TEST(ColourSafePalette, RedGreenColourBlindEyesTellEveryThingApart) {
    const std::vector<Swatch> swatches = safeSwatches();
    for (const auto& [eye, matrix] : {std::pair{"protanopia", kProtanopia}, std::pair{"deuteranopia", kDeuteranopia}})
        for (size_t i = 0; i < swatches.size(); ++i)
            for (size_t j = i + 1; j < swatches.size(); ++j) {
                if (swatches[i].thing == swatches[j].thing) continue;
                SCOPED_TRACE(std::string(eye) + ": " + swatches[i].what + " / " + swatches[j].what);
                EXPECT_GE(distance(labOf(swatches[i].colour, matrix), labOf(swatches[j].colour, matrix)), 20.0);
            }
}

// Every caption the field shows, in every colour the game gives it, and the panels' own
// captions on a light plate, reach 4.5:1 once made readable.
TEST(ColourSafePalette, TextStandsOutFromItsPlate) {
    FakePlatform p;
    Game g{p};
    std::vector<Colour> field{kMagenta};  // the hint of a halted round
    for (const Label& l : g.lbl) field.push_back(l.foreColour);
    for (Colour c : field) {
        SCOPED_TRACE(c);
        EXPECT_GE(contrastRatio(readableOn(c, kSafeField), kSafeField), kReadableContrast);
    }
    // Blue on the dark field needs it: as designed it reads at less than 3:1.
    EXPECT_LT(contrastRatio(kBlue, kSafeField), 3.0);

    for (Colour plate : {Colour{0x00FFFFFF}, Colour{0x00DCFFFF}})  // white, the tooltip's pale yellow
        for (const PanelLabel& l : g.lblC) {
            SCOPED_TRACE(l.caption);
            EXPECT_GE(contrastRatio(readableOn(l.foreColour, plate), plate), kReadableContrast);
        }
    // A colour that reads already keeps its hue and value.
    EXPECT_EQ(readableOn(kBlue, 0x00FFFFFF), kBlue);
}
