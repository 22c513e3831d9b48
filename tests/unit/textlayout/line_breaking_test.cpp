// Chinese line breaking: the texts of the panels broken at a width, with a measure where
// a Chinese character is one unit wide and a Latin letter or a space half a unit.
#include <gtest/gtest.h>

#include "textlayout/line_breaking.h"

namespace youlong {
namespace {

// The threshold is the one isLatin uses. Curly quotes lie below it and count as half a unit, so
// “蛇王” is 0.5 + 1 + 1 + 0.5 = 3 units.
double units(const std::u32string& s) {
    double w = 0;
    for (char32_t c : s) w += c < 0x2E80 ? 0.5 : 1.0;
    return w;
}

// Expects well-formed, null-terminated UTF-8, since continuation bytes are taken without a check.
std::u32string u32(const char* utf8) {
    std::u32string out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        char32_t c = *p;
        // The lead byte tells how many continuation bytes follow, and the mask below strips its
        // length bits. 一 is E4 B8 80: two follow, E4 leaves 4, and two shifts by six bits give
        // 0x4E00.
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        c &= more == 3 ? 0x07 : more == 2 ? 0x0F : more == 1 ? 0x1F : 0x7F;
        ++p;
        while (more-- > 0) c = (c << 6) | (*p++ & 0x3F);
        out += c;
    }
    return out;
}

std::vector<std::u32string> lines(const char* text, double width) { return breakLines(u32(text), width, units); }

std::vector<std::u32string> expected(std::initializer_list<const char*> l) {
    std::vector<std::u32string> out;
    for (const char* s : l) out.push_back(u32(s));
    return out;
}

struct Case {
    const char* what;
    const char* text;
    double width;
    // The list does not own its array, which lives as long as the Case it is braced into.
    std::initializer_list<const char*> lines;
};

TEST(LineBreaking, BreaksAsChineseTypographyWants) {
    // In the last case the path and its comma measure 9.5 units. Fourteen characters fit in 7, so
    // the cut moves back to the slash after the thirteenth.
    const Case cases[] = {
        {"plain Chinese fills each line", "一二三四五六七", 3, {"一二三", "四五六", "七"}},
        {"a closing mark goes with the character before, never begins a line",
         "菜鸟上手、高手热身",
         4,
         {"菜鸟上", "手、高手", "热身"}},
        {"a closing bracket too", "方向键（上）控制", 5, {"方向键", "（上）控制"}},
        {"an opening mark never ends a line", "一二三（上）", 4, {"一二三", "（上）"}},
        {"a Latin word stays whole", "按Enter键继续", 4, {"按", "Enter键", "继续"}},
        {"a short Latin phrase stays whole, with the character against it",
         "命死光就Game Over了",
         5.5,
         {"命死光就", "Game Over了"}},
        {"a short quoted term stays on one line", "获得“蛇王”称号", 3.5, {"获得", "“蛇王”", "称号"}},
        {"a hard break ends a line, an empty one stays", "一二\n\n三", 5, {"一二", "", "三"}},
        {"spaces at a break are dropped", "abc def ghi", 2, {"abc", "def", "ghi"}},
        {"a path wider than a line is broken after a slash",
         "在 /home/player/Maps，复制",
         7,
         {"在", "/home/player/", "Maps，复制"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines(c.text, c.width), expected(c.lines));
    }
}

// Whatever the width, no line of a panel's text begins with a closing mark or ends with
// an opening one, and no character is lost or added.
TEST(LineBreaking, NoWidthLeavesAMarkAtTheWrongEndOrLosesAWord) {
    const char* text =
        "1、方向键: 控制移动方向（双打时另一方用W（上）S（下）A（左）D（右）控制）\n"
        "2、从第二关到第十关就用这些命去闯，命死光就Game Over了\n"
        "5、能闯过（注意不是闯到）最后一关者，将获得“蛇王”称号，并无条件升至第一名";
    // Spaces dropped at a break and hard breaks never reach the lines, so both sides are compared
    // without them.
    std::u32string all;
    for (char32_t c : u32(text))
        if (c != U'\n' && c != U' ') all += c;
    // The widest unbreakable piece, "W（上）", is 3.5 units, so from 4 up each line can keep to the
    // width. Steps of 0.5 are exact in a double.
    for (double width = 4; width <= 40; width += 0.5) {
        SCOPED_TRACE(width);
        std::u32string joined;
        for (const std::u32string& line : lines(text, width)) {
            // front() and back() need a character.
            if (line.empty()) continue;
            EXPECT_FALSE(isClosingPunctuation(line.front())) << "a line begins with a closing mark";
            EXPECT_FALSE(isOpeningPunctuation(line.back())) << "a line ends with an opening mark";
            EXPECT_LE(units(line), width);
            for (char32_t c : line)
                if (c != U' ') joined += c;
        }
        // Order counts too, so swapped pieces would fail.
        EXPECT_EQ(joined, all);
    }
}

}  // namespace
}  // namespace youlong
