// The runtime's conversion of a real number to an integer: nearest, an exact half to even.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace youlong {

// Values beyond the 32-bit range (a damaged map's far-off start cell, a head that has
// wandered off the field for hours) saturate instead of overflowing; NaN gives 0.
inline int32_t roundEven(double v) {
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    const double r = std::nearbyint(v);
    if (!(r >= lo)) return r < lo ? std::numeric_limits<int32_t>::min() : 0;
    if (r > hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

}  // namespace youlong
