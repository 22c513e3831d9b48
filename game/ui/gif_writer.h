// An animated GIF put together in memory with giflib: one palette for the whole
// picture, frames that each replace a rectangle of it, looping for ever.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GifFileType;

namespace youlong {

class GifWriter {
public:
    // Palette colours as 0xRRGGBB, at most 255 of them: the index after the last is
    // the transparent one, which leaves the pixel of the frames before.
    GifWriter(int width, int height, const std::vector<uint32_t>& palette);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    uint8_t transparentIndex() const { return transparent_; }

    // A frame: the rectangle it covers, its pixels as palette indices row by row, and
    // how long it shows in hundredths of a second. False when giflib refused it.
    bool addFrame(int left, int top, int width, int height, const uint8_t* indices, int delayCentiseconds);

    // Ends the file. False when giflib refused, with error() saying why.
    bool finish();

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    const std::string& error() const { return error_; }

private:
    bool fail(int code);
    static int collect(GifFileType* gif, const unsigned char* data, int length);

    GifFileType* gif_ = nullptr;
    uint8_t transparent_ = 0;
    int width_, height_;
    std::vector<uint8_t> bytes_;
    std::string error_;
};

}  // namespace youlong
