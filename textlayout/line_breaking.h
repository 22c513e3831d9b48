// Where a text's lines break, by the rules of Chinese typography: no line begins with
// closing punctuation or ends with opening punctuation, Latin words (and a short
// Latin phrase, "Game Over") stay whole, a short quoted term stays on one line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace youlong {

// The width of a piece of a line, in whatever unit the caller's width is.
using MeasureText = std::function<double(const std::u32string&)>;

// The lines of text, each at most width wide where that can be: a hard line break
// ("\n") ends a line, spaces at a break are dropped, and only a piece wider than a
// whole line (a long path) is broken inside, after a "/" or "\" where it has one.
std::vector<std::u32string> breakLines(const std::u32string& text, double width, const MeasureText& measure);

// True for the marks that may not begin a line (、。，）》” and the like).
bool isClosingPunctuation(char32_t c);
// True for the marks that may not end a line (（《“ and the like).
bool isOpeningPunctuation(char32_t c);

}  // namespace youlong
