// The desktop's picture read straight from the X server into the pixmap's memory.
#include "game/ui/desktop_picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QtEndian>
#include <cstdlib>

#include <xcb/xcb.h>

namespace youlong {

namespace {

// The root window of a connection with one screen, when its pixels are the host's RGB32:
// 24 bits deep in 32-bit pixels, red in the high byte, in the host's byte order.
const xcb_screen_t* rgb32Root(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (xcb_setup_roots_length(setup) != 1) return nullptr;
    const bool hostOrder =
        (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
    const xcb_screen_t* root = xcb_setup_roots_iterator(setup).data;
    if (!hostOrder || root->root_depth != 24) return nullptr;
    bool wideFormat = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24) wideFormat = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!wideFormat) return nullptr;
    for (auto d = xcb_screen_allowed_depths_iterator(root); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != 24) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == root->root_visual)
                return v.data->red_mask == 0xff0000 && v.data->blue_mask == 0xff ? root : nullptr;
    }
    return nullptr;
}

// As Qt grabs a window: the screen's area copied with what lies on the root into a
// pixmap of the server's, then read; the padding byte of each pixel made opaque.
QPixmap grabRoot(xcb_connection_t* connection, const xcb_screen_t* root, const QRect& area) {
    const auto w = static_cast<uint16_t>(area.width()), h = static_cast<uint16_t>(area.height());
    const xcb_pixmap_t copy = xcb_generate_id(connection);
    xcb_create_pixmap(connection, root->root_depth, copy, root->root, w, h);
    const uint32_t inferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, copy, XCB_GC_SUBWINDOW_MODE, &inferiors);
    xcb_copy_area(connection, root->root, copy, gc, static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()), 0,
                  0, w, h);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection, xcb_get_image_unchecked(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, copy, 0, 0, w, h, ~0u), nullptr);
    xcb_free_gc(connection, gc);
    xcb_free_pixmap(connection, copy);
    if (!reply) return {};
    const int length = xcb_get_image_data_length(reply);
    if (reply->depth != 24 || length != int(w) * h * 4) {
        std::free(reply);
        return {};
    }
    auto* pixels = reinterpret_cast<QRgb*>(xcb_get_image_data(reply));
    for (int i = 0; i < length / 4; ++i) pixels[i] |= 0xff000000u;
    QImage image(
        reinterpret_cast<uchar*>(pixels), w, h, w * 4, QImage::Format_RGB32, [](void* r) { std::free(r); }, reply);
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

QPixmap takeDesktopPicture(QScreen* screen) {
    // The offscreen platform (the window tests) has no desktop: what it would grab is
    // memory nobody painted.
    if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen")) return {};
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const xcb_screen_t* root = connection ? rgb32Root(connection) : nullptr;
    const QRect area = screen->geometry();
    if (root && screen->devicePixelRatio() == 1 && !area.isEmpty()) {
        QPixmap picture = grabRoot(connection, root, area);
        if (!picture.isNull()) return picture;
    }
    return screen->grabWindow(0);
}

}  // namespace youlong
