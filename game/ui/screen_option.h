// The command line's "--screen WIDTHxHEIGHT", in pixels.
#pragma once

#include <optional>
#include <string>

namespace youlong {

struct ScreenSize {
    int width = 0, height = 0;  // pixels
};

// A size the game could be played on, or nothing for text that is not one.
inline std::optional<ScreenSize> parseScreen(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    try {
        size_t usedW = 0, usedH = 0;
        const std::string w = text.substr(0, x), h = text.substr(x + 1);
        const int width = std::stoi(w, &usedW), height = std::stoi(h, &usedH);
        if (usedW != w.size() || usedH != h.size()) return std::nullopt;
        if (width < 24 || height < 24 || width > 100000 || height > 100000) return std::nullopt;
        return ScreenSize{width, height};
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace youlong
