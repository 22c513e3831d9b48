// A command button of a panel bound to its record: a picture with its caption, bold
// while the record says the pointer is over it.
#include "game/ui/picture_button.h"

#include <QPainter>

#include "game/ui/font_map.h"
#include "game/ui/panel_backgrounds.h"

namespace youlong {

namespace {

const Font kButtonFont{"宋体", 10.5};

}  // namespace

PictureButton::PictureButton(QWidget* box, const CommandButton& record) : RecordWidget(box, record) { sync(); }

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackdrop(p, rect().adjusted(0, 0, -1, -1), QColor(), Backdrop::ButtonFace);
    Font font = kButtonFont;
    font.bold = record_.bold;
    p.setFont(toPanelFont(font));
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(record_.caption));
}

}  // namespace youlong
