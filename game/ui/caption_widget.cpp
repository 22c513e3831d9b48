// A caption of a panel bound to its record: text, colour, font, bold and alignment; it
// reports clicks and the pointer moving over it.
#include "game/ui/caption_widget.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "game/ui/colour.h"
#include "game/ui/font_map.h"

namespace youlong {

namespace {

QFont fontOf(const PanelLabel& label) {
    QFont font = toPanelFont(label.font);
    font.setUnderline(label.underline);
    return font;
}

Qt::Alignment alignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Centre: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// The record's box, widened to the text where the text is wider: a caption runs on
// beyond its box (to the right, to the left when right-aligned, both ways centred)
// rather than being cut; and as tall as its font, which a small screen's smallest
// text may make taller than the box.
QRect extentOf(const PanelLabel& label) {
    QRect box = placeOf(label);
    const QFontMetrics metrics(fontOf(label));
    box.setHeight(std::max(box.height(), metrics.height()));
    const int text = metrics.horizontalAdvance(QString::fromStdString(label.caption)) + 1;
    if (text <= box.width()) return box;
    const int extra = text - box.width();
    switch (label.align) {
    case TextAlign::Right: return box.adjusted(-extra, 0, 0, 0);
    case TextAlign::Centre: return box.adjusted(-extra / 2, 0, extra - extra / 2, 0);
    default: return box.adjusted(0, 0, extra, 0);
    }
}

}  // namespace

CaptionWidget::CaptionWidget(QWidget* box, const PanelLabel& record) : RecordWidget(box, record) {
    setAttribute(Qt::WA_TranslucentBackground);
    sync();
}

QRect CaptionWidget::place() const { return extentOf(record_); }

void CaptionWidget::paintEvent(QPaintEvent*) {
    if (record_.caption.empty()) return;
    QPainter p(this);
    p.setFont(fontOf(record_));
    p.setPen(captionColour(record_.foreColour));
    p.drawText(rect(), alignmentOf(record_.align) | Qt::AlignTop | Qt::TextSingleLine,
               QString::fromStdString(record_.caption));
}

}  // namespace youlong
