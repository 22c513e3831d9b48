// Round start: a fresh snake (two with two players) on the field of the game in progress.
#include <algorithm>

#include "game/core/game.h"

namespace youlong {

void Game::loadSnake(ShapeArray& snake, int count, Colour fill) {
    for (int i = 1; i <= count - 1; ++i) {
        snake.load(i);
        snake[i].fillColour = fill;
        snake[i].visible = true;
    }
}

void Game::showFigures() {
    setCaption(21, format000(pairScore));
    showScore(snake(1));
    showScore(snake(2));
    setCaption(8, format000(highScore));
}

void Game::StartRound() {
    Timer5.setEnabled(true);
    if (replaying && replayStore) replayStore->closePlayed();
    foodRecX = foodX;
    foodRecY = foodY;
    foodRecNo = 1;
    replaying = false;
    movieRecNo = 0;
    tickCount = 0;
    if (replayStore) {
        replayStore->clearRecording();
        replayStore->writeFood(1, FoodRecord{foodRecX, foodRecY});
    }
    pausePenaltyTaken = true;

    cmd[0].visible = false;
    cmd.unloadAll();
    if (twoPlayer == 1) {
        cmdB[0].visible = false;
        cmdB.unloadAll();
    }
    // On the last level a life lost with lives to spare keeps the score gathered.
    if (!(challengeMode && level == kLastLevel && !roundLive)) {
        score1 = static_cast<int16_t>(initLength / 2);
        score2 = static_cast<int16_t>(initLength / 2);
    }
    const int length = std::max(initLength, 1);
    roundLive = true;
    ate1 = false;
    crashed = false;
    tail1 = length - 1;
    armed1 = false;
    ring1 = 0;
    wantDir1 = 0;
    dir1 = 0;
    tail2 = length - 1;
    armed2 = false;
    ring2 = 0;
    wantDir2 = 0;
    dir2 = 0;
    pairScore = 0;
    showFigures();

    {
        // Scoped: loading elements moves the array, which would leave the reference dangling.
        Shape& head = cmd[0];
        head.left = static_cast<float>(start1X);
        head.top = static_cast<float>(start1Y);
        head.width = static_cast<float>(cellSize);
        head.height = static_cast<float>(cellSize);
        head.visible = true;
    }
    loadSnake(cmd, length, kBody1);

    // Food left on the start cell would be eaten by the first tick while the whole body
    // is stacked there, and the watch would end the life at once; food parked for want
    // of a free cell would leave the round without any. Both get a fresh cell, and the
    // round's first food record says where.
    if (foodParked || WithinHalfCell(imgFood, cmd[0])) {
        if (drawFreeCell()) {
            foodParked = false;
            imgFood.left = static_cast<float>(foodX);
            imgFood.top = static_cast<float>(foodY);
            imgFood.visible = true;
            foodRecX = foodX;
            foodRecY = foodY;
            if (replayStore) replayStore->writeFood(1, FoodRecord{foodRecX, foodRecY});
        }
    }

    if (twoPlayer == 1) {
        placeSecondSnakeHead();
        cmdB[0].visible = true;
        loadSnake(cmdB, length, kBody2);
        Timer6.setEnabled(true);
    }

    Timer2.setEnabled(false);
    lbl[12].visible = false;
    lbl[12].top = 960;
    Timer1.setEnabled(true);

    StartCountdown();
}

} // namespace youlong
