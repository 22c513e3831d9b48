// The game window frmYoulong on screen: draws the form's records over a still copy of
// the desktop and hands every key, pointer move and click to the model's handlers.
#include "game/ui/game_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "game/core/game.h"
#include "game/ui/game_clock.h"
#include "game/ui/key_codes.h"
#include "game/ui/qt_platform.h"

namespace youlong {

namespace {

const QColor kNoDesktop(24, 28, 36);  // where the platform gives no picture of the desktop

} // namespace

GameWindow::GameWindow(Game& game, QtPlatform& platform, GameClock& clock)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), game_(game), platform_(platform),
      clock_(clock) {
    setWindowTitle(QStringLiteral("游龙无双"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel comes from the desktop's picture
    setAttribute(Qt::WA_InputMethodEnabled, false);  // the window takes keys, not text
    platform_.setWindow(this);
    platform_.setBeforeSleep([this] {
        // The whole program waits in a sleep; the screen shows what it waits on.
        refresh();
        repaint();
    });
    connect(&clock_, &GameClock::advanced, this, &GameWindow::refresh);
}

void GameWindow::open() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    if (screen)
        desktop_ = screen->grabWindow(0);
    // A bare X server has no window manager to make us full-screen: say it ourselves.
    setGeometry(area);
    dispatch([this] { game_.Form_Load(); });
    setWindowState(Qt::WindowFullScreen);
    show();
    raise();
    activateWindow();
    setFocus();
}

void GameWindow::dispatch(const std::function<void()>& handler) {
    clock_.catchUp();
    handler();
    refresh();
    clock_.reschedule();
}

void GameWindow::refresh() {
    Scene next;
    next.capture(game_);
    const QRegion dirty = next.difference(scene_);
    scene_ = std::move(next);
    if (!dirty.isEmpty())
        update(dirty);
}

void GameWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect clip = event->rect();
    if (desktop_.isNull())
        painter.fillRect(clip, kNoDesktop);
    else
        painter.drawPixmap(clip, desktop_, QRectF(clip).toRect());
    scene_.paint(painter, clip, palette().color(QPalette::ButtonText));
}

bool GameWindow::panelHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus != this && isAncestorOf(focus);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const int code = virtualKeyCode(event->key());
    if (code == 0 || panelHasFocus()) {
        event->ignore();
        return;
    }
    dispatch([&] { game_.Form_KeyDown(code, shiftState(event->modifiers())); });
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    const int index = scene_.labelAt(event->position().toPoint());
    if (index >= 0)
        dispatch([&] { game_.lbl_MouseMove(index); });
    else
        dispatch([&] { game_.Form_MouseMove(); });
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    pressedLabel_ = event->button() == Qt::LeftButton ? scene_.labelAt(event->position().toPoint()) : -1;
}

// A click is a press and a release on the same label, as the labels' Click event is.
void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    const int index = scene_.labelAt(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && index >= 0 && index == pressedLabel_;
    pressedLabel_ = -1;
    if (click)
        dispatch([&] { game_.lbl_Click(index); });
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    platform_.screenSaverFlag().windowShown();
}

} // namespace youlong
