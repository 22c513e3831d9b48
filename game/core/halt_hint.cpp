// The hint shown while a round is halted waiting for a key: which key goes on.
#include "game/core/game.h"

namespace youlong {

std::string Game::haltHint() const {
    if (!inGame || !playScreen) return {};
    // A box or panel says itself what its keys do.
    if (settingsPanel.Picture1.visible || challenge.nextLevel.Picture3.visible || nameBoxes.shown()) return {};
    // W/A/S/D count only while a person plays snake 2.
    const bool two = settings.twoPlayer && !computer.steers();
    if (roundLive) {
        if (recorder.replaying()) return {};  // a replay plays by itself
        // The round's first still moment: no snake has been steered yet.
        if (!snakes[0].armed && !(two && snakes[1].armed)) return two ? "按方向键或 W A S D 出发" : "按方向键出发";
        // The pause's own mark: Space sets the countdown's interval to 0 and every
        // steering key sets it back, whether or not the round counts down. The step
        // timer alone would not do: it is off also while a turn's step waits its interval.
        if (countdownTimer.interval() != 0 || snakes[0].stepTimer.enabled()) return {};
        return two ? "暂停中：按方向键或 W A S D 继续" : "暂停中：按方向键继续";
    }
    if (lbl[kLblGameOver].visible) return "按回车键再来一局，按 Esc 回到主界面";  // "Game Over"
    if (crashed) return "按回车键开始下一条命，按 Esc 回到主界面";                // lives left in the challenge
    return {};
}

}  // namespace youlong
