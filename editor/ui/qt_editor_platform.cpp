// The editor's platform with Qt: screen size in twips and QMessageBox for messages.
#include "editor/ui/qt_editor_platform.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "editor/ui/twips.h"
#include "qtstart/wrapped_text.h"

namespace youlong::editor::ui {

namespace {

QString toQt(const std::string& text) {
    // Messages are written with CR LF line breaks; Qt wants LF alone.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    }
    // Reached only by a value outside the three cases above; the box then shows without an icon.
    return QMessageBox::NoIcon;
}

}  // namespace

// Geometry is in logical pixels, so a 1920-pixel width gives 1920 * 15 = 28800 twips. With no
// primary screen the answer is 12000 twips, which is 800 pixels.
double QtEditorPlatform::screenWidthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * kTwipsPerPixel : 12000;
}

// The fallback of 9000 twips is 600 pixels, pairing with the width's 800.
double QtEditorPlatform::screenHeightTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() * kTwipsPerPixel : 9000;
}

// Blocks in exec() until the box is closed. window_ is still null while main runs Form_Load, so a
// box shown then has no parent.
void QtEditorPlatform::messageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    QMessageBox box(toQt(icon), toQt(title), QString(), QMessageBox::Ok, window_);
    setWrappedText(box, toQt(text));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

bool QtEditorPlatform::askYesNo(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, toQt(title), QString(), QMessageBox::Yes | QMessageBox::No, window_);
    setWrappedText(box, toQt(text));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    // Enter, Escape and closing the box all answer No, so only a deliberate Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Does nothing before setWindow; close() sends a close event, which the window can refuse.
void QtEditorPlatform::closeWindow() {
    if (window_) window_->close();
}

}  // namespace youlong::editor::ui
