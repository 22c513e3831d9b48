// The fixed palette a picture of the field is stored in: the game's own colours and
// a shade of each towards the background and the outlines, for antialiased edges.
#pragma once

#include <QColor>
#include <QRgb>
#include <array>
#include <cstdint>
#include <vector>

namespace youlong {

class FramePalette {
public:
    // The colours of the shapes and captions, laid over background and outlined in outline.
    FramePalette(const QColor& background, const QColor& outline);

    // 0xRRGGBB colours, fewer than 32: a pixel's index takes five bits.
    const std::vector<uint32_t>& colours() const { return colours_; }

    // The nearest palette colour to a pixel. A frame holds few distinct colours, so the
    // answers are kept.
    uint8_t index(QRgb pixel) {
        const uint32_t rgb = pixel & 0xFFFFFFu;
        Slot& slot = cache_[(rgb * 2654435761u) >> (32 - kCacheBits)];
        if (!slot.used || slot.rgb != rgb) slot = {rgb, nearest(rgb), true};
        return slot.index;
    }

private:
    uint8_t nearest(uint32_t rgb) const;

    static constexpr int kCacheBits = 12;
    struct Slot {
        uint32_t rgb = 0;
        uint8_t index = 0;
        bool used = false;
    };
    std::vector<uint32_t> colours_;
    std::array<Slot, 1u << kCacheBits> cache_{};
};

}  // namespace youlong
