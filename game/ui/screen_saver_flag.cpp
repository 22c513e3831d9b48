// The screen-saver-running flag on a Linux desktop: the keyboard held for the game
// window and the desktop's screen saver kept off while the flag is set.
//
// Everything here is also undone by the X server and the bus when the process dies
// (grabs, screen-saver suspension and D-Bus inhibitions belong to the connection),
// so even a killed game leaves the desktop usable.
#include "game/ui/screen_saver_flag.h"

#include <QGuiApplication>
#include <QTimer>

#ifdef YOULONG_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

// Xlib last: its macros (None, Bool, Status) would clash with Qt's headers.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace youlong {

namespace {

Display* x11Display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

#ifdef YOULONG_HAVE_DBUS
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// Only a session bus that exists: without an address libdbus would try to launch one.
bool sessionBusPresent() { return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"); }
#endif

constexpr int kMaxGrabAttempts = 20;  // 50 ms apart: a window manager may map us late

}  // namespace

ScreenSaverFlag::ScreenSaverFlag(QObject* parent) : QObject(parent) {}

ScreenSaverFlag::~ScreenSaverFlag() { set(false); }

void ScreenSaverFlag::set(bool running) {
    if (running == running_) return;
    running_ = running;
    if (running) {
        grabAttempts_ = 0;
        grabKeyboard();
        inhibitScreenSaver();
    } else {
        releaseKeyboard();
        allowScreenSaver();
    }
}

void ScreenSaverFlag::windowShown() {
    away_ = false;
    if (running_ && !keyboardHeld_) {
        grabAttempts_ = 0;
        grabKeyboard();
    }
}

void ScreenSaverFlag::windowAway() {
    away_ = true;  // no retry still on its way takes it back
    releaseKeyboard();
}

// An X grab rather than QWidget::grabKeyboard: Qt's own grab would send every key to
// the window and none to the name fields, while the X grab only keeps the desktop's
// shortcuts from taking them and Qt still delivers each key to the focused field.
void ScreenSaverFlag::grabKeyboard() {
    Display* display = x11Display();
    if (!running_ || away_ || keyboardHeld_ || !display || !window_ || !window_->isVisible()) return;
    const int result =
        XGrabKeyboard(display, static_cast<Window>(window_->winId()), True, GrabModeAsync, GrabModeAsync, CurrentTime);
    XFlush(display);
    if (result == GrabSuccess) {
        keyboardHeld_ = true;
    } else if (++grabAttempts_ < kMaxGrabAttempts) {
        QTimer::singleShot(50, this, &ScreenSaverFlag::grabKeyboard);
    }
}

void ScreenSaverFlag::releaseKeyboard() {
    if (!keyboardHeld_) return;
    keyboardHeld_ = false;
    if (Display* display = x11Display()) {
        XUngrabKeyboard(display, CurrentTime);
        XFlush(display);
    }
}

void ScreenSaverFlag::inhibitScreenSaver() {
    if (Display* display = x11Display()) {
        int event = 0, error = 0, major = 0, minor = 0;
        if (XScreenSaverQueryExtension(display, &event, &error) && XScreenSaverQueryVersion(display, &major, &minor) &&
            (major > 1 || (major == 1 && minor >= 1))) {
            XScreenSaverSuspend(display, True);
            XFlush(display);
            xSuspended_ = true;
        }
    }
#ifdef YOULONG_HAVE_DBUS
    if (!sessionBusPresent() || dbusInhibited_ || dbusPending_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // Asynchronous: a slow or absent service must not hold up the game.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Inhibit"));
    call << QStringLiteral("Youlong") << QStringLiteral("游龙无双正在进行");
    dbusPending_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<uint> reply = *w;
        dbusPending_ = false;
        if (!reply.isError()) {
            dbusCookie_ = reply.value();
            dbusInhibited_ = true;
            if (!running_) allowScreenSaver();  // cleared while the call was on its way
        }
        w->deleteLater();
    });
#endif
}

void ScreenSaverFlag::allowScreenSaver() {
    if (xSuspended_) {
        xSuspended_ = false;
        if (Display* display = x11Display()) {
            XScreenSaverSuspend(display, False);
            XFlush(display);
        }
    }
#ifdef YOULONG_HAVE_DBUS
    if (dbusInhibited_) {
        dbusInhibited_ = false;
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("UnInhibit"));
        call << dbusCookie_;
        QDBusConnection::sessionBus().call(call, QDBus::Block, 1000);
    }
#endif
}

}  // namespace youlong
