// The hint of a halted round: which key goes on, shown only while a round waits for one.
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

class HaltHint : public FlowTest {
protected:
    bool says(const char* words) const { return game.haltHint().find(words) != std::string::npos; }
};

// The words follow the moment: a round not yet begun asks for its first key, a pause
// says it is one, and neither shows while play goes on, not even while a turn's step
// waits its interval (the step timer off then, as in a pause).
TEST_F(HaltHint, TheFirstStillMomentAsksForAKeyAPauseSaysPausedAndPlayShowsNone) {
    for (int two : {0, 1}) {
        SCOPED_TRACE(two ? "two players" : "one player");
        settings(80, 5, 0, 0, "", two);
        game.Form_Load();
        EXPECT_EQ(game.haltHint(), "") << "at the title";
        start();
        EXPECT_TRUE(says("出发")) << game.haltHint();
        EXPECT_FALSE(says("暂停")) << "nothing was paused";
        EXPECT_EQ(says("W A S D"), two == 1);
        game.Form_KeyDown(kKeySpace);
        EXPECT_TRUE(says("出发")) << "a Space before the first key pauses nothing the player saw move";

        std::vector<std::string> whileWaiting;
        platform.duringSleep = [&] { whileWaiting.push_back(game.haltHint()); };
        game.Form_KeyDown(kKeyRight);
        game.Form_KeyDown(kKeyDown);
        platform.duringSleep = nullptr;
        EXPECT_EQ(whileWaiting, std::vector<std::string>(whileWaiting.size(), "")) << "a turn's step is no pause";
        EXPECT_FALSE(whileWaiting.empty());
        EXPECT_EQ(game.haltHint(), "") << "play goes on";
        game.clock.advanceTo(game.clock.now() + 500);
        EXPECT_EQ(game.haltHint(), "");

        game.Form_KeyDown(kKeySpace);
        EXPECT_TRUE(says("暂停")) << game.haltHint();
        EXPECT_TRUE(says("方向键"));
        EXPECT_EQ(says("W A S D"), two == 1);
        game.clock.advanceTo(game.clock.now() + 5000);
        EXPECT_TRUE(says("暂停")) << "a pause lasts";
        game.Form_KeyDown(two ? kKeyW : kKeyUp);
        EXPECT_EQ(game.haltHint(), "") << "play went on";

        // Enter starts the round afresh: its first still moment again.
        game.Form_KeyDown(kKeySpace);
        game.Form_KeyDown(kKeyEnter);
        EXPECT_TRUE(says("出发")) << game.haltHint();
        game.Form_KeyDown(kKeyEsc);
        EXPECT_EQ(game.haltHint(), "");
    }
}

// The hint names the keys the snakes really steer by: the arrows and W A S D while
// they are their own, else the chosen keys by their names on the layout in use, in
// the order up, left, down, right. Snake 2's keys count only with two players.
TEST_F(HaltHint, NamesTheKeysTheSnakesSteerBy) {
    const SnakeKeys ijkl{ChosenKey{44, "J"}, ChosenKey{31, "I"}, ChosenKey{46, "L"}, ChosenKey{45, "K"}};
    PlayerOptions own;
    PlayerOptions snake2Remapped;
    snake2Remapped.keys[1] = ijkl;
    PlayerOptions snake1Remapped;
    snake1Remapped.keys[0][kGoUp] = ChosenKey{32, "O"};  // the layout in use calls this key "Ш" now
    struct Row {
        const char* what;
        const PlayerOptions* options;
        const char* one;  // the first still moment for one player
        const char* two;  // and for two
        const char* pausedTwo;
    };
    const Row rows[] = {
        {"the own keys", &own, "按方向键出发", "按方向键或 W A S D 出发", "暂停中：按方向键或 W A S D 继续"},
        {"snake 2 remapped", &snake2Remapped, "按方向键出发", "按方向键或 I J K L 出发",
         "暂停中：按方向键或 I J K L 继续"},
        {"snake 1's up remapped", &snake1Remapped, "按 Ш ← ↓ → 出发", "按 Ш ← ↓ → 或 W A S D 出发",
         "暂停中：按 Ш ← ↓ → 或 W A S D 继续"},
    };
    platform.layout[32] = "Ш";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        settings(80, 5);
        game.Form_Load();
        game.options.keys = r.options->keys;  // as the options panel leaves them
        start();
        EXPECT_EQ(game.haltHint(), r.one);
        game.Form_KeyDown(kKeyEsc);
        settings(80, 5, 0, 0, "", 1);
        start();
        EXPECT_EQ(game.haltHint(), r.two);
        game.Form_KeyDown(kKeyRight);  // snake 1 right, by whichever key the window was given
        game.Form_KeyDown(kKeySpace);
        EXPECT_EQ(game.haltHint(), r.pausedTwo);
        game.Form_KeyDown(kKeyEsc);
    }
}

TEST_F(HaltHint, AnEndedLifeSaysEnterGoesOnAndEscLeaves) {
    // Game over on a map whose record is out of reach.
    writeMapFile(app / "Maps" / "Park.8H", 0, 999);
    settings(80, 5, 0, 1, "Park.8H");
    game.Form_Load();
    start();
    game.Form_KeyDown(kKeyRight);
    crash();
    ASSERT_TRUE(game.lbl[kLblGameOver].visible);
    EXPECT_TRUE(says("回车键再来一局")) << game.haltHint();
    EXPECT_TRUE(says("Esc"));
    game.Form_KeyDown(kKeyEnter);
    EXPECT_TRUE(says("出发")) << "the next round waits for its first key";
    game.Form_KeyDown(kKeyEsc);

    // A life lost in the challenge with lives left: Enter for the next one.
    writeLevels();
    settings(80, 5, 0, 2);
    game.challenge.level = 2;
    game.challenge.lives = 3;
    start();
    ASSERT_TRUE(game.challenge.challengeMode);
    game.Form_KeyDown(kKeyRight);
    crash();
    ASSERT_FALSE(game.lbl[kLblGameOver].visible);
    EXPECT_TRUE(says("回车键开始下一条命")) << game.haltHint();
    EXPECT_TRUE(says("Esc"));
    game.Form_KeyDown(kKeyEnter);
    EXPECT_TRUE(says("出发"));
}

TEST_F(HaltHint, ABoxThatTakesTheKeysShowsNoHint) {
    // A new free-play record: the name box has the keys and says what to do itself.
    settings(80, 5);
    game.Form_Load();
    start();
    game.Form_KeyDown(kKeyRight);
    eat(2);
    crash();
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(game.haltHint(), "");
}

}  // namespace
}  // namespace youlong
