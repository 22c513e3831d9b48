// Test set-up of a free-play game as the game start makes one, without the settings file;
// tests/unit/game/free_play_fixture_test.cpp holds it to the real start.
#pragma once

#include "game/core/game.h"
#include "tests/support/fake_platform.h"

namespace youlong {

struct FreePlayOptions {
    int speed = 80;  // step interval 160 - speed
    int length = 5;
    bool twoPlayer = false;
    int timeLimit = 0;  // seconds; 0 = none
    int16_t highScore = 0;
    GameType gameMode = GameType::FreePlay;  // CustomMap records the game as a custom-map game does
    ReplayStore* replayStore = nullptr;
    bool replay = false;  // play back replayStore's played files instead of the keys
};

// Measures the fake's screen and computes the grid, as start-up does.
inline void measureScreen(Game& g, FakePlatform& p) {
    g.files.appDir = "/nonexistent/youlong";  // no program folder: every file the game opens fails quietly
    g.layout.screenW = p.screenWidthTwips();
    g.layout.screenH = p.screenHeightTwips();
    g.grid.compute(g.layout.screenW, g.layout.screenH);
    g.snakes[0].body[0].width = g.snakes[0].body[0].height = static_cast<float>(g.grid.cellSize);
    g.snakes[1].body[0].width = g.snakes[1].body[0].height = static_cast<float>(g.grid.cellSize);
    g.imgFood.width = g.imgFood.height = static_cast<float>(g.grid.cellSize);
}

// A free-play game on the free-play start cell: snake(s) down, food placed, step and
// watch timers on, both snakes standing still until a key.
inline void startFreePlay(Game& g, FakePlatform& p, const FreePlayOptions& o = {}) {
    measureScreen(g, p);
    const float cs = static_cast<float>(g.grid.cellSize);
    g.settings.speedSetting = o.speed;
    g.settings.initLength = o.length;
    g.settings.twoPlayer = o.twoPlayer;
    g.settings.gameMode = o.gameMode;
    g.recorder.attach(o.replayStore);
    g.challenge.challengeMode = false;
    g.challenge.lives = 1;
    g.highScore = o.highScore;
    g.playfield.mapTimeLimit = o.timeLimit;
    g.snakes[0].stepTimer.setInterval(160 - o.speed);
    g.snakes[1].stepTimer.setInterval(160 - o.speed);
    g.grid.setFreePlayStart();
    g.playfield.Block.unloadAll();
    g.playfield.Block[0].visible = false;
    g.playfield.Block[0].left = g.playfield.Block[0].top = -10 * cs;
    g.playfield.Block[0].width = g.playfield.Block[0].height = cs;
    if (!o.twoPlayer) {
        g.snakes[1].body.unloadAll();
        g.snakes[1].body[0].visible = false;
        g.snakes[1].body[0].left = g.snakes[1].body[0].top = -20 * cs;
    }
    g.inGame = g.playScreen = true;
    g.newRecord = false;
    g.roundLive = false;
    g.imgFood.left = g.imgFood.top = -40 * cs;  // not placed yet
    g.StartRound();
    g.layout.LayoutScoreBoard(g.formPieces());  // the board of one player or of a pair, as the game start shows it
    if (o.replay) {
        // As the replay launcher arms it: the first direction change waits for its tick.
        g.recorder.beginPlayback();
    }
    g.recorder.startGame();  // the game's first food is record 1
    g.food.PlaceFood(g.foodField());
    g.imgFood.left = static_cast<float>(g.food.x);
    g.imgFood.top = static_cast<float>(g.food.y);
    g.imgFood.fillColour = o.twoPlayer ? 0x0080FFFF : 0x00FF80FF;
    g.imgFood.visible = true;
}

}  // namespace youlong
