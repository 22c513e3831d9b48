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

QFont toQFont(const Font& font) {
    QFont f(QString::fromStdString(font.family));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0 * layoutScale()))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

}  // namespace youlong
