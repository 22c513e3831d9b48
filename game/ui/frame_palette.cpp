// The fixed palette of the field's pictures and the nearest colour of a pixel.
#include "game/ui/frame_palette.h"

#include <algorithm>
#include <limits>

#include "game/controls/form.h"
#include "game/ui/colour.h"

namespace youlong {

namespace {

// Every fill and caption colour the field shows: snakes, obstacles, food, captions and
// the halos round the captions.
constexpr Colour kFieldColours[] = {kHead1,   kBody1, kHead2, kBody2, kObstacle,  kFoodOnePlayer, kFoodTwoPlayers,
                                    kMagenta, kBlue,  kRed,   kGreen, 0x00FFFFFF, 0x00000000};

uint32_t rgbOf(const QColor& c) {
    return (static_cast<uint32_t>(c.red()) << 16) | (static_cast<uint32_t>(c.green()) << 8) |
           static_cast<uint32_t>(c.blue());
}

uint32_t halfway(const QColor& a, const QColor& b) {
    auto mix = [](int x, int y) { return (x + y + 1) / 2; };
    return rgbOf(QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())));
}

int channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

}  // namespace

FramePalette::FramePalette(const QColor& background, const QColor& outline) {
    auto add = [this](uint32_t rgb) {
        if (std::find(colours_.begin(), colours_.end(), rgb) == colours_.end()) colours_.push_back(rgb);
    };
    add(rgbOf(background));
    add(rgbOf(outline));
    for (Colour c : kFieldColours) add(rgbOf(toQColor(c)));
    // One shade halfway to each: more shades would smooth the edges a little better,
    // but every bit a pixel's index needs costs about a tenth more of the file.
    const std::vector<uint32_t> solid = colours_;
    for (uint32_t rgb : solid) {
        const QColor c = QColor::fromRgb(static_cast<QRgb>(rgb));
        add(halfway(c, background));
        add(halfway(c, outline));
    }
}

// Distances weighted as the eye weighs the channels, roughly.
uint8_t FramePalette::nearest(uint32_t rgb) const {
    size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < colours_.size(); ++i) {
        const int dr = channel(rgb, 16) - channel(colours_[i], 16);
        const int dg = channel(rgb, 8) - channel(colours_[i], 8);
        const int db = channel(rgb, 0) - channel(colours_[i], 0);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace youlong
