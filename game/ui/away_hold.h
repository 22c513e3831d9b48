// The round held while the game window is away: hidden, minimised, on another desktop
// or not the active window. It goes on, from where it stood, after a short "ready"
// moment once the window is back (a key ends that moment at once).
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace youlong {

class GameClock;
class ScreenSaverFlag;

class AwayHold : public QObject {
    Q_OBJECT
public:
    static constexpr int kReadyMs = 1200;

    // roundRunning says whether a round would step if the clock ran; changed is called
    // whenever the ready moment starts or ends (the window repaints its sign).
    AwayHold(QWidget& window, GameClock& clock, ScreenSaverFlag& keyboard, std::function<bool()> roundRunning,
             std::function<void()> changed);

    // Looks at the window again; call on every change of its activation, state,
    // visibility or exposure.
    void update();
    // A modal message box opens (true) or has closed (false). Afterwards the window is
    // made active again: with no window manager nobody else would give it the keyboard.
    void messageBox(bool open);
    // A key while the ready moment shows ends it; the key then acts as always.
    void keyPressed();

    bool readyShown() const { return readyTimer_.isActive(); }
    // Away while still on screen: another window has the keyboard, and the game's own
    // window does not look as if it stood still for nothing. The window then says so,
    // and how to go on (a click on it).
    bool heldInSight() const { return heldInSight_; }

private:
    bool inSight() const;
    bool present() const;
    void goAway();
    void comeBack();
    void endReady();

    QWidget& window_;
    GameClock& clock_;
    ScreenSaverFlag& keyboard_;
    std::function<bool()> roundRunning_;
    std::function<void()> changed_;
    QTimer readyTimer_;
    bool seenPresent_ = false;  // before the window was first on screen and active, nothing is held
    bool away_ = false;
    bool boxOpen_ = false;
    bool boxWhileAway_ = false;  // the window went away for a box: no ready moment after it
    bool heldInSight_ = false;
};

}  // namespace youlong
