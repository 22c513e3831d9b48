// The smallest screen the game and the editor lay out on; both check it before their window opens.
#pragma once

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QString>

namespace youlong {

inline constexpr int kMinimumScreenWidth = 640;
inline constexpr int kMinimumScreenHeight = 480;

// True when the primary screen is large enough. Otherwise says so in a message box
// titled `title` (program names `what` in the text) and returns false; the caller quits.
inline bool screenLargeEnough(const QString& title, const QString& what) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return true;  // nothing to measure: the window falls back to its own size
    const QSize size = screen->geometry().size();
    if (size.width() >= kMinimumScreenWidth && size.height() >= kMinimumScreenHeight) return true;
    QMessageBox box(QMessageBox::Critical, title,
                    QStringLiteral("%1需要至少 %2 × %3 像素的屏幕,这块屏幕只有 %4 × %5 像素。")
                        .arg(what)
                        .arg(kMinimumScreenWidth)
                        .arg(kMinimumScreenHeight)
                        .arg(size.width())
                        .arg(size.height()),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
    return false;
}

}  // namespace youlong
