// The ten-level challenge: the level, the lives, the target, and the next-level panel between levels.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"
#include "game/parts/computer_player.h"
#include "game/parts/form_captions.h"
#include "game/parts/form_layout.h"
#include "game/parts/name_boxes.h"
#include "game/parts/next_level_panel.h"
#include "game/parts/playfield.h"
#include "game/parts/snake.h"
#include "game/platform/platform.h"
#include "game/records/game_files.h"
#include "game/records/game_settings.h"
#include "mapfile/map_file.h"

namespace youlong {

// What the challenge asks of the game; the game implements it (level_challenge.cpp).
class ChallengeCommands {
public:
    virtual ~ChallengeCommands() = default;
    // ---- the round and the game ----
    // A met target stops the play: the countdown, the round, snake 1's step (and snake 2's).
    virtual void haltRound(bool bothSnakes) = 0;
    // The field cleared and the game started again from the settings just stored.
    virtual void playLevel() = 0;
    // The game taken down and the title shown, as Esc does.
    virtual void leaveForTitle() = 0;
};

// The challenge's state and rules. The level and the lives outlive a game: the title's
// start goes on at the level reached. The records it shares with the game (the settings,
// the snakes, the score to beat, the keys) and the parts it uses (the files, the
// captions, the layout, the playfield, the name boxes) are references into the game.
class Challenge : private NextLevelCommands {
public:
    struct Shared {
        GameSettings& settings;
        std::array<SnakeState, 2>& snakes;
        int16_t& highScore;
        const int16_t& pairScore;
        Focus& focus;
        std::array<PanelLabel, kPanelCaptionCount>& lblC;
        FormLabels& lbl;
        FormCaptions& captions;
        FormLayout& layout;
        GameFiles& files;                // Youlong.ini, the level files under appDir, the sounds
        Playfield& playfield;            // a level file loaded as the field
        NameBoxes& nameBoxes;            // a cleared last level or a hero-list place opens one
        const ComputerPlayer& computer;  // a pair with the computer goes on no hero list
    };
    Challenge(Platform& platform, const Shared& shared, ChallengeCommands& game)
        : nextLevel(shared.lblC, *this), platform_(platform), s_(shared), game_(game) {}
    Challenge(const Challenge&) = delete;
    Challenge& operator=(const Challenge&) = delete;

    // ---- game/core/level_challenge.cpp ----
    // The level field of a challenge game start (see loadCustomMap). False when the
    // level file cannot be read: the title is back.
    bool startLevel();
    // The two-player board of a challenge level: the level and the target instead of a record.
    void showLevelPairBoard();

    // ---- game/core/end_of_life.cpp ----
    // After every meal: a met target clears the level (the panel, or the hero list after the last).
    void CheckLevelTarget();
    // At the end of level 1's life: its score buys the lives. True when it bought some
    // and the next-level panel is open.
    bool grantLevelOneLives();
    // An ended life counts against the lives. True when that is all the life's end means
    // (lives left, or a hero-list box open); false when the game is over.
    bool spendLife();

    int32_t level = 0;
    int32_t lives = 0;  // bought by level 1's score (grantLevelOneLives), one spent a life lost
    bool challengeMode = false;
    // Picture3 and its handlers (Label7_Click, Picture3_KeyPress, the bars, optTmpShape);
    // nextLevel.Label7_Click() is also the way on after a challenge's last life.
    NextLevelPanel nextLevel;

private:
    void showNextLevelPanel();
    void prepareNextLevelPanel();
    // What the panel asks (level_challenge.cpp).
    void showCursor(bool shown) override { platform_.showCursor(shown); }
    void playNextLevel(const LevelChoice& choice) override;
    void leaveForTitle() override;

    Platform& platform_;
    Shared s_;
    ChallengeCommands& game_;
    int16_t levelTarget_ = 0;  // the level file's target score
};

}  // namespace youlong
