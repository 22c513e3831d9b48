// The hint shown while a round is halted waiting for a key: which key goes on.
#include "game/core/game.h"
#include "game/parts/key_choice.h"

namespace youlong {

namespace {

// A run of key names stands apart from the words around it; "方向键" is one of them.
std::string spaced(const std::string& keys) { return keys == "方向键" ? keys : " " + keys + " "; }

}  // namespace

std::string Game::haltHint() const {
    if (!inGame || !playScreen) return {};
    // A box or panel says itself what its keys do.
    if (settingsPanel.Picture1.visible || challenge.nextLevel.Picture3.visible || nameBoxes.shown()) return {};
    // W/A/S/D count only while a person plays snake 2.
    const bool two = settings.twoPlayer && !computer.steers();
    // The keys the snakes really steer by: the arrows and W/A/S/D unless others were
    // chosen. Named only while a hint shows: a chosen key's name is asked of the layout.
    const auto keys = [&] {
        return spaced(steeringKeysWord(platform_, options.keys[0], 0)) +
               (two ? "或" + spaced(steeringKeysWord(platform_, options.keys[1], 1)) : "");
    };
    if (roundLive) {
        if (recorder.replaying()) return {};  // a replay plays by itself
        // The round's first still moment: no snake has been steered yet.
        if (!snakes[0].armed && !(two && snakes[1].armed)) return "按" + keys() + "出发";
        // The pause's own mark: Space sets the countdown's interval to 0 and every
        // steering key sets it back, whether or not the round counts down. The step
        // timer alone would not do: it is off also while a turn's step waits its interval.
        if (countdownTimer.interval() != 0 || snakes[0].stepTimer.enabled()) return {};
        return "暂停中：按" + keys() + "继续";
    }
    if (lbl[kLblGameOver].visible) return "按回车键再来一局，按 Esc 回到主界面";  // "Game Over"
    if (crashed) return "按回车键开始下一条命，按 Esc 回到主界面";                // lives left in the challenge
    return {};
}

}  // namespace youlong
