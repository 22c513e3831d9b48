// The map authorship chart p1 as a display list: pie slices, legend lines and swatches in p1's own units.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/controls/form.h"
#include "game/controls/panel_controls.h"

namespace youlong {

// The slices' colours by place, largest holder first.
inline constexpr std::array<Colour, 5> kChartColours{0x000000FF, 0x00FF0000, 0x0000FF00, 0x00FF00FF, 0x0080C0FF};

// A filled pie slice from startAngle anticlockwise to endAngle, in radians counted
// anticlockwise from 3 o'clock. Equal angles are the whole disc.
struct ChartSlice {
    Colour colour = 0;
    float startAngle = 0;
    float endAngle = 0;
};

// A line of text printed with its top-left corner at (x, y) in p1's units.
struct ChartText {
    double x = 0;
    double y = 0;
    std::string text;
};

// A legend swatch lblColor(k): its top-left corner and size in p1's units (height
// measured downwards on the screen).
struct ChartSwatch {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    Colour backColour = kChartColours[0];
    bool visible = false;
};

// The picture box p1. Its user coordinate system runs from scaleLeft at the left edge
// over scaleWidth to the right, and from scaleTop at the top edge over scaleHeight
// (negative: y grows upwards). What is drawn stays until Cls.
struct MapChart {
    Panel box{240, 240, 3600, 4035, true};  // twips, inside the custom-maps box picCont(3)
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
    // The pie; the radius is in horizontal units, so the disc is round on the screen.
    double centreX = 0, centreY = 1, radius = 4.5;
    Font font{"宋体", 9};  // the legend's text
    Colour foreColour = 0;
    std::vector<ChartSlice> slices;
    std::vector<ChartText> texts;
    std::array<ChartSwatch, 5> lblColor{};

    // Twips per unit across and down (both positive).
    double twipsPerUnitX() const { return box.width / scaleWidth; }
    double twipsPerUnitY() const { return box.height / -scaleHeight; }
    // Sets the coordinate system and places the swatches, each below the one before.
    void setUp();
    // Clears the drawing; the swatches are controls and stay.
    void Cls();
    // Adds the pie of the holders (one name a map, the default holder for none) and its
    // legend, at most five slices, largest first; shows the swatches in use. Names are
    // counted as stored and written in the legend as shown() gives them.
    void draw(
        const std::vector<std::string>& holders,
        const std::function<std::string(const std::string&)>& shown = [](const std::string& s) { return s; });
};

// A holder's name and the number of maps carrying it.
struct HolderCount {
    std::string name;
    int count = 0;
};

// The distinct names in order of first appearance (equal only byte for byte, so letter
// case counts), then sorted by count, highest first; equal counts keep that order.
std::vector<HolderCount> countHolders(const std::vector<std::string>& holders);

// A share of a whole as a percentage with one decimal ("60.0%"); halves round away from zero.
std::string formatPercent(float share);

}  // namespace youlong
