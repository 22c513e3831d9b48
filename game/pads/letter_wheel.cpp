// A name spelt with a pad, letter by letter.
#include "game/pads/letter_wheel.h"

#include <algorithm>
#include <string_view>

namespace youlong {

namespace {

constexpr std::u32string_view kLetters{kWheelLetters};

// The next (step +1) or previous (-1) letter; a character off the wheel (typed on the
// keyboard, a Chinese name) turns onto it at its first or last letter.
char32_t turned(char32_t c, int step) {
    const size_t at = kLetters.find(c);
    const size_t n = kLetters.size();
    if (at == std::u32string_view::npos) return step > 0 ? kLetters.front() : kLetters.back();
    return kLetters[(at + (step > 0 ? 1 : n - 1)) % n];
}

}  // namespace

bool turnWheel(SpeltName& name, PadButton button, size_t maxLength) {
    std::u32string& text = name.text;
    name.cursor = std::min(name.cursor, text.size());
    switch (button) {
    case PadButton::Up:
    case PadButton::Down: {
        const int step = button == PadButton::Up ? 1 : -1;
        if (name.cursor < text.size()) {
            text[name.cursor] = turned(text[name.cursor], step);
        } else if (text.size() < maxLength) {
            // The place after the last letter: a new letter, from the wheel's first or last.
            text.push_back(step > 0 ? kLetters.front() : kLetters.back());
        } else if (!text.empty()) {
            // A full name: the last letter turns.
            name.cursor = text.size() - 1;
            text[name.cursor] = turned(text[name.cursor], step);
        }
        return true;
    }
    case PadButton::Left:
        if (name.cursor > 0) --name.cursor;
        return true;
    case PadButton::Right:
        // Onto the next letter, or the place after the last while the name has room.
        if (name.cursor + 1 < text.size() || (name.cursor < text.size() && text.size() < maxLength)) ++name.cursor;
        return true;
    case PadButton::X:
        if (name.cursor < text.size()) text.erase(name.cursor, 1);
        else if (!text.empty()) text.pop_back();
        name.cursor = std::min(name.cursor, text.size());
        return true;
    default: return false;
    }
}

}  // namespace youlong
