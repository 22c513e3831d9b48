// Wrapped text as both programs show it: lines broken by the rules of Chinese
// typography (textlayout/line_breaking.h) and set with room between them.
#pragma once

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "textlayout/line_breaking.h"

namespace youlong {

// The distance from one line's top to the next, in ems of the font's size; an empty
// line (between paragraphs) takes this share of a line.
constexpr double kLineSpacing = 1.3;
constexpr double kParagraphGap = 0.5;

inline QStringList wrappedLines(const QString& text, const QFontMetricsF& metrics, double width) {
    QStringList out;
    const auto measure = [&](const std::u32string& piece) {
        return metrics.horizontalAdvance(QString::fromStdU32String(piece));
    };
    for (const std::u32string& line : breakLines(text.toStdU32String(), width, measure))
        out << QString::fromStdU32String(line);
    return out;
}

// A message box's text, its lines broken at width pixels, as rich text with room
// between the lines (a message box's label wraps by Qt's own rules otherwise).
inline QString messageText(const QString& text, const QFontMetricsF& metrics, double width) {
    QString html = QStringLiteral("<p style=\"line-height:%1%\">").arg(qRound(kLineSpacing * 100));
    const QStringList lines = wrappedLines(text, metrics, width);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) html += QStringLiteral("<br>");
        html += lines[i].toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    }
    return html + QStringLiteral("</p>");
}

// A message box's text set so: lines of at most 26 Chinese characters, or half the
// screen's width where that is less.
inline void setWrappedText(QMessageBox& box, const QString& text) {
    const QFontMetricsF metrics(box.font());
    double width = 26 * metrics.horizontalAdvance(QChar(0x4E2D));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->geometry().width() / 2.0);
    box.setTextFormat(Qt::RichText);
    box.setText(messageText(text, metrics, width));
}

}  // namespace youlong
