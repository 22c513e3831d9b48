// The runtime's conversion of a real number to an integer: nearest, an exact half to even.
#pragma once

#include <cmath>
#include <cstdint>

namespace youlong {

inline int32_t roundEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

} // namespace youlong
