// Where a text's lines break, by the rules of Chinese typography.
#include "textlayout/line_breaking.h"

#include <algorithm>

namespace youlong {

namespace {

bool isLatin(char32_t c) { return c > U' ' && c < 0x2E80 && !isClosingPunctuation(c) && !isOpeningPunctuation(c); }

// A quoted term this short or shorter stays on one line with its marks: “蛇王”.
constexpr size_t kShortQuote = 6;

// The text cut into pieces no break may fall inside: a Chinese character with the
// marks that cling to it, a Latin word, a space. Breaks fall only between pieces.
struct Piece {
    std::u32string text;
    bool space = false;
    bool newline = false;
};

std::vector<Piece> piecesOf(const std::u32string& text) {
    std::vector<Piece> pieces;
    bool glueNext = false;  // the piece before ends with an opening mark, or is a Latin word
    size_t quoteFrom = std::u32string::npos, quoteTo = 0;  // a short quote's marks
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r') continue;
        if (c == U'\n' || c == U' ' || c == U'\t' || c == 0x3000) {
            pieces.push_back({std::u32string(1, c == U'\n' ? c : U' '), c != U'\n', c == U'\n'});
            glueNext = false;
            continue;
        }
        const size_t start = i;
        size_t end = i + 1;
        if (isLatin(c))
            while (end < text.size() && isLatin(text[end])) ++end;
        i = end - 1;
        if ((c == U'“' || c == U'‘') && quoteFrom == std::u32string::npos) {
            const size_t close = text.find(c == U'“' ? U'”' : U'’', start + 1);
            if (close != std::u32string::npos && close - start - 1 <= kShortQuote) {
                quoteFrom = start;
                quoteTo = close;
            }
        }
        const bool inQuote = quoteFrom != std::u32string::npos && start > quoteFrom && start <= quoteTo;
        if (start >= quoteTo) quoteFrom = std::u32string::npos;
        // A closing mark clings to what it closes, what follows an opening mark to the
        // mark; a Chinese character written against a Latin word ("Over了") to the word.
        const bool glue = isClosingPunctuation(c) || glueNext || inQuote;
        if (glue && !pieces.empty() && !pieces.back().space && !pieces.back().newline)
            pieces.back().text += text.substr(start, end - start);
        else pieces.push_back({text.substr(start, end - start), false, false});
        glueNext = isOpeningPunctuation(text[i]) || isLatin(c);
    }
    return pieces;
}

// A piece wider than the line, broken where it fits: after the last "/" or "\" that
// fits, else after the last character that does.
std::vector<std::u32string> splitOverlong(const std::u32string& piece, double width, const MeasureText& measure) {
    std::vector<std::u32string> parts;
    std::u32string rest = piece;
    while (!rest.empty() && measure(rest) > width) {
        size_t fit = 1;
        while (fit < rest.size() && measure(rest.substr(0, fit + 1)) <= width) ++fit;
        size_t cut = fit;
        for (size_t k = fit; k > 1; --k)
            if (rest[k - 1] == U'/' || rest[k - 1] == U'\\') {
                cut = k;
                break;
            }
        // Closing marks stay with what they close.
        while (cut < rest.size() && isClosingPunctuation(rest[cut])) ++cut;
        parts.push_back(rest.substr(0, cut));
        rest.erase(0, cut);
    }
    if (!rest.empty()) parts.push_back(rest);
    return parts;
}

// Latin words with one space between them joined into one piece where it fits a line:
// "Game Over" stays whole.
std::vector<Piece> joinLatinPhrases(const std::vector<Piece>& pieces, double width, const MeasureText& measure) {
    const auto word = [](const Piece& p) { return !p.space && !p.newline && !p.text.empty(); };
    std::vector<Piece> out;
    for (const Piece& p : pieces) {
        const size_t n = out.size();
        if (word(p) && isLatin(p.text.front()) && n >= 2 && out[n - 1].space && word(out[n - 2]) &&
            isLatin(out[n - 2].text.back()) && measure(out[n - 2].text + U" " + p.text) <= width) {
            out.pop_back();
            out.back().text += U" " + p.text;
            continue;
        }
        out.push_back(p);
    }
    return out;
}

}  // namespace

bool isClosingPunctuation(char32_t c) {
    static const std::u32string marks = U"、。，．：；！？）》」』】〕〉〗”’…·%)]},.:;!?～－—";
    return marks.find(c) != std::u32string::npos;
}

bool isOpeningPunctuation(char32_t c) {
    static const std::u32string marks = U"（《「『【〔〈〖“‘([{";
    return marks.find(c) != std::u32string::npos;
}

std::vector<std::u32string> breakLines(const std::u32string& text, double width, const MeasureText& measure) {
    std::vector<std::u32string> lines;
    std::u32string line;
    bool lineOpen = false;
    const auto endLine = [&] {
        while (!line.empty() && (line.back() == U' ' || line.back() == U'\t')) line.pop_back();
        lines.push_back(line);
        line.clear();
        lineOpen = false;
    };
    // A piece too wide for a line alone: broken inside, every part but the last a line.
    const auto startWithOverlong = [&](const std::u32string& piece) {
        const auto parts = splitOverlong(piece, width, measure);
        for (size_t k = 0; k + 1 < parts.size(); ++k) {
            line = parts[k];
            endLine();
        }
        line = parts.back();
        lineOpen = true;
    };
    for (const Piece& piece : joinLatinPhrases(piecesOf(text), width, measure)) {
        if (piece.newline) {
            endLine();
            continue;
        }
        if (piece.space) {
            if (!line.empty()) line += piece.text;  // no line begins with a space
            continue;
        }
        lineOpen = true;
        if (measure(line + piece.text) <= width || line.empty()) {
            if (line.empty() && measure(piece.text) > width) {
                startWithOverlong(piece.text);
            } else {
                line += piece.text;
            }
            continue;
        }
        endLine();
        // The piece begins the next line, broken inside where even alone it is too wide.
        startWithOverlong(piece.text);
    }
    if (lineOpen || !line.empty()) endLine();
    return lines;
}

}  // namespace youlong
