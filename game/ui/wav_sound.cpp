// A WAV file read into what a sound server plays: the sample format and the raw frames.
#include "game/ui/wav_sound.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace youlong {

namespace {

// Turns the bytes of a WAV file into a WavSound, or into nothing when they don't fit what a stream
// can take. readWav bounds the size and loads the whole file, then parseWav walks its chunks,
// checks the header and copies the frames. The helpers le and tagIs index without checking, so
// parseWav has to prove the length before it calls them.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr int kMaxChannels = 32;  // the most a PulseAudio stream takes
constexpr int kMaxRate = 384000;
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;  // far beyond any short sound

// The extensible header's sub-format GUID after its first two bytes, the format tag.
constexpr std::array<std::uint8_t, 14> kGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Reads little-endian by starting at the highest byte: 44 AC 00 00 gives 0xAC44, which is 44100. A
// size above 4 would shift bytes out of the result.
std::uint32_t le(std::span<const std::uint8_t> b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool tagIs(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

std::optional<WavSound::Sample> sampleOf(std::uint16_t format, std::uint16_t bits) {
    if (format == kPcm) {
        switch (bits) {
        case 8: return WavSound::Sample::U8;
        case 16: return WavSound::Sample::S16LE;
        case 24: return WavSound::Sample::S24LE;
        case 32: return WavSound::Sample::S32LE;
        default: return std::nullopt;
        }
    }
    if (format == kFloat && bits == 32) return WavSound::Sample::Float32LE;
    return std::nullopt;
}

}  // namespace

std::optional<WavSound> parseWav(std::span<const std::uint8_t> b) {
    if (b.size() < 12 || !tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE")) return std::nullopt;
    std::optional<std::span<const std::uint8_t>> fmt, data;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the buffer, so this subtraction can't wrap below
        // zero.
        const std::size_t present = std::min(size, b.size() - body);
        if (tagIs(b, at, "fmt ") && !fmt) fmt = b.subspan(body, present);
        if (tagIs(b, at, "data") && !data) data = b.subspan(body, present);
        if (size > b.size() - body) break;
        // A chunk at 12 of size 5 has its body at 20, so the next header is at 26, not 25.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!fmt || !data || fmt->size() < 16) return std::nullopt;

    std::uint16_t format = static_cast<std::uint16_t>(le(*fmt, 0, 2));
    const int channels = static_cast<int>(le(*fmt, 2, 2));
    const std::uint32_t rate = le(*fmt, 4, 4);
    const std::uint16_t bits = static_cast<std::uint16_t>(le(*fmt, 14, 2));
    if (format == kExtensible) {
        // The real format tag is the first two bytes of the GUID, at 24; the fixed tail fills 26
        // to 39, hence the 40 bytes.
        if (fmt->size() < 40 || !std::equal(kGuidTail.begin(), kGuidTail.end(), fmt->begin() + 26)) return std::nullopt;
        format = static_cast<std::uint16_t>(le(*fmt, 24, 2));
    }
    const std::optional<WavSound::Sample> sample = sampleOf(format, bits);
    // At least one channel and a known sample of 8 bits or more also keep the frame size below
    // from being zero, since it is divided by.
    if (!sample || channels < 1 || channels > kMaxChannels || rate < 1 || rate > kMaxRate) return std::nullopt;

    WavSound sound;
    sound.sample = *sample;
    sound.channels = channels;
    sound.rate = static_cast<int>(rate);
    const std::size_t frame = static_cast<std::size_t>(channels) * (bits / 8u);
    // 16-bit stereo has frames of 4 bytes, so 1003 bytes of data keep 1000.
    sound.frames.assign(data->begin(), data->begin() + static_cast<std::ptrdiff_t>(data->size() / frame * frame));
    return sound;
}

std::optional<WavSound> readWav(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that didn't open or came up short fails here; an empty one passes and is turned down
    // by parseWav.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return parseWav(bytes);
}

}  // namespace youlong
