// The score labels at the bottom of the playfield, for one player or for a pair.
#include "game/core/game.h"

namespace youlong {

void Game::LayoutScoreBoard() {
    if (twoPlayer != 0) {
        for (int i = 8; i <= 11; ++i) lbl[i].visible = false;
        lbl[16].left = lbl[18].left + lbl[18].width;
        lbl[16].top = screenH - lbl[16].height;
        lbl[19].left = lbl[20].left - lbl[19].width;
        lbl[19].top = screenH - lbl[19].height;
        for (int i = 16; i <= 23; ++i) lbl[i].visible = true;
        return;
    }
    for (int i = 16; i <= 23; ++i) lbl[i].visible = false;
    const double w8 = lbl[8].width, w9 = lbl[9].width, w10 = lbl[10].width, w11 = lbl[11].width;
    // Right to left: score, "挑战" set a little higher, the score to beat, (holder).
    lbl[11].left = screenW - (w8 + w11 + w9 + w10);
    lbl[11].top = screenH - lbl[11].height;
    lbl[9].left = screenW - (w8 + w9 + w10);
    lbl[9].top = screenH - 1.3 * lbl[9].height;
    lbl[8].left = screenW - (w8 + w10);
    lbl[8].top = screenH - lbl[8].height;
    lbl[10].left = screenW - w10;
    lbl[10].top = screenH - lbl[10].height;
    for (int i = 8; i <= 11; ++i) lbl[i].visible = true;
}

} // namespace youlong
