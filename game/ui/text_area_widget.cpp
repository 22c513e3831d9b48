// A read-only, borderless text of several lines bound to its record.
#include "game/ui/text_area_widget.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "game/ui/font_map.h"
#include "game/ui/screen_units.h"
#include "qtstart/wrapped_text.h"

namespace youlong {

namespace {

// The text's height in pixels when set in these lines, advance apart.
double heightOf(const QStringList& lines, double advance) {
    double h = 0;
    for (const QString& line : lines) h += line.isEmpty() ? advance * kParagraphGap : advance;
    return h;
}

// The longest word of the text that names a folder, shortened by one character in its
// middle ("/home/…/Maps"); false when there is none left to shorten.
bool shortenPath(QString& text) {
    qsizetype best = -1, bestLength = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && text[end] > QLatin1Char(' ') && text[end].unicode() < 0x2E80) ++end;
        const QStringView word = QStringView(text).mid(i, end - i);
        if (word.contains(QLatin1Char('/')) && word.size() > bestLength && word.size() > 8) {
            best = i;
            bestLength = word.size();
        }
        i = end + 1;
    }
    if (best < 0) return false;
    const QString word = text.mid(best, bestLength);
    const qsizetype ellipsis = word.indexOf(QChar(0x2026));
    QString shorter;
    if (ellipsis < 0) shorter = word.left(bestLength / 2) + QChar(0x2026) + word.mid(bestLength / 2 + 1);
    else if (ellipsis > 1) shorter = word.left(ellipsis - 1) + word.mid(ellipsis);
    else return false;
    text.replace(best, bestLength, shorter);
    return true;
}

}  // namespace

TextAreaWidget::TextAreaWidget(QWidget* box, const TextArea& record) : QWidget(box), record_(record) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);  // the panel's keys are its list's and its buttons'
    setMouseTracking(true);
    sync();
}

void TextAreaWidget::sync() {
    const QRect place = placeOf(record_);
    if (shown_ && *shown_ == record_.text && geometry().topLeft() == place.topLeft()) return;
    shown_ = record_.text;
    setGeometry(place);
    layOut();
    update();
}

void TextAreaWidget::layOut() {
    const QRect place = placeOf(record_);
    const int roomBelow =
        parentWidget() ? std::max(place.height(), parentWidget()->height() - place.top() - 4) : place.height();
    QString text = QString::fromStdString(record_.text);
    const QFont designed = toPanelFont(record_.font);
    for (int pixels = designed.pixelSize();; --pixels) {
        font_ = designed;
        font_.setPixelSize(pixels);
        const QFontMetricsF metrics(font_);
        lines_ = wrappedLines(text, metrics, place.width());
        // From the usual room between lines down to a little more than the font's own.
        for (double spacing = kLineSpacing; spacing >= 1.05 - 1e-9; spacing -= 0.05) {
            advance_ = std::max(pixels * spacing, metrics.height() * 1.05);
            if (heightOf(lines_, advance_) <= place.height()) {
                setFont(font_);
                return;
            }
        }
        if (pixels <= kSmallestTextPixels) break;
    }
    // Still too tall at the smallest text: the box runs on down its panel, and the
    // longest path gives up its middle if even that is not room enough.
    while (heightOf(lines_, advance_) > roomBelow && shortenPath(text))
        lines_ = wrappedLines(text, QFontMetricsF(font_), place.width());
    setFont(font_);
    resize(place.width(), std::max(place.height(), static_cast<int>(std::ceil(heightOf(lines_, advance_)))));
}

void TextAreaWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(Qt::black);
    const QFontMetricsF metrics(font());
    // Each line centred on its share of the advance.
    const double lead = (advance_ - metrics.height()) / 2;
    double y = 0;
    for (const QString& line : lines_) {
        if (line.isEmpty()) {
            y += advance_ * kParagraphGap;
            continue;
        }
        p.drawText(QPointF(0, y + lead + metrics.ascent()), line);
        y += advance_;
    }
}

}  // namespace youlong
