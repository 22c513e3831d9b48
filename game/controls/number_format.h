// The captions' fixed-width numbers: Format(n, "000") and Format(n, "00").
#pragma once

#include <cstdlib>
#include <string>

namespace youlong {

// value with leading zeros to at least digits digits; a negative value keeps its sign in front.
inline std::string padded(int value, int digits) {
    std::string s = std::to_string(std::abs(value));
    if (s.size() < static_cast<size_t>(digits)) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    return value < 0 ? "-" + s : s;
}

inline std::string format000(int value) { return padded(value, 3); }
inline std::string format00(int value) { return padded(value, 2); }

}  // namespace youlong
