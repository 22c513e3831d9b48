// The ten-level challenge: the level, the lives, the target, and the next-level panel between levels.
#pragma once

#include <array>
#include <cstdint>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"
#include "game/parts/next_level_panel.h"
#include "game/platform/platform.h"

namespace youlong {

class Game;

// The challenge's state and rules. The level and the lives outlive a game: the title's
// start goes on at the level reached. The rules work on the game they are given (the
// settings, the snakes, the score to beat, the boards, the field, the name boxes): the
// challenge holds none of it. The panel's two ways out are the game's
// (game/core/level_challenge.cpp: playNextLevel, leaveForTitle).
class Challenge {
public:
    Challenge(Platform& platform, NextLevelWaysOut& waysOut) : nextLevel(platform, waysOut) {}
    Challenge(const Challenge&) = delete;
    Challenge& operator=(const Challenge&) = delete;

    // ---- game/core/level_challenge.cpp ----
    // The level field of a challenge game start (see Game::loadCustomMap). False when the
    // level file cannot be read: the title is back.
    bool startLevel(Game& g);
    // The two-player board of a challenge level: the level and the target instead of a record.
    void showLevelPairBoard(Game& g);

    // ---- game/core/end_of_life.cpp ----
    // After every meal: a met target clears the level (the panel, or the hero list after the last).
    void CheckLevelTarget(Game& g);
    // At the end of level 1's life: its score buys the lives. True when it bought some
    // and the next-level panel is open.
    bool grantLevelOneLives(Game& g);
    // An ended life counts against the lives. True when that is all the life's end means
    // (lives left, or a hero-list box open); false when the game is over.
    bool spendLife(Game& g);

    int32_t level = 0;
    int32_t lives = 0;  // bought by level 1's score (grantLevelOneLives), one spent a life lost
    bool challengeMode = false;
    // Picture3 and its handlers (Label7_Click, Picture3_KeyPress, the bars, optTmpShape);
    // nextLevel.Label7_Click(lblC) is also the way on after a challenge's last life.
    NextLevelPanel nextLevel;

private:
    void showNextLevelPanel(Game& g);
    void prepareNextLevelPanel(Game& g);
    int16_t levelTarget_ = 0;  // the level file's target score
};

}  // namespace youlong
