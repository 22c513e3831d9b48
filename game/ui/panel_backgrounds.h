// The panels' decorative background pictures, drawn in code: light enough that the
// captions over them read well.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace youlong {

enum class Backdrop {
    Plain,       // the box's own colour only
    Bamboo,      // picCont(0): pale green, faint bamboo stems
    Clouds,      // picCont(1): pale blue, faint curling clouds
    Scales,      // Picture3: light grey, faint dragon scales
    ButtonFace,  // the command buttons: a soft jade face with a sheen
};

// Fills r with colour and the backdrop's pattern over it.
void paintBackdrop(QPainter& p, const QRect& r, const QColor& colour, Backdrop backdrop);

}  // namespace youlong
