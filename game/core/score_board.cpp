// The score labels at the bottom of the playfield, for one player or for a pair.
#include "game/core/game.h"

namespace youlong {

void Game::LayoutScoreBoard() {
    if (settings.twoPlayer != 0) {
        for (FormLabel l : kSoloBoard) lbl[l].visible = false;
        lbl[kLblPairHolder1].left = lbl[kLblPairHolderScore1].left + lbl[kLblPairHolderScore1].width;
        lbl[kLblPairHolder1].top = screenH - lbl[kLblPairHolder1].height;
        lbl[kLblPairHolder2].left = lbl[kLblPairHolderScore2].left - lbl[kLblPairHolder2].width;
        lbl[kLblPairHolder2].top = screenH - lbl[kLblPairHolder2].height;
        for (FormLabel l : kPairBoard) lbl[l].visible = true;
        return;
    }
    for (FormLabel l : kPairBoard) lbl[l].visible = false;
    const double w8 = lbl[kLblBest].width, w9 = lbl[kLblChallenge].width, w10 = lbl[kLblHolder].width,
                 w11 = lbl[kLblScore].width;
    // Right to left: score, "挑战" set a little higher, the score to beat, (holder).
    lbl[kLblScore].left = screenW - (w8 + w11 + w9 + w10);
    lbl[kLblScore].top = screenH - lbl[kLblScore].height;
    lbl[kLblChallenge].left = screenW - (w8 + w9 + w10);
    lbl[kLblChallenge].top = screenH - 1.3 * lbl[kLblChallenge].height;
    lbl[kLblBest].left = screenW - (w8 + w10);
    lbl[kLblBest].top = screenH - lbl[kLblBest].height;
    lbl[kLblHolder].left = screenW - w10;
    lbl[kLblHolder].top = screenH - lbl[kLblHolder].height;
    for (FormLabel l : kSoloBoard) lbl[l].visible = true;
}

}  // namespace youlong
