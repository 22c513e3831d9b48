// Stand-ins for handlers the game flow and records supply; each does the least its callers rely on.
#include "game/core/game.h"

namespace youlong {

void Game::Form_Load() {}
void Game::Form_MouseMove() {}
void Game::lbl_MouseMove(int) {}
void Game::lbl_Click(int) {}
void Game::Timer2_Timer() {}

void Game::Timer3_Timer() {
    timeLeft -= 1;
    setCaption(6, format00(timeLeft));
}

// Halts play when the life has ended, as the collision watch expects.
void Game::EndLife() {
    if (!crashed) return;
    Timer5.setEnabled(false);
    Timer6.setEnabled(false);
    Timer1.setEnabled(false);
    Timer4.setEnabled(false);
    Timer3.setInterval(0);
    roundLive = false;
}

void Game::CheckLevelTarget() {}
void Game::LayoutScoreBoard() {}
void Game::Label7_Click() {}

} // namespace youlong
