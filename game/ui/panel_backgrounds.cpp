// The panels' decorative background pictures, drawn in code: light enough that the
// captions over them read well.
#include "game/ui/panel_backgrounds.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace youlong {

namespace {

// Paints a panel's background in two layers: a fill over the whole rectangle, which boxes marked
// as opaque depend on, then a faint repeated pattern. paintBackdrop chooses the painter, and only
// the scales and the plain fill use the caller's colour. The patterns may run past the rectangle
// and are not clipped here. Pen and brush are not restored, so a caller sets its own pen before
// drawing more.
void paintBamboo(QPainter& p, const QRect& r) {
    QLinearGradient wash(r.topLeft(), r.bottomRight());
    wash.setColorAt(0, QColor(250, 253, 246));
    wash.setColorAt(1, QColor(232, 244, 226));
    p.fillRect(r, wash);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor stem(200, 226, 196);
    // Three stems, 18, 40 and 62 pixels in from the right edge; the next, at 84, fails the test.
    for (int x = r.right() - 18; x > r.right() - 80; x -= 22) {
        p.setPen(QPen(stem, 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(x, r.top(), x, r.bottom());
        p.setPen(QPen(QColor(186, 214, 182), 1));
        // The remainder staggers the joints: stems at x = 181, 159 and 137 start theirs 7, 0 and
        // 14 pixels lower.
        for (int y = r.top() + 14 + (x % 3) * 7; y < r.bottom(); y += 34) p.drawLine(x - 3, y, x + 3, y);
        // A leaf or two at some joints.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 232, 204));
        for (int y = r.top() + 30 + (x % 5) * 5; y < r.bottom(); y += 68) {
            QPainterPath leaf;
            leaf.moveTo(x, y);
            leaf.quadTo(x - 14, y - 8, x - 26, y + 2);
            leaf.quadTo(x - 12, y + 4, x, y);
            p.drawPath(leaf);
        }
        p.setBrush(Qt::NoBrush);
    }
    // Callers draw one-pixel edges next, which smoothing would blur.
    p.setRenderHint(QPainter::Antialiasing, false);
}

void paintClouds(QPainter& p, const QRect& r) {
    QLinearGradient wash(r.topLeft(), r.bottomLeft());
    wash.setColorAt(0, QColor(246, 250, 255));
    wash.setColorAt(1, QColor(228, 238, 252));
    p.fillRect(r, wash);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(206, 220, 244), 1.5));
    p.setBrush(Qt::NoBrush);
    // Rows of small curls, as on an old embroidered border.
    for (int y = r.top() + 20, row = 0; y < r.bottom() + 20; y += 36, ++row) {
        // Odd rows move by 30, half the spacing, so curls sit between those above.
        for (int x = r.left() + (row % 2) * 30 - 10; x < r.right() + 30; x += 60) {
            // Angles count in sixteenths of a degree. This arc leaves its lower right quarter open
            // and the next its lower left, so the two curls mirror each other.
            p.drawArc(QRect(x, y, 20, 16), 0, 270 * 16);
            p.drawArc(QRect(x + 16, y - 2, 16, 14), 180 * 16, -270 * 16);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void paintScales(QPainter& p, const QRect& r, const QColor& colour) {
    QLinearGradient light(r.topLeft(), r.bottomLeft());
    // For a grey of 224 the light runs from about 237 at the top to about 215 at the bottom.
    light.setColorAt(0, colour.lighter(106));
    light.setColorAt(1, colour.darker(104));
    p.fillRect(r, light);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour.darker(110), 1));
    const int step = 18;
    for (int row = 0, y = r.top(); y < r.bottom() + step; ++row, y += step / 2) {
        const int shift = (row % 2) * step / 2;
        // Starting one step to the left keeps the left edge covered in shifted rows too: their
        // first arc begins at -18 + 9 = -9. Rows lie half a step apart, so the lower half circles
        // interlock as scales.
        for (int x = r.left() - step + shift; x < r.right() + step; x += step)
            p.drawArc(QRect(x, y, step, step), 180 * 16, 180 * 16);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void paintButtonFace(QPainter& p, const QRect& r) {
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor(246, 252, 248));
    face.setColorAt(0.5, QColor(222, 240, 230));
    face.setColorAt(1, QColor(204, 228, 216));
    p.fillRect(r, face);
    // A faint band of diamonds along the middle.
    p.setRenderHint(QPainter::Antialiasing, true);
    // No brush is set here: the diamonds are outlines only if the painter's brush is off, as a new
    // painter's is.
    p.setPen(QPen(QColor(196, 222, 208), 1));
    const int cy = r.center().y();
    for (int x = r.left() + 8; x < r.right(); x += 16) {
        QPainterPath d;
        d.moveTo(x, cy - 5);
        d.lineTo(x + 5, cy);
        d.lineTo(x, cy + 5);
        d.lineTo(x - 5, cy);
        d.closeSubpath();
        p.drawPath(d);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(255, 255, 255));
    // The white lines stop a pixel short, leaving the corners to the dark edge.
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(QColor(110, 140, 124));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

void paintBackdrop(QPainter& p, const QRect& r, const QColor& colour, Backdrop backdrop) {
    switch (backdrop) {
    case Backdrop::Bamboo: paintBamboo(p, r); break;
    case Backdrop::Clouds: paintClouds(p, r); break;
    case Backdrop::Scales: paintScales(p, r, colour); break;
    case Backdrop::ButtonFace: paintButtonFace(p, r); break;
    // Plain comes here, as would a value without a case of its own.
    default: p.fillRect(r, colour); break;
    }
}

}  // namespace youlong
