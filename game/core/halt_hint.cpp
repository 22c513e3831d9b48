// The hint shown while a round is halted waiting for a key: which key goes on.
#include "game/core/game.h"

namespace youlong {

std::string Game::haltHint() const {
    if (!inGame || !playScreen) return {};
    // A box or panel says itself what its keys do.
    if (settingsPanel.Picture1.visible || challenge.nextLevel.Picture3.visible || nameBoxes.shown()) return {};
    if (roundLive) {
        // A live round whose step timer is off is paused (a round starts with it on,
        // the snake standing until the first steering key); a replay never pauses.
        if (snakes[0].stepTimer.enabled() || recorder.replaying()) return {};
        return settings.twoPlayer ? "暂停中：按方向键或 W A S D 继续" : "暂停中：按方向键继续";
    }
    if (lbl[kLblGameOver].visible) return "按回车键再来一局，按 Esc 回到主界面";  // "Game Over"
    if (crashed) return "按回车键开始下一条命，按 Esc 回到主界面";                // lives left in the challenge
    return {};
}

}  // namespace youlong
