// The records' font families mapped, in this one place, to faces installed on Linux.
#include "game/ui/font_map.h"

#include "game/ui/screen_units.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace youlong {

namespace {

// Chinese fallback behind every face: it covers all of GB2312.
const QString kFallback = QStringLiteral("WenQuanYi Zen Hei");

}  // namespace

void installFontSubstitutions() {
    // FangSong has no free face in Debian; Kai is its nearest relative in feel.
    QFont::insertSubstitutions(QStringLiteral("仿宋_GB2312"), {QStringLiteral("AR PL UKai CN"), kFallback});
    QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"), {QStringLiteral("AR PL UKai CN"), kFallback});
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("AR PL UMing CN"), kFallback});
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"), {QStringLiteral("DejaVu Sans"), kFallback});
}

namespace {

QFont atPixels(const Font& font, int pixels) {
    QFont f(QString::fromStdString(font.family));
    f.setPixelSize(std::max(1, pixels));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

double pixelsAt(const Font& font, double scale) { return font.size * 96.0 / 72.0 * scale; }

}  // namespace

QFont toQFont(const Font& font) { return atPixels(font, static_cast<int>(std::lround(pixelsAt(font, layoutScale())))); }

// A text raised to the smallest size is set narrower by as much, so that it keeps the
// width its box was made for: as tall as can be read, as wide as there is room.
QFont toPanelFont(const Font& font) {
    const double wanted = pixelsAt(font, panelScale());
    const int pixels = std::max(kSmallestTextPixels, static_cast<int>(std::lround(wanted)));
    QFont f = atPixels(font, pixels);
    if (pixels > wanted + 0.5) f.setStretch(static_cast<int>(std::floor(100 * wanted / pixels)));
    return f;
}

}  // namespace youlong
