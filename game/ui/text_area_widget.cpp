// A read-only, borderless text of several lines bound to its record.
#include "game/ui/text_area_widget.h"

#include <QTextBlock>
#include <QTextCursor>

#include "game/ui/font_map.h"

namespace youlong {

TextAreaWidget::TextAreaWidget(QWidget* box, const TextArea& record) : QTextEdit(box), record_(record) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the panel's keys are its list's and its buttons'
    // The texts are laid out to fit their boxes, as the form's own read-only boxes were.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
    viewport()->setAutoFillBackground(false);
    setMouseTracking(true);
    sync();
}

void TextAreaWidget::sync() {
    const QRect place = placeOf(record_);
    if (geometry() != place) setGeometry(place);
    if (shown_ && *shown_ == record_.text) return;
    shown_ = record_.text;
    const QFont font = toQFont(record_.font);
    setFont(font);
    setPlainText(QString::fromStdString(record_.text));
    // Lines as close as the font's size, as the box was laid out for: the whole text
    // fits without scrolling.
    document()->setDocumentMargin(0);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat lines;
    lines.setLineHeight(font.pixelSize(), QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(lines);
}

}  // namespace youlong
