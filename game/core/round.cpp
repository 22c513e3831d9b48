// Round start: a fresh snake (two with two players) on the field of the game in progress.
#include <algorithm>

#include "game/core/game.h"

namespace youlong {

void Game::showFigures() {
    captions.setCaption(lbl, kLblPairScore, format000(pairScore));
    captions.showScore(lbl, snakes[0], kSnakeTraits[0]);
    captions.showScore(lbl, snakes[1], kSnakeTraits[1]);
    captions.setCaption(lbl, kLblBest, format000(highScore));
}

void Game::StartRound() {
    snakes[0].watchTimer.setEnabled(true);
    recorder.startRound(FoodRecord{food.x, food.y});
    pausePenaltyTaken = true;

    snakes[0].body[0].visible = false;
    snakes[0].body.unloadAll();
    if (settings.twoPlayer) {
        snakes[1].body[0].visible = false;
        snakes[1].body.unloadAll();
    }
    // On the last level a life lost with lives to spare keeps the score gathered.
    if (!(challenge.challengeMode && challenge.level == kLastLevel && !roundLive)) {
        snakes[0].score = static_cast<int16_t>(settings.initLength / 2);
        snakes[1].score = static_cast<int16_t>(settings.initLength / 2);
    }
    const int length = std::max(settings.initLength, 1);
    roundLive = true;
    crashed = false;
    for (SnakeState& s : snakes) s.resetForRound(length);
    pairScore = 0;
    showFigures();

    {
        // Scoped: loading elements moves the array, which would leave the reference dangling.
        Shape& head = snakes[0].body[0];
        head.left = static_cast<float>(grid.start1X);
        head.top = static_cast<float>(grid.start1Y);
        head.width = static_cast<float>(grid.cellSize);
        head.height = static_cast<float>(grid.cellSize);
        head.visible = true;
    }
    snakes[0].loadBody(length, kBody1);

    // Food left on the start cell would be eaten by the first tick while the whole body
    // is stacked there, and the watch would end the life at once; food parked for want
    // of a free cell would leave the round without any. Both get a fresh cell, and the
    // round's first food record says where.
    if (food.parked || grid.WithinHalfCell(imgFood, snakes[0].body[0])) {
        if (food.drawFreeCell(foodField())) {
            food.parked = false;
            imgFood.left = static_cast<float>(food.x);
            imgFood.top = static_cast<float>(food.y);
            imgFood.visible = true;
            recorder.rewriteFirstFood(FoodRecord{food.x, food.y});
        }
    }

    if (settings.twoPlayer) {
        food.placeSecondSnakeHead(foodField(), snakes[1].body[0]);
        snakes[1].body[0].visible = true;
        snakes[1].loadBody(length, kBody2);
        snakes[1].watchTimer.setEnabled(true);
    }

    bannerTimer.setEnabled(false);
    lbl[kLblGameOver].visible = false;
    lbl[kLblGameOver].top = 960;
    snakes[0].stepTimer.setEnabled(true);

    StartCountdown();
}

}  // namespace youlong
