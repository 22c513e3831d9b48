// The desktop behind the field: what the screen showed as the game started is what the
// title shows wherever no caption stands, pixel for pixel.
#include <gtest/gtest.h>

#include "tests/e2e/support/game_session.h"

// Xlib last: its macros would clash with other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace youlong::e2e {
namespace {

// A colour for every pixel that differs from its neighbours' in each channel: a picture
// shifted, mirrored, scaled or with its channels swapped shows it.
unsigned patternAt(int px, int py) {
    return static_cast<unsigned>((px & 0xFF) << 16 | (py & 0xFF) << 8 | ((px ^ py) * 7 & 0xFF));
}

class DesktopPictureTest : public ::testing::Test, protected GameSession {
protected:
    // A wallpaper of the pattern over the whole screen: a window of its own, unmanaged.
    void paintWallpaper() {
        Display* d = x.display();
        const Window root = DefaultRootWindow(d);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        const Window wallpaper =
            XCreateWindow(d, root, 0, 0, static_cast<unsigned>(x.width()), static_cast<unsigned>(x.height()), 0,
                          CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
        XMapWindow(d, wallpaper);
        XSync(d, False);
        XImage* image = XCreateImage(d, DefaultVisual(d, DefaultScreen(d)), 24, ZPixmap, 0, nullptr,
                                     static_cast<unsigned>(x.width()), static_cast<unsigned>(x.height()), 32, 0);
        ASSERT_NE(image, nullptr);
        image->data = static_cast<char*>(std::malloc(static_cast<size_t>(image->bytes_per_line) * image->height));
        for (int py = 0; py < x.height(); ++py)
            for (int px = 0; px < x.width(); ++px) XPutPixel(image, px, py, patternAt(px, py));
        XPutImage(d, wallpaper, DefaultGC(d, DefaultScreen(d)), image, 0, 0, 0, 0, static_cast<unsigned>(x.width()),
                  static_cast<unsigned>(x.height()));
        XDestroyImage(image);
        XSync(d, False);
        ASSERT_TRUE(waitFor([&] { return x.pixel(1000, 700) == patternAt(1000, 700); }));
    }
};

TEST_F(DesktopPictureTest, TheTitleShowsTheDesktopAsItWasPixelForPixel) {
    ASSERT_NO_FATAL_FAILURE(paintWallpaper());
    ASSERT_NO_FATAL_FAILURE(prepareApp("desktop_picture"));
    startGame();
    const QImage shot = x.screenshot();
    // The captions stand in the middle of the title and the credit at its foot: the left
    // quarter and the right one above the credit show nothing but the desktop.
    int wrong = 0;
    QPoint first;
    for (int py = 0; py < x.height(); ++py)
        for (int px = 0; px < x.width(); ++px) {
            const bool free = px < x.width() / 4 || (px >= x.width() * 3 / 4 && py < x.height() * 5 / 6);
            if (!free) continue;
            if ((shot.pixel(px, py) & 0xFFFFFFu) != patternAt(px, py) && wrong++ == 0) first = QPoint(px, py);
        }
    EXPECT_EQ(wrong, 0) << "first at " << first.x() << "," << first.y() << ": " << std::hex
                        << (shot.pixel(first) & 0xFFFFFFu) << " for " << patternAt(first.x(), first.y());
}

}  // namespace
}  // namespace youlong::e2e
