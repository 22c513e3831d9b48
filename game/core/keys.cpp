// The game window's key handler: steering, pause, next round and the way back to the title.
#include "game/core/game.h"
#include "game/parts/key_choice.h"
#include "game/parts/parked_shapes.h"

namespace youlong {

// Steps at once after one interval's wait; the step timer is off meanwhile, so this is
// the only step in that interval, and its next tick comes a full interval later.
void Game::immediateStep(SnakeState& s, const SnakeTraits& t) {
    s.stepTimer.setEnabled(false);
    clock.sleepFor(s.stepTimer.interval());
    if (t.index == 0) Timer1_Timer();
    else Timer4_Timer();
    if (roundLive) s.stepTimer.setEnabled(true);
}

// A steering key: the timers on (a pause ends), the snake armed and turned, and a step
// at once when the key asks for another direction than the one in force.
void Game::steer(const SnakeTraits& t, int keyCode) {
    SnakeState& s = snakes[static_cast<size_t>(t.index)];
    pausePenaltyTaken = false;
    snakes[0].stepTimer.setEnabled(true);
    if (settings.twoPlayer) snakes[1].stepTimer.setEnabled(true);
    countdownTimer.setInterval(1000);  // a paused countdown runs again
    s.armed = true;
    s.wantDir = keyCode;
    if (keyCode == s.dir) return;
    immediateStep(s, t);
}

// The title's menu keeps the arrows whatever keys the snakes steer by, and a snake's own
// chosen key does not work the menu: the players' keys are for steering. An Enter or Esc
// repeating at the title was pressed before it showed: the key that closed a panel (or
// left a game), still held, not one for the title's words or its way out.
void Game::keyPressed(int keyCode, uint32_t scanCode, bool repeat) {
    const bool atTitle = !inGame && focus == Focus::Window;
    if (atTitle && repeat && (keyCode == kKeyEnter || keyCode == kKeyEsc)) return;
    const int code = atTitle ? keyCode : steeringCode(options.keys, keyCode, scanCode);
    if (code != 0) Form_KeyDown(code);
}

void Game::Form_KeyDown(int keyCode) {
    if (titleKeyDown(keyCode)) return;
    if (keyCode == kKeyEnter && playScreen) {
        if (challenge.lives == 0) {
            challenge.nextLevel.Label7_Click(lblC);  // no lives left: the challenge again from level 1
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
        if (challenge.lives == 0) challenge.nextLevel.Label7_Click(lblC);
        if (inGame) ReturnToTitle();
    }

    if (keyCode == kKeyM) optionsPanel.switchSound();  // at any moment, a replay too
    // Between rounds only: a round runs with the ghost it began with, or without one.
    if (keyCode == kKeyG && inGame && !roundLive) optionsPanel.switchRaceRecord();

    if (recorder.replaying()) return;  // during a replay only Enter and Esc act

    // A steering key sets its snake going; snake 2 plays only in a two-player game, and
    // takes no keys while the computer steers it.
    for (const SnakeTraits& t : kSnakeTraits) {
        if (!t.keys.steers(keyCode) || !roundLive || !playScreen) continue;
        if (!t.solo && (!settings.twoPlayer || computer.steers())) continue;
        steer(t, keyCode);
        return;
    }

    if (keyCode == kKeySpace) {
        if (!roundLive) return;
        if (snakes[0].score > 0 && !pausePenaltyTaken && !settings.twoPlayer) {
            pausePenaltyTaken = true;
            takePausePoint();
        }
        if (pairScore > 0 && !pausePenaltyTaken && settings.twoPlayer) {
            pairScore -= 1;
            pausePenaltyTaken = true;
            if (snakes[0].score < snakes[1].score) snakes[0].score -= 1;
            else snakes[1].score -= 1;
            captions.setCaption(lbl, kLblPairScore, format000(pairScore));
            captions.showScore(lbl, snakes[0], kSnakeTraits[0]);
            captions.showScore(lbl, snakes[1], kSnakeTraits[1]);
            files.playSound("Pause.wav", options.sound);
        }
        countdownTimer.setInterval(0);
        snakes[0].stepTimer.setEnabled(false);
        snakes[1].stepTimer.setEnabled(false);
    }
}

// Ends the game on screen and shows the title: timers off, the field cleared, both
// snakes reset, the pointer shown again.
void Game::ReturnToTitle() {
    snakes[0].watchTimer.setEnabled(false);
    snakes[1].watchTimer.setEnabled(false);
    recorder.stop();
    platform_.showCursor(true);

    lbl[kLblLives].visible = false;
    snakes[0].stepTimer.setEnabled(false);
    snakes[1].stepTimer.setEnabled(false);
    bannerTimer.setEnabled(false);
    lbl[kLblGameOver].visible = false;
    lbl[kLblGameOver].top = 960;
    lbl[kLblCredit].visible = true;
    playScreen = false;
    inGame = false;
    lbl[kLblTimeLeft].visible = false;
    for (FormLabel l : {kLblStart, kLblSettings, kLblQuit, kLblTitleYoulong, kLblTitleWushuang}) lbl[l].visible = true;
    for (FormLabel l : kSoloBoard) lbl[l].visible = false;
    for (FormLabel l : kPairBoard) lbl[l].visible = false;

    snakes[0].body[0].visible = false;
    if (settings.twoPlayer) {
        snakes[1].resetForTitle(settings.initLength);
        parkSecondSnakeHead(snakes[1].body, grid);
    }
    playfield.clear(grid);

    roundLive = false;
    crashed = false;
    snakes[0].resetForTitle(settings.initLength);
    captions.showScore(lbl, snakes[0], kSnakeTraits[0]);
    captions.setCaption(lbl, kLblBest, format000(highScore));
    snakes[0].body[0].left = static_cast<float>(grid.start1X);
    snakes[0].body[0].top = static_cast<float>(grid.start1Y);
    imgFood.visible = false;
    // The screen changed during the game: the title and the next game take its size.
    if (layout.screenChangedInGame) layout.followScreenAtTitle(formPieces());
}

}  // namespace youlong
