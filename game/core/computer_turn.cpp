// The computer's turn at snake 2's keys: after each of its steps it looks and, to turn,
// presses a key as a person would.
#include "game/controls/captions.h"
#include "game/core/game.h"

namespace youlong {

// The computer presses a key only where a person's key for snake 2 would act, and not
// before player one has set off: a round waits for its player. It presses only to
// turn, right after its snake's step, so the immediate step the key makes comes when
// the next tick would have come.
void Game::Computer_AfterStep() {
    if (!computer.steers() || !settings.twoPlayer || recorder.replaying()) return;
    if (!roundLive || !playScreen || !snakes[1].stepTimer.enabled() || !snakes[0].armed) return;
    const FieldShapes field{grid, snakes, playfield.Block, imgFood, food.parked};
    const int key = computer.keyAfterStep(field, 1, [this] { return platform_.rnd(); });
    if (key != 0) steer(kSnakeTraits[1], key);
}

void Game::showComputerPairBoard() {
    captions.setCaption(lbl, kLblPairHolder1, "(不计纪录)");
    captions.setCaption(lbl, kLblPairHolder2, "(电脑" + strengthName(computer.strength) + ")");
    for (FormLabel l : {kLblPairHolderScore1, kLblPairBest, kLblPairHolderScore2}) captions.setCaption(lbl, l, "");
}

}  // namespace youlong
