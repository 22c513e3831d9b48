// Figures as the game shows them: zero-padded to a least number of digits ("000", "00").
#pragma once

#include <string>

namespace youlong {

// formatNumber(7, 3) is "007"; longer numbers keep all their digits; a negative number
// gets its sign before the padded digits.
inline std::string formatNumber(long long value, int digits) {
    const bool negative = value < 0;
    std::string s = std::to_string(negative ? -value : value);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    return negative ? "-" + s : s;
}

} // namespace youlong
