// The game window's key handler: steering, pause, next round and the way back to the title.
#include "game/core/game.h"

namespace youlong {

// Steps at once after one interval's wait; the step timer is off meanwhile, so this is
// the only step in that interval, and its next tick comes a full interval later.
void Game::immediateStep(const Snake& s) {
    s.stepTimer.setEnabled(false);
    sleepFor(s.stepTimer.interval());
    if (s.traits.number == 1)
        Timer1_Timer();
    else
        Timer4_Timer();
    if (roundLive) s.stepTimer.setEnabled(true);
}

// A snake back to its waiting state at the title: no body, no direction, the start score.
void Game::resetSnake(const Snake& s) {
    s.body.unloadAll();
    s.tail = initLength - 1;
    s.armed = false;
    s.score = static_cast<int16_t>(initLength / 2);
    s.ring = 0;
    s.wantDir = 0;
    s.dir = 0;
    s.ate = false;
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

    // A steering key sets its snake going; snake 2 plays only in a two-player game.
    for (int number : {1, 2}) {
        const Snake s = snake(number);
        if (!s.traits.keys.steers(keyCode) || !roundLive || !playScreen) continue;
        if (!s.traits.solo && twoPlayer != 1) continue;
        pausePenaltyTaken = false;
        Timer1.setEnabled(true);
        if (twoPlayer == 1) Timer4.setEnabled(true);
        Timer3.setInterval(1000);  // a paused countdown runs again
        s.armed = true;
        s.wantDir = keyCode;
        if (keyCode == s.dir) return;
        immediateStep(s);
    }

    if (keyCode == kKeySpace) {
        if (!roundLive) return;
        if (score1 > 0 && !pausePenaltyTaken && twoPlayer == 0) {
            pausePenaltyTaken = true;
            takePausePoint();
            recordAfterStep(kPaidPauseRecord);  // a replay has no pauses, but pays this point
        }
        if (pairScore > 0 && !pausePenaltyTaken && twoPlayer == 1) {
            pairScore -= 1;
            pausePenaltyTaken = true;
            if (score1 < score2)
                score1 -= 1;
            else
                score2 -= 1;
            setCaption(21, format000(pairScore));
            showScore(snake(1));
            showScore(snake(2));
            playSound("Pause.wav");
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
    if (twoPlayer == 1) {
        resetSnake(snake(2));
        parkSecondSnakeHead();
    }
    Block.unloadAll();
    parkObstaclePlaceholder();

    roundLive = false;
    crashed = false;
    resetSnake(snake(1));
    showScore(snake(1));
    setCaption(8, format000(highScore));
    cmd[0].left = static_cast<float>(start1X);
    cmd[0].top = static_cast<float>(start1Y);
    imgFood.visible = false;
    // The screen changed during the game: the title and the next game take its size.
    if (screenChangedInGame) followScreenAtTitle();
}

} // namespace youlong
