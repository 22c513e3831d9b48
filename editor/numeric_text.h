// The numeric test of the property boxes and the rounding of their numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace youlong::editor {

// Nearest integer, an exact half going to the even neighbour.
double roundHalfEven(double x);

// True when the text is a number: optional spaces, an optional sign, digits with an
// optional decimal point (at least one digit), an optional exponent, optional spaces.
bool isNumeric(const std::string& text);

// The value of the text's leading numeric part (0 when it has none).
double numericValue(const std::string& text);

// The text's number rounded half-to-even, when the text is a number and the
// rounded value fits in a Long.
std::optional<int32_t> numericLong(const std::string& text);

}  // namespace youlong::editor
