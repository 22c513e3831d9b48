// A WAV file read into what a sound server plays: the sample format and the raw frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace youlong {

struct WavSound {
    enum class Sample { U8, S16LE, S24LE, S32LE, Float32LE };
    Sample sample = Sample::S16LE;
    int channels = 0;
    int rate = 0;
    std::vector<std::uint8_t> frames;  // whole frames only, interleaved, as stored
};

// Linear PCM (8, 16, 24 or 32 bits) or 32-bit float, plain or in the extensible
// header, 1 to 32 channels. Anything else, or a file without a data chunk, gives
// nothing. A data chunk that runs past the end of the file is cut to what is there.
std::optional<WavSound> parseWav(std::span<const std::uint8_t> bytes);

// Reads and parses path; a missing, unreadable or over-large file gives nothing.
std::optional<WavSound> readWav(const std::filesystem::path& path);

}  // namespace youlong
