// The level challenge's start, captions, next-level panel and the ways through it by key and mouse.
#include "game/records/free_play_record.h"
#include "game/records/settings_file.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

// Drives the level challenge through the fixture's game object and checks the captions, lives,
// pointer count and stored settings that result. A round is built in a fixed order: level files
// and settings are written, Form_Load runs, the level and lives are set on the challenge, and only
// then does start() begin play. From there the tests eat, crash, advance the clock or call the
// panel's handlers directly. The challenge's level and lives carry over from one start to the next
// within a test, which several tests rely on.
class Levels : public FlowTest {
protected:
    void begin(int level, int lives, int speed = 80, int length = 5, int two = 0) {
        writeLevels();
        settings(speed, length, 0, 2, "", two);
        game.Form_Load();
        // start() builds the round from these two fields, so they have to be in place before it
        // runs.
        game.challenge.level = level;
        game.challenge.lives = lives;
        start();
        if (two) parkSnake2(2, 2);
    }

    // Meals until the score is the level's target: the level is cleared.
    void clearLevel() {
        while (!game.challenge.nextLevel.Picture3.visible && game.roundLive) eat();
    }
};

TEST_F(Levels, LevelOneIsAlwaysFiveLongAtTheSettingsSpeedWithNoSpareLife) {
    // Four lives and length 30 are asked for on purpose: level 1 must override both and keep only
    // the speed.
    begin(1, 4, 100, 30);
    EXPECT_EQ(game.challenge.lives, 1);
    // The caption counts spare lives, one less than challenge.lives, so a single life shows 00.
    EXPECT_EQ(game.lbl[kLblLives].caption, "00");
    EXPECT_EQ(game.snakes[0].body.ubound(), 4);
    // The opening score is half the length, rounded down: 5 gives 2.
    EXPECT_EQ(game.lbl[kLblScore].caption, "002");
    EXPECT_EQ(game.snakes[0].stepTimer.interval(), 60);
    EXPECT_EQ(game.lbl[kLblTimeLeft].caption, "60");
}

TEST_F(Levels, SeventeenPointsOnLevelOneWinThreeLivesAndTwoSpare) {
    begin(1, 1);
    // The round opens at 2, so fifteen meals make 17.
    eat(15);                                         // 17
    game.clock.advanceTo(game.clock.now() + 61000);  // the minute runs out
    EXPECT_EQ(game.challenge.lives, 3);
    EXPECT_TRUE(game.challenge.nextLevel.Picture3.visible);
    EXPECT_EQ(game.lblC[kCapNextTitle].caption, "恭喜获得03条命!");
    game.challenge.nextLevel.Label7_Click(game.lblC);
    EXPECT_EQ(game.challenge.level, 2);
    // Of the three lives won, one is in play and two are spare.
    EXPECT_EQ(game.lbl[kLblLives].caption, "02");
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(第02关,共10关)");
}

struct LastTarget {
    int two;
    int16_t record;  // the free-play record (one player) or the stored pair record
    int target;
};

void PrintTo(const LastTarget& c, std::ostream* os) { *os << (c.two ? "pair " : "solo ") << c.record; }

class LevelTen : public Levels, public ::testing::WithParamInterface<LastTarget> {};

TEST_P(LevelTen, AimsAtTheFreePlayRecordButNeverBelowThirty) {
    const LastTarget c = GetParam();
    // The same number goes into the free-play record and the pair record, so each case finds it
    // whichever of them its number of players calls for. Both are on disk before the game loads.
    ASSERT_TRUE(writeFreePlayRecord(platform, FreePlayRecord{c.record, "x"}));
    writeLevels();
    settings(80, 5, 0, 2, "", c.two);
    ASSERT_TRUE(writePairRecord(ini(), PairRecord{"a", "b", c.record, c.record, c.record}));
    game.Form_Load();
    game.challenge.level = 10;
    game.challenge.lives = 2;
    start();
    EXPECT_EQ(game.highScore, c.target);
    EXPECT_EQ(c.two ? game.lbl[kLblPairBest].caption : game.lbl[kLblBest].caption, format000(c.target));
}

// A record of 12 lies under the floor and gives 30, while 45 lies above it and is used as it is.
// Each is tried for one player and for two.
INSTANTIATE_TEST_SUITE_P(Table, LevelTen,
                         ::testing::Values(LastTarget{0, 12, 30}, LastTarget{0, 45, 45}, LastTarget{1, 12, 30},
                                           LastTarget{1, 45, 45}));

TEST_F(Levels, CaptionsNameTheLevelForOneAndForTwo) {
    begin(7, 2);
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(第07关,共10关)");
    EXPECT_EQ(game.lbl[kLblBest].caption, "006");
    game.Form_KeyDown(kKeyEsc);

    // There is no second Form_Load: start() alone must pick up the change to two players.
    settings(80, 5, 0, 2, "", 1);
    start();
    EXPECT_EQ(game.challenge.level, 7);  // the level outlives the return to the title
    // With two players the pair-record labels carry the challenge's text: this one shows the
    // current level, and the next one the number of levels.
    EXPECT_EQ(game.lbl[kLblPairHolderScore2].caption, "007");
    EXPECT_EQ(game.lbl[kLblPairHolderScore1].caption, "010");
    EXPECT_EQ(game.lbl[kLblPairHolder2].caption, "(已经闯至)");
    EXPECT_EQ(game.lbl[kLblPairHolder1].caption, "(共有关卡)");
    EXPECT_EQ(game.lbl[kLblPairBest].caption, "006");
    EXPECT_TRUE(game.lbl[kLblPairHolderScore2].visible && game.lbl[kLblPairHolderScore1].visible);
    EXPECT_FALSE(game.lbl[kLblBest].visible);
}

TEST_F(Levels, ThePanelsBarsShowTheirValuesAndLabel7ShowsTheHover) {
    begin(3, 2);
    clearLevel();
    ASSERT_TRUE(game.challenge.nextLevel.Picture3.visible);
    // Setting the value in code does not refresh the captions here, so the test calls the change
    // handler itself.
    game.challenge.nextLevel.hscTmpL.value = 7;
    game.challenge.nextLevel.hscTmpL_Change(game.lblC);
    EXPECT_EQ(game.lblC[kCapNextLength].caption, "长度(07):");
    // Half of 7, rounded down, is 3.
    EXPECT_EQ(game.lblC[kCapNextStartScore].caption, "初始分数:003");
    game.challenge.nextLevel.hscTmpS.value = 30;
    game.challenge.nextLevel.hscTmpS_Change(game.lblC);
    EXPECT_EQ(game.lblC[kCapNextSpeed].caption, "速度(030):");
    // Index 0 is the square shape and 1 the round one; the chosen caption turns bold and the other
    // loses it.
    game.challenge.nextLevel.optTmpShape_Click(0, game.lblC);
    EXPECT_TRUE(game.lblC[kCapNextSquare].font.bold);
    EXPECT_FALSE(game.lblC[kCapNextRound].font.bold);

    game.challenge.nextLevel.Label7_MouseMove();
    EXPECT_TRUE(game.challenge.nextLevel.Label7.font.bold);
    // The hover ends when the pointer moves over the panel around the label.
    game.challenge.nextLevel.Picture3_MouseMove();
    EXPECT_FALSE(game.challenge.nextLevel.Label7.font.bold);
}

// What the panel stores is the settings of every later game, free play included.
TEST_F(Levels, ThePanelsChoicesStayTheSettingsOfLaterGames) {
    begin(3, 2);
    clearLevel();
    // The change handlers are not called this time: the command on Label7 must read the bars'
    // values itself when it stores them.
    game.challenge.nextLevel.hscTmpS.value = 100;
    game.challenge.nextLevel.hscTmpL.value = 20;
    game.challenge.nextLevel.optTmpShape_Click(1, game.lblC);
    game.challenge.nextLevel.Label7_Click(game.lblC);
    ASSERT_EQ(game.challenge.level, 4);
    game.Form_KeyDown(kKeyEsc);

    GameSettings stored;
    readAllSettings(ini(), stored);
    EXPECT_EQ(stored.speedSetting, 100);
    EXPECT_EQ(stored.initLength, 20);
    EXPECT_EQ(stored.segmentShape, SegmentShape::Round);
    stored.gameMode = GameType::FreePlay;  // free play chosen next, the rest as stored
    ASSERT_TRUE(writeGameSettings(ini(), stored));
    start();
    EXPECT_EQ(game.snakes[0].stepTimer.interval(), 60);
    // Twenty segments are indexed from 0 to 19.
    EXPECT_EQ(game.snakes[0].body.ubound(), 19);
    EXPECT_EQ(game.snakes[0].body[0].kind, ShapeKind::Circle);
}

// Game over, then Enter or Esc: the challenge is reset to level 1 with one life.
TEST_F(Levels, GameOverThenEnterStartsLevelOneWithOneLife) {
    writeLevels();
    settings(80, 5, 0, 2);
    // Five nines fill the hero list, and the snake crashes at its opening score of 2, so this game
    // earns no place on it.
    ASSERT_TRUE(writeHeroList(ini(), 1, HeroList{{}, {9, 9, 9, 9, 9}}));
    game.Form_Load();
    game.challenge.level = 6;
    game.challenge.lives = 1;
    start();
    crash();
    ASSERT_TRUE(game.lbl[kLblGameOver].visible);
    ASSERT_EQ(game.challenge.lives, 0);
    // The count is -1 while the pointer is hidden for play and 0 while it is shown, as on the
    // title or the panel.
    ASSERT_EQ(platform.cursorCount, -1);
    game.Form_KeyDown(kKeyEnter);
    EXPECT_EQ(game.challenge.level, 1);
    EXPECT_EQ(game.challenge.lives, 1);
    EXPECT_TRUE(game.roundLive);
    EXPECT_FALSE(game.lbl[kLblGameOver].visible);
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(第01关,共10关)");
    EXPECT_EQ(platform.cursorCount, -1);  // the panel was not on screen: the pointer stays hidden
}

// Esc on the panel leads to the title; the cleared level counts, the lives stay, and a
// challenge started again goes on at the next level.
TEST_F(Levels, EscOnThePanelGoesToTheTitleAndTheNextStartGoesOn) {
    begin(3, 3);
    clearLevel();
    ASSERT_EQ(platform.cursorCount, 0);
    // This choice is left on the bar and must be dropped by Esc, unlike one confirmed through
    // Label7.
    game.challenge.nextLevel.hscTmpL.value = 30;
    game.challenge.nextLevel.Picture3_KeyPress(kKeyEsc, game.lblC);
    EXPECT_FALSE(game.challenge.nextLevel.Picture3.visible);
    EXPECT_EQ(game.focus, Focus::Window);
    EXPECT_FALSE(game.inGame);
    EXPECT_TRUE(game.lbl[kLblStart].visible);
    EXPECT_EQ(platform.cursorCount, 0);
    EXPECT_EQ(game.challenge.level, 4);
    // Record 2 holds the starting length as a four-byte integer, low byte first: still the 5
    // written by begin(), not the bar's 30.
    EXPECT_EQ(recordBytes(ini(), 2, 4), (std::vector<unsigned char>{5, 0, 0, 0}));  // choices not stored

    start();
    EXPECT_EQ(game.challenge.level, 4);
    // Clearing a level costs no life, so all three remain and the caption shows two spare.
    EXPECT_EQ(game.challenge.lives, 3);
    EXPECT_EQ(game.lbl[kLblLives].caption, "02");
    EXPECT_TRUE(game.roundLive);
    EXPECT_EQ(platform.cursorCount, -1);
}

}  // namespace
}  // namespace youlong
