// The round held while the game window is away: hidden, minimised, on another desktop
// or not the active window. It goes on, from where it stood, after a short "ready"
// moment once the window is back (a key ends that moment at once).
#include "game/ui/away_hold.h"

#include <QWidget>
#include <QWindow>

#include "game/ui/game_clock.h"
#include "game/ui/screen_saver_flag.h"

namespace youlong {

AwayHold::AwayHold(QWidget& window, GameClock& clock, ScreenSaverFlag& keyboard, std::function<bool()> roundRunning,
                   std::function<void()> changed)
    : window_(window),
      clock_(clock),
      keyboard_(keyboard),
      roundRunning_(std::move(roundRunning)),
      changed_(std::move(changed)) {
    readyTimer_.setSingleShot(true);
    readyTimer_.setInterval(kReadyMs);
    connect(&readyTimer_, &QTimer::timeout, this, &AwayHold::endReady);
}

bool AwayHold::inSight() const {
    const QWindow* handle = window_.windowHandle();
    return window_.isVisible() && !window_.isMinimized() && handle && handle->isExposed();
}

bool AwayHold::present() const { return inSight() && window_.isActiveWindow(); }

void AwayHold::update() {
    const bool present = this->present();
    if (present) seenPresent_ = true;
    const bool away = seenPresent_ && !present;
    if (away != away_) {
        away_ = away;
        if (away) goAway();
        else comeBack();
    }
    // A message box of the game's own says what to do itself.
    const bool heldInSight = away_ && !boxOpen_ && !boxWhileAway_ && inSight();
    if (heldInSight != heldInSight_) {
        heldInSight_ = heldInSight;
        changed_();
    }
}

void AwayHold::goAway() {
    boxWhileAway_ = boxOpen_;
    keyboard_.windowAway();
    clock_.setHeld(GameClock::Away, true);
}

void AwayHold::comeBack() {
    keyboard_.windowShown();
    // Back from elsewhere in the middle of a round: a moment to find the snake again.
    if (!boxWhileAway_ && !boxOpen_ && roundRunning_()) {
        clock_.setHeld(GameClock::Ready, true);
        readyTimer_.start();
        changed_();
    }
    clock_.setHeld(GameClock::Away, false);
}

void AwayHold::messageBox(bool open) {
    boxOpen_ = open;
    if (open) boxWhileAway_ = true;
    clock_.setHeld(GameClock::MessageBox, open);
    if (open) return;
    window_.raise();
    window_.activateWindow();
    update();
}

void AwayHold::keyPressed() {
    if (readyTimer_.isActive()) endReady();
}

void AwayHold::endReady() {
    readyTimer_.stop();
    clock_.setHeld(GameClock::Ready, false);
    changed_();
}

}  // namespace youlong
