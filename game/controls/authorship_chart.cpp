// The map authorship chart of the settings panel: who holds how many maps, as a pie.
#include "game/controls/authorship_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace youlong {

namespace {

// A quarter turn and a full turn in radians. A quarter of kFullTurn must equal kTwelveOClock
// exactly as floats, since a single holder's slice counts as a whole disc only when its two angles
// are equal.
constexpr float kTwelveOClock = 1.5707963f;
constexpr float kFullTurn = 6.2831852f;
constexpr double kSwatchWidthTwips = 375;
constexpr double kSwatchHeightTwips = 195;
constexpr int kSlices = 5;

}  // namespace

// The scale comes first because the twips per unit divide by it.
void MapChart::setUp() {
    scaleLeft = -7;
    scaleTop = 7;
    scaleWidth = 14;
    scaleHeight = -19;
    const double width = kSwatchWidthTwips / twipsPerUnitX();
    const double height = kSwatchHeightTwips / twipsPerUnitY();
    for (int k = 0; k < kSlices; ++k) {
        ChartSwatch& s = lblColor[static_cast<size_t>(k)];
        s.left = -5.5;
        // Each swatch lies 1.5 heights below the one before, leaving half a height between them;
        // it is subtracted because y grows upwards.
        s.top = k == 0 ? -5 : lblColor[static_cast<size_t>(k) - 1].top - 1.5 * height;
        s.width = width;
        s.height = height;
        s.visible = k == 0;
    }
}

// draw only appends, so a redraw needs this first or the old slices and legend lines remain.
void MapChart::Cls() {
    slices.clear();
    texts.clear();
}

// For the holders A, B, B, A, B the count gives A 2, B 3, and the sort then puts B first.
std::vector<HolderCount> countHolders(const std::vector<std::string>& holders) {
    std::vector<HolderCount> counts;
    for (const std::string& name : holders) {
        bool found = false;
        for (HolderCount& c : counts) {
            if (c.name == name) {
                ++c.count;
                found = true;
                break;
            }
        }
        if (!found) counts.push_back({name, 1});
    }
    // A bubble sort that swaps only for a strictly higher count: ties keep their order.
    for (size_t pass = 1; pass < counts.size(); ++pass)
        for (size_t i = 0; i + pass < counts.size(); ++i)
            if (counts[i + 1].count > counts[i].count) std::swap(counts[i], counts[i + 1]);
    return counts;
}

std::string formatPercent(float share) {
    // Rounded to tenths of a percent before printing, because printf may round an exact half to
    // even: 0.0625 becomes 62.5, then 63, and prints as 6.3%, not 6.2%.
    const double tenths = std::round(static_cast<double>(share) * 1000);
    char text[48];
    std::snprintf(text, sizeof text, "%.1f%%", tenths / 10);
    return text;
}

void MapChart::draw(const std::vector<std::string>& holders,
                    const std::function<std::string(const std::string&)>& shown) {
    // Starts at 1, so the first swatch stays visible even when there are no holders.
    for (int k = 1; k < kSlices; ++k) lblColor[static_cast<size_t>(k)].visible = false;
    if (holders.empty()) return;
    const std::vector<HolderCount> counts = countHolders(holders);

    // Counts every map, including those of holders beyond the fifth place, so their share stays
    // open as a gap in the pie.
    const auto n = static_cast<float>(holders.size());
    float p = 0.25f;  // a fraction of a full turn: 12 o'clock
    float start = kTwelveOClock;
    const size_t places = std::min(counts.size(), static_cast<size_t>(kSlices));
    for (size_t k = 0; k < places; ++k) {
        const float share = static_cast<float>(counts[k].count) / n;
        float q = p + share;
        // Wraps past 3 o'clock. With shares 0.6 and 0.4 the ends are 0.85 and 1.25, the latter
        // becoming 0.25, back at 12 o'clock. One holder alone goes from 0.25 to 0.25: the whole
        // disc.
        if (q > 1) q = q - 1;
        const float end = q * kFullTurn;
        slices.push_back({kChartColours[k], start, end});

        ChartSwatch& swatch = lblColor[k];
        swatch.backColour = kChartColours[k];
        swatch.visible = true;
        texts.push_back(
            {swatch.left + 1.5 * swatch.width, swatch.top,
             shown(counts[k].name) + " " + std::to_string(counts[k].count) + "版 (" + formatPercent(share) + ")"});
        // The next slice starts from the very value this one ended on, so rounding opens no gap
        // between them.
        start = end;
        p = q;
    }
}

}  // namespace youlong
