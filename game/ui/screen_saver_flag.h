// The screen-saver-running flag on a Linux desktop: the keyboard held for the game
// window and the desktop's screen saver kept off while the flag is set.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace youlong {

class ScreenSaverFlag : public QObject {
    Q_OBJECT
public:
    explicit ScreenSaverFlag(QObject* parent = nullptr);
    ~ScreenSaverFlag() override;  // releases whatever is still held

    // The window whose X window holds the keyboard.
    void setWindow(QWidget* window) { window_ = window; }

    // Sets or clears the flag. Setting it before the window is on screen holds the
    // keyboard as soon as the window is viewable.
    void set(bool running);
    // The window layer calls this each time the window is on screen and active again:
    // the keyboard is held (again).
    void windowShown();
    // ... and this when it is hidden, minimised or no longer active: the keyboard is let
    // go, for the active window to have (an unmapped window loses its grab anyway, and
    // the flag must not go on believing it holds it).
    void windowAway();

private:
    void grabKeyboard();
    void releaseKeyboard();
    void inhibitScreenSaver();
    void allowScreenSaver();

    QPointer<QWidget> window_;
    bool running_ = false;
    bool keyboardHeld_ = false;
    bool away_ = false;
    int grabAttempts_ = 0;
    bool xSuspended_ = false;
    uint dbusCookie_ = 0;
    bool dbusInhibited_ = false;
    bool dbusPending_ = false;
};

}  // namespace youlong
