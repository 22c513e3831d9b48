// The numeric test of the property boxes: a strict scanner, no locale involved.
#include "editor/numeric_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace youlong::editor {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans a number starting at pos; returns the end of the longest numeric prefix,
// or pos itself when there is none.
size_t scanNumber(const std::string& s, size_t pos) {
    size_t i = pos;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return pos;
    // An exponent counts only when digits follow it; "1e" is the number 1 and a stray "e".
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

size_t skipSpaces(const std::string& s, size_t i) {
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

}  // namespace

double roundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    const double down = std::floor(x);
    const double frac = x - down;
    if (frac < 0.5) return down;
    if (frac > 0.5) return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

bool isNumeric(const std::string& text) {
    const size_t start = skipSpaces(text, 0);
    const size_t end = scanNumber(text, start);
    if (end == start) return false;
    return skipSpaces(text, end) == text.size();
}

double numericValue(const std::string& text) {
    const size_t start = skipSpaces(text, 0);
    const size_t end = scanNumber(text, start);
    if (end == start) return 0;
    // from_chars, not strtod: the program's locale must not change what '.' means.
    size_t first = start;
    const bool negative = text[first] == '-';
    if (text[first] == '+' || text[first] == '-') ++first;
    double value = 0;
    const auto result = std::from_chars(text.data() + first, text.data() + end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: a negative exponent underflows to 0.
        const size_t e = text.find_first_of("eE", first);
        const bool tiny = e < end && text[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::optional<int32_t> numericLong(const std::string& text) {
    if (!isNumeric(text)) return std::nullopt;
    const double r = roundHalfEven(numericValue(text));
    if (!std::isfinite(r) || r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

}  // namespace youlong::editor
