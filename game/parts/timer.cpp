// The timer rules: a fresh period on enable and on a changed interval, nothing otherwise.
#include "game/parts/timer.h"

namespace youlong {

void GameTimer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) restart();
}

void GameTimer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) restart();
}

}  // namespace youlong
