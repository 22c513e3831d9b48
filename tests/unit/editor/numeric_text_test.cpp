// The numeric test of the property boxes and its half-to-even rounding.
#include <gtest/gtest.h>

#include "editor/numeric_text.h"

namespace youlong::editor {
namespace {

// Checks the way from box text to a whole number: whether the text counts as numeric, the value
// read from it, and the rounding whose result must fit 32 bits. Spaces around a number are
// accepted, but a tab before it or a space inside it is not.
TEST(NumericText, AcceptsNumbersWithSpacesAround) {
    struct Case {
        const char* text;
        bool numeric;
        double value;
    };
    const Case cases[] = {
        {"0", true, 0},     {"99", true, 99},   {".5", true, 0.5},   {"5.", true, 5},      {"-5", true, -5},
        {"+7", true, 7},    {"1e9", true, 1e9}, {"2E+2", true, 200}, {"25e-1", true, 2.5}, {" 12 ", true, 12},
        {"  3", true, 3},   {"", false, 0},     {" ", false, 0},     {".", false, 0},      {"-", false, 0},
        {"e5", false, 0},   {"1e", false, 1},   {"1e+", false, 1},   {"12a", false, 12},   {"1 2", false, 1},
        {"- 5", false, 0},  {"1,5", false, 1},  {"\t5", false, 0},   {"--5", false, 0},    {"1.2.3", false, 1.2},
        {"0x10", false, 0}, {"１", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isNumeric(c.text), c.numeric);
        // Rejected text still has a value, that of the number it begins with: 1.2.3 gives 1.2 and
        // 1e+ gives 1, while "- 5" gives 0.
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.value);
    }
}

TEST(NumericText, RoundsHalvesToEven) {
    const double cases[][2] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
                               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c[0]), c[1]) << c[0];
}

TEST(NumericText, LongValuesMustFit) {
    EXPECT_EQ(numericLong("2.5"), 2);
    EXPECT_EQ(numericLong("3.5"), 4);
    EXPECT_EQ(numericLong(".5"), 0);
    EXPECT_EQ(numericLong("1e9"), 1000000000);
    EXPECT_EQ(numericLong("-2147483648"), INT32_MIN);
    EXPECT_EQ(numericLong("2147483647.4"), INT32_MAX);
    EXPECT_EQ(numericLong("9e9"), std::nullopt);
    // Rounding comes before the range check: 2147483647.4 falls to the top value and fits, while
    // this half goes to the even 2147483648, one too many.
    EXPECT_EQ(numericLong("2147483647.5"), std::nullopt);
    EXPECT_EQ(numericLong("1e999"), std::nullopt);
    EXPECT_EQ(numericLong("1e-999"), 0);
    EXPECT_EQ(numericLong("abc"), std::nullopt);
}

}  // namespace
}  // namespace youlong::editor
