// A kept replay played headless and drawn frame by frame into an animated GIF.
#include "game/ui/replay_export.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <numeric>
#include <unistd.h>

#include "game/core/game.h"
#include "game/core/replay_check.h"
#include "game/platform/headless_platform.h"
#include "game/ui/colour.h"
#include "game/ui/frame_palette.h"
#include "game/ui/gif_writer.h"
#include "game/ui/qt_platform.h"
#include "game/ui/scene.h"
#include "game/ui/screen_units.h"
#include "mapfile/whole_file.h"

namespace youlong {

namespace fs = std::filesystem;

namespace {

constexpr int kHoldLastFrameCs = 200;
// Parts of one frame are shown this far apart: the shortest delay browsers honour.
constexpr int kPartGapCs = 2;
constexpr size_t kMostParts = 3;

// The headless machine with Qt's text metrics, so the captions stand where the window puts them.
class MeasuringPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    TextExtent textExtent(const std::string& caption, const Font& font) override { return qtTextExtent(caption, font); }
};

// Each frame the screen would show, drawn as the window draws it (the scene's own
// shapes and captions over the plain background) at the picture's scale, and stored
// as the rectangle of pixels that changed since the frame before; the rest of that
// rectangle is transparent. A frame is written when the next one comes, which says
// how long it showed.
class GifFrames : public ReplayViewer {
public:
    GifFrames(QSize screen, QSize picture, GifWriter& writer, FramePalette& palette)
        : screen_(screen),
          picture_(picture),
          scale_(static_cast<double>(picture.width()) / screen.width()),
          writer_(writer),
          palette_(palette),
          image_(picture, QImage::Format_RGB32),
          current_(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height())),
          written_(current_.size(), writer.transparentIndex()) {
        image_.fill(noDesktopColour());
        outline_ = QGuiApplication::palette().color(QPalette::ButtonText);
    }

    void shown(const Game& game) override {
        next_.capture(game, started_ ? &scene_ : nullptr, Scene::Options{false});
        const QRect whole(QPoint(0, 0), screen_);
        const QRegion dirty = started_ ? next_.difference(scene_) & whole : QRegion(whole);
        std::swap(scene_, next_);
        started_ = true;
        const QRegion pixels = onPicture(dirty);
        draw(pixels);
        const Scene::Item& head = scene_.group(Scene::kSnake1).back();  // element 0 comes last
        queue(pixels, game.clock.now(), head.visible ? onPicture(head.rect).boundingRect() : QRect());
    }

    // The last frame, held; false when giflib refused a frame.
    bool finish() {
        if (hasPending_) write(kHoldLastFrameCs);
        hasPending_ = false;
        return ok_;
    }

    int frames() const { return frames_; }

private:
    // The picture's pixels that a region of the screen touches.
    QRegion onPicture(const QRegion& screenRegion) const {
        QRegion out;
        for (const QRect& r : screenRegion) {
            const QRectF scaled(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
            out += scaled.toAlignedRect();
        }
        return out & QRect(QPoint(0, 0), picture_);
    }

    void draw(const QRegion& pixels) {
        if (pixels.isEmpty()) return;
        // The painter works in screen pixels; the image holds the fewer pixels of the picture.
        QPainter painter(&image_);
        painter.scale(scale_, scale_);
        for (const QRect& d : pixels) {
            const QRectF area(d.x() / scale_, d.y() / scale_, d.width() / scale_, d.height() / scale_);
            painter.setClipRect(area);
            painter.fillRect(area, noDesktopColour());
            scene_.paint(painter, QRegion(area.toAlignedRect()), outline_);
        }
    }

    // The frame before gets its time and is written; this one's changed pixels are
    // taken in as palette indices and wait for theirs. The head's new cell goes first,
    // whole: the pictures between a frame's parts never show the field without it.
    void queue(const QRegion& pixels, int64_t at, const QRect& head) {
        if (hasPending_) write(static_cast<int>(centiseconds(at) - centiseconds(pendingAt_)));
        pendingAt_ = at;
        hasPending_ = true;
        pendingRects_.clear();
        const int width = picture_.width();
        for (const QRect& d : pixels) {
            int left = width, top = picture_.height(), right = -1, bottom = -1;
            for (int y = d.top(); y <= d.bottom(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
                uint8_t* now = &current_[static_cast<size_t>(y) * static_cast<size_t>(width)];
                const uint8_t* before = &written_[static_cast<size_t>(y) * static_cast<size_t>(width)];
                for (int x = d.left(); x <= d.right(); ++x) {
                    now[x] = palette_.index(line[x]);
                    if (now[x] == before[x]) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            if (right >= 0) pendingRects_.emplace_back(QPoint(left, top), QPoint(right, bottom));
        }
        groupNeighbours(pendingRects_);
        // Every part the head's cell touches joined into one, written first.
        const auto touchesHead = [&](const QRect& r) { return r.intersects(head); };
        const auto rest = std::stable_partition(pendingRects_.begin(), pendingRects_.end(), touchesHead);
        if (rest - pendingRects_.begin() > 1) {
            const QRect joined = std::accumulate(pendingRects_.begin(), rest, QRect(), std::bit_or<QRect>());
            pendingRects_.erase(pendingRects_.begin() + 1, rest);
            pendingRects_.front() = joined;
        }
    }

    // Changes whose rectangles join without a pixel to spare go into one; changes apart
    // (a snake's head and its tail) into a few: one rectangle around both would be
    // mostly transparent pixels, which still cost bytes and time to encode. Joining
    // with room to spare measured larger files, not smaller.
    static void groupNeighbours(std::vector<QRect>& rects) {
        auto area = [](const QRect& r) { return static_cast<int64_t>(r.width()) * r.height(); };
        auto waste = [&](const QRect& a, const QRect& b) { return area(a | b) - area(a) - area(b); };
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < rects.size() && !joined; ++i)
                for (size_t j = i + 1; j < rects.size() && !joined; ++j)
                    if (waste(rects[i], rects[j]) <= 0) {
                        rects[i] |= rects[j];
                        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                        joined = true;
                    }
        }
        while (rects.size() > kMostParts) {
            size_t bi = 0, bj = 1;
            for (size_t i = 0; i < rects.size(); ++i)
                for (size_t j = i + 1; j < rects.size(); ++j)
                    if (waste(rects[i], rects[j]) < waste(rects[bi], rects[bj])) bi = i, bj = j;
            rects[bi] |= rects[bj];
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
        }
    }

    // Delays are whole hundredths in GIF: each frame ends at its own time rounded, so
    // the rounding never adds up over a long game.
    static int64_t centiseconds(int64_t ms) { return (ms + 5) / 10; }

    // The waiting frame as one GIF image a rectangle; a frame of several shows them
    // kPartGapCs apart, the last for the rest of its time. A frame with nothing changed
    // is one transparent pixel, so that every frame keeps its own time.
    void write(int delayCs) {
        std::vector<QRect>& parts = pendingRects_;
        if (parts.empty()) parts.emplace_back(0, 0, 1, 1);
        if (delayCs < kPartGapCs * static_cast<int>(parts.size())) {
            const QRect all = std::accumulate(parts.begin(), parts.end(), QRect(), std::bit_or<QRect>());
            parts.assign(1, all);
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            const bool last = i + 1 == parts.size();
            writePart(parts[i], last ? delayCs - kPartGapCs * static_cast<int>(parts.size() - 1) : kPartGapCs);
        }
        ++frames_;
    }

    void writePart(const QRect& r, int delayCs) {
        const int width = picture_.width();
        const uint8_t clear = writer_.transparentIndex();
        part_.resize(static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()));
        // A pixel that did not change may be stored as transparent or as its own colour:
        // whichever carries on the run before it, so the rows compress into long runs.
        uint8_t* out = part_.data();
        uint8_t run = clear;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
            for (int x = r.left(); x <= r.right(); ++x) {
                const uint8_t now = current_[row + static_cast<size_t>(x)];
                if (now != written_[row + static_cast<size_t>(x)]) {
                    run = now;
                    written_[row + static_cast<size_t>(x)] = now;
                } else if (run != now) {
                    run = clear;
                }
                *out++ = run;
            }
        }
        ok_ = ok_ && writer_.addFrame(r.x(), r.y(), r.width(), r.height(), part_.data(), delayCs);
    }

    QSize screen_, picture_;
    double scale_;
    GifWriter& writer_;
    FramePalette& palette_;
    QColor outline_;
    QImage image_;
    Scene scene_, next_;
    bool started_ = false;
    std::vector<uint8_t> current_;  // the picture now, as palette indices
    std::vector<uint8_t> written_;  // the picture as the frames written so far leave it
    bool hasPending_ = false;
    int64_t pendingAt_ = 0;
    std::vector<QRect> pendingRects_;  // where the waiting frame changed the picture
    std::vector<uint8_t> part_;
    bool ok_ = true;
    int frames_ = 0;
};

std::string sizeText(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

ReplayCheck checkOn(QSize screen, const ReplayExportRequest& r) {
    HeadlessPlatform platform(screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel, r.appDir);
    return checkKeptReplay(platform, r.appDir, r.mapFile);
}

// The screen the replay repeats its record game on, or why there is none.
std::optional<QSize> chooseScreen(const ReplayExportRequest& r, std::string& problem) {
    if (r.screen) {
        const ReplayCheck check = checkOn(*r.screen, r);
        if (check.status == ReplayCheck::Match) return r.screen;
        problem = check.status == ReplayCheck::NoReplay ? check.problem + " (screen " + sizeText(*r.screen) + ")"
                                                        : "the replay does not repeat its record game on a " +
                                                              sizeText(*r.screen) + " screen (" + describe(check) + ")";
        return std::nullopt;
    }
    // A problem every size gives lies in the files, not in the screen; a screen whose
    // grid the replay fits, but where it ends elsewhere, is the one to tell of.
    std::optional<std::string> common, departs;
    for (const QSize& screen : usualScreens()) {
        const ReplayCheck check = checkOn(screen, r);
        if (check.status == ReplayCheck::Match) return screen;
        if (check.status == ReplayCheck::Mismatch && !departs)
            departs = "the replay does not repeat its record game on a " + sizeText(screen) + " screen (" +
                      describe(check) + ")";
        const std::string why = check.status == ReplayCheck::NoReplay ? check.problem : "";
        if (!common) common = why;
        else if (*common != why) common = "";
    }
    if (departs) problem = *departs;
    else if (common && !common->empty()) problem = *common;
    else problem = "the replay fits none of the usual screen sizes: give --screen WIDTHxHEIGHT";
    return std::nullopt;
}

// Whether a file can be made beside the target (the name the new picture is written
// under before it takes the target's): an unwritable folder is told before the long export.
std::string cannotWriteBeside(const fs::path& target) {
    const fs::path part = partFileFor(target);
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(part.c_str());
    return {};
}

}  // namespace

const std::vector<QSize>& usualScreens() {
    static const std::vector<QSize> sizes = {
        {1920, 1080}, {1366, 768},  {2560, 1440}, {1536, 864},  {1440, 900},  {1280, 720},  {1600, 900},
        {1280, 1024}, {1680, 1050}, {1920, 1200}, {1280, 800},  {2560, 1600}, {3840, 2160}, {1024, 768},
        {1360, 768},  {2560, 1080}, {3440, 1440}, {2880, 1800}, {1600, 1200}, {1400, 1050}, {1152, 864},
        {800, 600},   {640, 480},   {3200, 1800}, {2048, 1152}, {5120, 2880}};
    return sizes;
}

ReplayExport exportReplay(const ReplayExportRequest& request) {
    ReplayExport result;
    const std::optional<QSize> screen = chooseScreen(request, result.problem);
    if (!screen) return result;
    result.screen = *screen;
    const double scale = request.scale > 0 ? request.scale : std::min(1.0, double(kDefaultWidth) / screen->width());
    result.picture = QSize(std::max(1, static_cast<int>(std::lround(screen->width() * scale))),
                           std::max(1, static_cast<int>(std::lround(screen->height() * scale))));

    if (const std::string why = cannotWriteBeside(request.target); !why.empty()) {
        result.problem = "cannot write beside " + request.target.string() + ": " + why;
        result.pictureAtFault = true;
        return result;
    }

    // Captions are measured and drawn as the game does on that screen (smaller on a
    // small one); the program's own scale is given back after.
    struct LayoutScaleFor {
        double before = layoutScale();
        explicit LayoutScaleFor(QSize s) { layoutScale() = layoutScaleFor(s.width(), s.height()); }
        ~LayoutScaleFor() { layoutScale() = before; }
    } captionScale(*screen);
    FramePalette palette(noDesktopColour(), QGuiApplication::palette().color(QPalette::ButtonText));
    GifWriter writer(result.picture.width(), result.picture.height(), palette.colours());
    GifFrames frames(*screen, result.picture, writer, palette);
    MeasuringPlatform platform(screen->width() * kTwipsPerPixel, screen->height() * kTwipsPerPixel, request.appDir);
    const ReplayCheck check = checkKeptReplay(platform, request.appDir, request.mapFile, false, &frames);
    if (check.status != ReplayCheck::Match) {
        // The files changed since the screen was chosen.
        result.problem = describe(check);
        return result;
    }
    if (!frames.finish() || !writer.finish()) {
        result.problem = writer.error();
        result.pictureAtFault = true;
        return result;
    }
    // The old picture or the new one under the target's name, never a part of one.
    if (!replaceWhole(request.target, writer.bytes(), 0644)) {
        result.problem = "cannot write " + request.target.string() + ": " + std::strerror(lastFileError());
        result.pictureAtFault = true;
        return result;
    }
    result.written = true;
    result.frames = frames.frames();
    result.bytes = writer.bytes().size();
    return result;
}

std::string describe(const ReplayExport& r, const fs::path& target) {
    if (!r.written) return "no picture written: " + r.problem;
    return "wrote " + target.string() + ": " + std::to_string(r.frames) + " frames, " + sizeText(r.picture) +
           " pixels, " + std::to_string(r.bytes) + " bytes (played on a " + sizeText(r.screen) + " screen)";
}

}  // namespace youlong
