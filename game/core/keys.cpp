// The game window's key handler: steering, pause, next round and the way back to the title.
#include "game/core/game.h"

namespace youlong {

// Steps at once after one interval's wait; the step timer is off meanwhile, so this is
// the only step in that interval, and its next tick comes a full interval later.
void Game::immediateStep(GameTimer& stepTimer, void (Game::*step)()) {
    stepTimer.setEnabled(false);
    sleepFor(stepTimer.interval());
    (this->*step)();
    if (roundLive) stepTimer.setEnabled(true);
}

void Game::Form_KeyDown(int keyCode, int /*shift*/) {
    if (keyCode == kKeyEnter && playScreen) {
        if (lives == 0) {
            Label7_Click();  // no lives left: the challenge again from level 1
            return;
        }
        StartRound();
    }

    if (keyCode == kKeyEsc && !inGame) {
        platform_.setScreenSaverRunning(false);
        platform_.endProgram();
        return;
    }

    if (keyCode == kKeyEsc && inGame) {
        // With no lives left the next-level command resets the challenge to level 1 first;
        // the game it starts is taken down again here. A level it could not start has
        // already gone back to the title.
        if (lives == 0) Label7_Click();
        if (inGame) ReturnToTitle();
    }

    if (replaying) return;  // during a replay only Enter and Esc act

    if (keyCode >= kKeyLeft && keyCode <= kKeyDown && roundLive && playScreen) {
        pausePenaltyTaken = false;
        Timer1.setEnabled(true);
        if (twoPlayer == 1) Timer4.setEnabled(true);
        Timer3.setInterval(1000);  // a paused countdown runs again
        armed1 = true;
        wantDir1 = keyCode;
        if (keyCode == dir1) return;
        immediateStep(Timer1, &Game::Timer1_Timer);
    }

    const bool letter = keyCode == kKeyW || keyCode == kKeyD || keyCode == kKeyA || keyCode == kKeyS;
    if (letter && roundLive && playScreen && twoPlayer == 1) {
        pausePenaltyTaken = false;
        Timer1.setEnabled(true);
        Timer4.setEnabled(true);
        Timer3.setInterval(1000);
        armed2 = true;
        wantDir2 = keyCode;
        if (keyCode == dir2) return;
        immediateStep(Timer4, &Game::Timer4_Timer);
    }

    if (keyCode == kKeySpace) {
        if (!roundLive) return;
        if (score1 > 0 && !pausePenaltyTaken && twoPlayer == 0) {
            score1 -= 1;
            pausePenaltyTaken = true;
            setCaption(11, format000(score1));
            platform_.playSound((appDir / "Sounds" / "Pause.wav").string());
        }
        if (pairScore > 0 && !pausePenaltyTaken && twoPlayer == 1) {
            pairScore -= 1;
            pausePenaltyTaken = true;
            if (score1 < score2)
                score1 -= 1;
            else
                score2 -= 1;
            setCaption(21, format000(pairScore));
            setCaption(22, format000(score1));
            setCaption(23, format000(score2));
            platform_.playSound((appDir / "Sounds" / "Pause.wav").string());
        }
        Timer3.setInterval(0);
        Timer1.setEnabled(false);
        Timer4.setEnabled(false);
    }
}

// Ends the game on screen and shows the title: timers off, the field cleared, both
// snakes reset, the pointer shown again.
void Game::ReturnToTitle() {
    Timer5.setEnabled(false);
    Timer6.setEnabled(false);
    if (replaying && replayStore) replayStore->closePlayed();
    replaying = false;
    movieRecNo = 0;
    tickCount = 0;
    foodRecNo = 0;
    platform_.showCursor(true);

    lbl[13].visible = false;
    Timer1.setEnabled(false);
    Timer4.setEnabled(false);
    Timer2.setEnabled(false);
    lbl[12].visible = false;
    lbl[12].top = 960;
    lbl[7].visible = true;
    playScreen = false;
    inGame = false;
    lbl[6].visible = false;
    for (int i : {0, 2, 4, 14, 15}) lbl[static_cast<size_t>(i)].visible = true;
    for (int i = 8; i <= 11; ++i) lbl[static_cast<size_t>(i)].visible = false;
    for (int i = 16; i <= 23; ++i) lbl[static_cast<size_t>(i)].visible = false;

    cmd[0].visible = false;
    cmd.unloadAll();
    if (twoPlayer == 1) {
        cmdB.unloadAll();
        parkSecondSnakeHead();
        tail2 = initLength - 1;
        armed2 = false;
        score2 = static_cast<int16_t>(initLength / 2);
        ring2 = 0;
        wantDir2 = 0;
        dir2 = 0;
        ate2 = false;
    }
    Block.unloadAll();
    parkObstaclePlaceholder();

    roundLive = false;
    ate1 = false;
    crashed = false;
    tail1 = initLength - 1;
    armed1 = false;
    score1 = static_cast<int16_t>(initLength / 2);
    ring1 = 0;
    wantDir1 = 0;
    dir1 = 0;
    setCaption(11, format000(score1));
    setCaption(22, format000(score1));
    setCaption(8, format000(highScore));
    cmd[0].left = static_cast<float>(start1X);
    cmd[0].top = static_cast<float>(start1Y);
    imgFood.visible = false;
}

} // namespace youlong
