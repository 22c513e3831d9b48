// The machine as the game model sees it, realised with Qt on a Linux desktop.
#include "game/ui/qt_platform.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <chrono>

#include "game/ui/font_map.h"
#include "game/ui/key_names.h"
#include "game/ui/pictures_folder.h"
#include "game/ui/replay_export.h"
#include "game/ui/screen_units.h"
#include "qtstart/wrapped_text.h"

namespace youlong {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QSize screenPixels() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

}  // namespace

QtPlatform::QtPlatform(std::filesystem::path appDir, std::filesystem::path soundsDir)
    : appDir_(std::move(appDir)), soundsDir_(std::move(soundsDir)) {
    randomize();
}

QtPlatform::~QtPlatform() {
    if (cursorHidden_) QGuiApplication::restoreOverrideCursor();
}

void QtPlatform::setWindow(QWidget* window) {
    window_ = window;
    screenSaverFlag_.setWindow(window);
}

int QtPlatform::screenWidthTwips() { return screenPixels().width() * kTwipsPerPixel; }
int QtPlatform::screenHeightTwips() { return screenPixels().height() * kTwipsPerPixel; }

void QtPlatform::openSound() {
    if (!sounds_) sounds_ = std::make_unique<SoundPlayer>();
}

void QtPlatform::playSound(const std::string& path) {
    if (soundsHeld_) {
        heldSound_ = path;
        return;
    }
    openSound();
    sounds_->play(q(path));
}

void QtPlatform::holdSounds(bool held) {
    soundsHeld_ = held;
    if (held || !heldSound_) return;
    const std::string path = *heldSound_;
    heldSound_.reset();
    playSound(path);
}

// The count works as the system's does: every hide needs its show, and the pointer is
// seen while the count is 0 or more.
int QtPlatform::showCursor(bool show) {
    cursorCount_ += show ? 1 : -1;
    const bool hide = cursorCount_ < 0;
    if (hide && !cursorHidden_) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    else if (!hide && cursorHidden_) QGuiApplication::restoreOverrideCursor();
    cursorHidden_ = hide;
    return cursorCount_;
}

void QtPlatform::setScreenSaverRunning(bool running) { screenSaverFlag_.set(running); }

void QtPlatform::sleep(int ms) {
    if (beforeSleep_) beforeSleep_();
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

TextExtent QtPlatform::textExtent(const std::string& caption, const Font& font) { return qtTextExtent(caption, font); }

TextExtent qtTextExtent(const std::string& caption, const Font& font) {
    const QFontMetrics metrics(toQFont(font));
    return TextExtent{pixelsToTwips(metrics.horizontalAdvance(q(caption))), pixelsToTwips(metrics.height())};
}

std::string QtPlatform::getSetting(const std::string& app, const std::string& section, const std::string& key,
                                   const std::string& fallback) {
    QSettings settings(q(app), q(app));
    settings.beginGroup(q(section));
    const QVariant value = settings.value(q(key));
    return value.isValid() ? value.toString().toStdString() : fallback;
}

// One sync writes the whole store file: QSettings writes it beside the old one and
// renames it in, so the keys of one call are stored together or not at all.
bool QtPlatform::saveSettings(const std::string& app, const std::string& section, const SettingValues& values) {
    QSettings settings(q(app), q(app));
    settings.beginGroup(q(section));
    for (const auto& [key, value] : values) settings.setValue(q(key), q(value));
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void QtPlatform::randomize() {
    random_.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// 53 random bits over 2^53: uniform in [0, 1), never 1.
double QtPlatform::rnd() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

void QtPlatform::messageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    QMessageBox::Icon qIcon = QMessageBox::Information;
    if (icon == MessageIcon::Warning) qIcon = QMessageBox::Warning;
    else if (icon == MessageIcon::Error) qIcon = QMessageBox::Critical;
    QMessageBox box(qIcon, q(title), QString(), QMessageBox::Ok, window_);
    setWrappedText(box, q(text));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The pointer is needed to answer, whatever the game's count says.
    if (cursorHidden_) QGuiApplication::restoreOverrideCursor();
    if (aroundModal_) aroundModal_(true);
    box.exec();
    if (aroundModal_) aroundModal_(false);
    if (cursorHidden_) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

std::string QtPlatform::keyName(uint32_t scanCode) { return keyNameOnLayout(scanCode); }

void QtPlatform::endProgram() {
    screenSaverFlag_.set(false);
    if (window_) window_->close();
    QCoreApplication::quit();
}

void QtPlatform::screenChanged(int widthTwips, int heightTwips) {
    layoutScale() = layoutScaleFor(widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel);
}

void QtPlatform::takeOverScreen() {
    if (takeOverScreen_) takeOverScreen_();
}

// The picture is drawn on the screen the game plays on (the whole map's area when it is
// chosen), where the replay button would play it; a long game takes a moment, shown by
// the busy pointer.
ReplayPicture QtPlatform::writeReplayPicture(const std::filesystem::path& appDir, const std::string& mapFile) {
    ReplayExportRequest request;
    request.appDir = appDir;
    request.mapFile = mapFile;
    request.target = freePictureName(picturesFolder(), std::filesystem::path(mapFile).stem().string());
    const QSize field = fieldSize_ ? fieldSize_() : QSize();
    request.screen = field.isValid() && !field.isEmpty()
                         ? field
                         : QSize(screenWidthTwips() / kTwipsPerPixel, screenHeightTwips() / kTwipsPerPixel);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReplayExport result = exportReplay(request);
    QGuiApplication::restoreOverrideCursor();
    return {result.written, request.target, result.written ? false : !result.pictureAtFault, result.problem};
}

}  // namespace youlong
