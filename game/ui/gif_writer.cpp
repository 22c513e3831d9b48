// An animated GIF put together in memory with giflib.
#include "game/ui/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>

namespace youlong {

namespace {

constexpr int kPaletteSize = 256;

// The application extension browsers and viewers read as "loop for ever".
bool putLoopForever(GifFileType* gif) {
    static const unsigned char kNetscape[] = "NETSCAPE2.0";
    static const unsigned char kLoops[] = {1, 0, 0};  // sub-block 1, loop count 0
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kNetscape) == GIF_OK && EGifPutExtensionBlock(gif, 3, kLoops) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

int GifWriter::collect(GifFileType* gif, const unsigned char* data, int length) {
    auto* self = static_cast<GifWriter*>(gif->UserData);
    self->bytes_.insert(self->bytes_.end(), data, data + length);
    return length;
}

GifWriter::GifWriter(int width, int height, const std::vector<uint32_t>& palette) : width_(width), height_(height) {
    const size_t used = std::min<size_t>(palette.size(), kPaletteSize - 1);
    transparent_ = static_cast<uint8_t>(used);
    // The table is a power of two long, as GIF's are; the fewer its bits, the shorter
    // the codes that every pixel is stored in.
    int bits = 1;
    while ((1u << bits) < used + 1) ++bits;
    GifColorType colours[kPaletteSize] = {};
    for (size_t i = 0; i < used; ++i)
        colours[i] = {static_cast<GifByteType>(palette[i] >> 16), static_cast<GifByteType>(palette[i] >> 8),
                      static_cast<GifByteType>(palette[i])};
    int code = 0;
    gif_ = EGifOpen(this, &GifWriter::collect, &code);
    if (!gif_) {
        fail(code);
        return;
    }
    EGifSetGifVersion(gif_, true);
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours);
    const bool ok = map && EGifPutScreenDesc(gif_, width, height, bits, 0, map) == GIF_OK && putLoopForever(gif_);
    GifFreeMapObject(map);
    if (!ok) fail(gif_->Error);
}

GifWriter::~GifWriter() {
    if (gif_) EGifCloseFile(gif_, nullptr);
}

bool GifWriter::fail(int code) {
    if (error_.empty()) {
        const char* text = GifErrorString(code);
        error_ = std::string("the GIF could not be put together: ") + (text ? text : "unknown giflib error");
    }
    return false;
}

bool GifWriter::addFrame(int left, int top, int width, int height, const uint8_t* indices, int delayCentiseconds) {
    if (!gif_ || !error_.empty()) return false;
    if (left < 0 || top < 0 || width < 1 || height < 1 || left + width > width_ || top + height > height_) {
        error_ = "a frame lies outside the picture";
        return false;
    }
    // Each frame stays and the next draws over it; its transparent pixels keep what was there.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = std::clamp(delayCentiseconds, 0, 65535);
    control.TransparentColor = transparent_;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK ||
        EGifPutImageDesc(gif_, left, top, width, height, false, nullptr) != GIF_OK)
        return fail(gif_->Error);
    // giflib takes the rows as writable, though it only reads them.
    std::vector<GifPixelType> row(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::copy_n(indices + static_cast<size_t>(y) * static_cast<size_t>(width), width, row.begin());
        if (EGifPutLine(gif_, row.data(), width) != GIF_OK) return fail(gif_->Error);
    }
    return true;
}

bool GifWriter::finish() {
    if (!gif_) return false;
    int code = 0;
    const bool closed = EGifCloseFile(gif_, &code) == GIF_OK;
    gif_ = nullptr;
    if (!closed) return fail(code);
    return error_.empty();
}

}  // namespace youlong
