// The game start from the title: settings, free play, two players, the other commands.
#include <functional>
#include <sys/stat.h>

#include "game/records/settings_file.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;
using FlowStart = FlowTest;

// Collects the indices in ascending order, so an expected list must name its labels in the order
// of their constants. Comparing the whole list also catches a label that shows when it should not.
std::vector<int> visibleLabels(const Game& g) {
    std::vector<int> shown;
    for (int i = 0; i < kFormLabelCount; ++i)
        if (g.lbl[i].visible) shown.push_back(i);
    return shown;
}

// SetUp leaves the program folder with nothing but an empty Maps/Ggzj, so each value below is a
// default and not something read from a file.
TEST_F(FlowStart, FirstStartWithNothingStoredIsFreePlayForOne) {
    game.Form_Load();
    start();

    EXPECT_TRUE(std::filesystem::exists(ini()));
    EXPECT_EQ(game.settings.gameMode, GameType::FreePlay);
    EXPECT_FALSE(game.challenge.challengeMode);
    // The interval is 160 minus the speed, so the default speed 80 gives 160 - 80 = 80 ms. Snake
    // 2's timer gets the same interval although it stays off with one player.
    EXPECT_EQ(game.snakes[0].stepTimer.interval(), 80);
    EXPECT_EQ(game.snakes[1].stepTimer.interval(), 80);
    EXPECT_TRUE(game.snakes[0].stepTimer.enabled());
    EXPECT_TRUE(game.snakes[0].watchTimer.enabled());
    EXPECT_FALSE(game.snakes[1].stepTimer.enabled());
    EXPECT_FALSE(game.snakes[1].watchTimer.enabled());
    EXPECT_FALSE(game.countdownTimer.enabled());
    // tail is the index of the last element and the head is element 0, so a tail of 4 means the
    // default length of 5.
    EXPECT_EQ(game.snakes[0].tail, 4);
    EXPECT_EQ(game.snakes[0].body.ubound(), 4);
    EXPECT_EQ(game.snakes[0].body[0].kind, ShapeKind::RoundedRectangle);
    // The 15360 x 11520 twip screen gives cells of 640 twips, 24 x 18 of them, and the head starts
    // in column 11, row 8.
    EXPECT_EQ(game.snakes[0].body[0].left, 11 * 640);
    EXPECT_EQ(game.snakes[0].body[0].top, 8 * 640);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(game.snakes[0].body[i].visible);
        EXPECT_EQ(game.snakes[0].body[i].fillColour, 0xC0FFC0u);
        // The body starts stacked on the head's column and spreads out only as the snake moves.
        EXPECT_EQ(game.snakes[0].body[i].left, game.snakes[0].body[0].left);
    }
    // The starting score is half the length, rounded down: 5 / 2 = 2.
    EXPECT_EQ(game.lbl[kLblScore].caption, "002");
    EXPECT_EQ(game.lbl[kLblBest].caption, "000");
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(qox)");
    EXPECT_EQ(game.lbl[kLblChallenge].caption, "挑战");
    EXPECT_EQ(visibleLabels(game), (std::vector<int>{kLblBest, kLblChallenge, kLblHolder, kLblScore}));
    // The bottom-right corner: score, "挑战", score to beat, (holder), right to left.
    EXPECT_DOUBLE_EQ(game.lbl[kLblHolder].left + game.lbl[kLblHolder].width, 15360);
    // Each label's right edge must meet the next one's left edge exactly, so a caption that
    // changes width has to move its neighbours too.
    EXPECT_DOUBLE_EQ(game.lbl[kLblBest].left + game.lbl[kLblBest].width, game.lbl[kLblHolder].left);
    EXPECT_DOUBLE_EQ(game.lbl[kLblChallenge].left + game.lbl[kLblChallenge].width, game.lbl[kLblBest].left);
    EXPECT_DOUBLE_EQ(game.lbl[kLblScore].left + game.lbl[kLblScore].width, game.lbl[kLblChallenge].left);
    EXPECT_DOUBLE_EQ(game.lbl[kLblChallenge].top, 11520 - 1.3 * game.lbl[kLblChallenge].height);

    EXPECT_TRUE(game.imgFood.visible);
    EXPECT_EQ(game.imgFood.fillColour, 0xFF80FFu);
    EXPECT_FALSE(game.grid.WithinHalfCell(game.imgFood, game.snakes[0].body[0]));
    // A start hides the cursor once, which takes the count from 0 to -1. Leaving the game has to
    // give that one back.
    EXPECT_EQ(platform.cursorCount, -1);
    // pausePenaltyTaken is already set at the start of a round, which fits a pause before the
    // first meal being free.
    EXPECT_TRUE(game.inGame && game.playScreen && game.roundLive && game.pausePenaltyTaken);
}

// One row of the table: the stored speed and length, then the step interval, last body index and
// score caption they must lead to. For example 90 and 50 give 160 - 90 = 70 ms, index 49 and 50 /
// 2 = 25, shown as "025".
struct SpeedLength {
    int speed, length;
    int interval;
    int tail;
    const char* score;
};

// Each row runs as a test of its own, with a new game and a freshly emptied folder, so no stored
// value carries over from one row to the next.
class FlowStartSettings : public FlowTest, public ::testing::WithParamInterface<SpeedLength> {};

TEST_P(FlowStartSettings, SpeedGivesTheStepAndLengthTheSnakeAndScore) {
    const SpeedLength c = GetParam();
    // Two players are switched on so that both snakes' timers, bodies and score labels can be
    // checked against the same row.
    settings(c.speed, c.length, 0, 0, "", 1);
    game.Form_Load();
    start();
    EXPECT_EQ(game.snakes[0].stepTimer.interval(), c.interval);
    EXPECT_EQ(game.snakes[1].stepTimer.interval(), c.interval);
    EXPECT_EQ(game.snakes[0].tail, c.tail);
    EXPECT_EQ(game.snakes[0].body.ubound(), c.tail);
    EXPECT_EQ(game.snakes[1].body.ubound(), c.tail);
    EXPECT_EQ(game.lbl[kLblPairScore1].caption, c.score);
    EXPECT_EQ(game.lbl[kLblPairScore2].caption, c.score);
}

// Stored values are taken as they are (0 is the default), outside the panel's ranges too.
// Only what would break the game is bounded: a speed whose interval no timer can take
// (beyond 0 .. 65535 ms) is not set, so the timers keep the 64 ms they have; a length is at
// least the head and at most kMaxSnakeLength elements.
INSTANTIATE_TEST_SUITE_P(Table, FlowStartSettings,
                         ::testing::Values(SpeedLength{100, 5, 60, 4, "002"}, SpeedLength{10, 6, 150, 5, "003"},
                                           SpeedLength{80, 7, 80, 6, "003"}, SpeedLength{90, 50, 70, 49, "025"},
                                           SpeedLength{0, 0, 80, 4, "002"}, SpeedLength{200, 3, 64, 2, "001"},
                                           SpeedLength{160, 1, 0, 0, "000"}, SpeedLength{-40, 2, 200, 1, "001"},
                                           SpeedLength{-65375, -7, 65535, 0, "000"},
                                           SpeedLength{-65376, 5, 64, 4, "002"},
                                           SpeedLength{-2147483647 - 1, 2000000000, 64, kMaxSnakeLength - 1, "16383"}));

// A game type the file should not hold starts nothing: the title stays, the player is
// told, and the panel then offers the three types to choose from.
TEST_F(FlowStart, AnUnknownGameTypeStartsNothingAndSaysSo) {
    // Game type 7 is written straight into the record, since the panel offers no such choice.
    settings(80, 5, 0, 7, "", 0);
    game.Form_Load();
    // The count is taken before the start, so the later comparison shows that the refused start
    // did not hide the cursor.
    const int cursor = platform.cursorCount;
    start();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("游戏类型(7)无法识别"), std::string::npos) << platform.messages[0].text;
    EXPECT_FALSE(game.inGame || game.playScreen || game.roundLive);
    EXPECT_TRUE(game.lbl[kLblStart].visible);
    EXPECT_FALSE(game.snakes[0].stepTimer.enabled() || game.snakes[0].watchTimer.enabled());
    EXPECT_EQ(platform.cursorCount, cursor);
    // The unknown number is kept in the settings as it was read, not replaced by a default, until
    // the panel's OK overwrites it.
    EXPECT_EQ(game.settings.gameMode, static_cast<GameType>(7)) << "read as stored";

    game.settingsPanel.OpenSettingsPanel();
    // Option 0 is free play. OK then starts the game by itself, so no further start() is needed.
    game.settingsPanel.optM_Click(0);
    game.settingsPanel.cmdOK_Click();
    EXPECT_TRUE(game.inGame && game.roundLive);
    EXPECT_EQ(game.settings.gameMode, GameType::FreePlay);
}

// The loops begin at element 0, so the head takes the shape as well. Snake 2 is in play to show
// that the setting leaves it alone.
TEST_F(FlowStart, RoundSegmentsMakeSnakeOneCirclesOnly) {
    settings(80, 6, 1, 0, "", 1);
    game.Form_Load();
    start();
    for (int i = 0; i <= game.snakes[0].body.ubound(); ++i)
        EXPECT_EQ(game.snakes[0].body[i].kind, ShapeKind::Circle) << i;
    for (int i = 0; i <= game.snakes[1].body.ubound(); ++i)
        EXPECT_EQ(game.snakes[1].body[i].kind, ShapeKind::RoundedRectangle) << i;
}

TEST_F(FlowStart, TwoPlayersStartWithTheStoredPairRecordOrQox) {
    settings(80, 5, 0, 0, "", 1);
    game.Form_Load();
    start();
    EXPECT_EQ(game.imgFood.fillColour, 0x80FFFFu);
    EXPECT_EQ(game.lbl[kLblPairHolder1].caption, "(qox)");
    EXPECT_EQ(game.lbl[kLblPairHolder2].caption, "(qox)");
    EXPECT_EQ(game.lbl[kLblPairHolderScore1].caption, "000");
    EXPECT_EQ(game.lbl[kLblPairHolderScore2].caption, "000");
    EXPECT_EQ(game.lbl[kLblPairBest].caption, "000");
    EXPECT_EQ(game.highScore, 0);
    EXPECT_TRUE(game.snakes[1].watchTimer.enabled());
    // This list follows the label indices, 16 to 20 first, while the bottom row on screen runs 19,
    // 20, 17, 18, 16. The two orders are checked separately.
    EXPECT_EQ(visibleLabels(game),
              (std::vector<int>{kLblPairHolder1, kLblPairBest, kLblPairHolderScore1, kLblPairHolder2,
                                kLblPairHolderScore2, kLblPairScore, kLblPairScore1, kLblPairScore2}));
    // Bottom row, left to right: 19, 20, 17, 18, 16.
    EXPECT_DOUBLE_EQ(game.lbl[kLblPairHolder2].left + game.lbl[kLblPairHolder2].width,
                     game.lbl[kLblPairHolderScore2].left);
    EXPECT_DOUBLE_EQ(game.lbl[kLblPairHolderScore2].left + game.lbl[kLblPairHolderScore2].width,
                     game.lbl[kLblPairBest].left);
    EXPECT_DOUBLE_EQ(game.lbl[kLblPairBest].left + game.lbl[kLblPairBest].width, game.lbl[kLblPairHolderScore1].left);
    EXPECT_DOUBLE_EQ(game.lbl[kLblPairHolderScore1].left + game.lbl[kLblPairHolderScore1].width,
                     game.lbl[kLblPairHolder1].left);

    // Esc goes back to the title. Form_Load is not called again, so the second start itself has to
    // read the pair record written in between.
    game.Form_KeyDown(kKeyEsc);
    ASSERT_TRUE(writePairRecord(ini(), PairRecord{"甲", "乙", 12, 15, 12}));
    start();
    EXPECT_EQ(game.lbl[kLblPairHolder1].caption, "(甲)");
    EXPECT_EQ(game.lbl[kLblPairHolder2].caption, "(乙)");
    EXPECT_EQ(game.lbl[kLblPairHolderScore1].caption, "012");
    EXPECT_EQ(game.lbl[kLblPairHolderScore2].caption, "015");
    EXPECT_EQ(game.lbl[kLblPairBest].caption, "012");
    EXPECT_EQ(game.highScore, 12);
}

// A new game has no joint score yet, whatever the last one reached: the board shows
// none and a pause before the first meal costs nothing, as in a new round.
TEST_F(FlowStart, ANewPairGameStartsWithoutTheLastGamesJointScore) {
    settings(80, 5, 0, 0, "", 1);
    game.Form_Load();
    start();
    // Snake 1 runs right along row 8, so snake 2 in cell (2, 2) cannot get in its way during the
    // two meals.
    parkSnake2(2, 2);
    eat(2);
    // Without a joint score above 0 here, the check for 0 after the restart would prove nothing.
    ASSERT_EQ(game.pairScore, 2);
    game.Form_KeyDown(kKeyEsc);

    start();
    EXPECT_EQ(game.pairScore, 0);
    EXPECT_EQ(game.lbl[kLblPairScore].caption, "000");
    // Snake 1 must be moving before Space pauses the round. Both snakes start on 5 / 2 = 2, so a
    // penalty would show as a lower score.
    game.Form_KeyDown(kKeyRight);
    game.Form_KeyDown(kKeySpace);
    EXPECT_EQ(game.snakes[0].score, 2);
    EXPECT_EQ(game.snakes[1].score, 2);
    EXPECT_EQ(game.lbl[kLblPairScore].caption, "000");
}

// Snake 2 starts on a free cell: never the food's, never under snake 1, never on an
// obstacle, however crowded the field. A map with obstacles on every other cell makes
// each of these likely for a careless choice.
TEST_F(FlowStart, SnakeTwoNeverStartsOnTheFoodSnakeOneOrAnObstacle) {
    // The pattern covers columns 0 to 22 and rows 0 to 16 and gives 196 obstacles. The start cell
    // (11, 8) has the odd sum 19, so it stays free in any case.
    std::vector<MapPoint> cells;
    for (int row = 0; row < 17; ++row)
        for (int col = 0; col < 23; ++col)
            if ((row + col) % 2 == 0 && !(col == 11 && row == 8)) cells.push_back({col, row});
    writeMapFile(app / "Maps" / "Crowded.8H", 0, 0, cells);
    settings(80, 5, 0, 1, "Crowded.8H", 1);
    game.Form_Load();
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // The start draws the cells for the food and snake 2, so the seed has to be set before it.
        // A failure prints the seed, which is enough to repeat that draw.
        platform.seed(seed);
        start();
        // If the map had not loaded, the obstacle loops below would have little or nothing to
        // compare and would pass, so the count is checked first.
        ASSERT_EQ(game.playfield.Block.ubound() + 1, static_cast<int>(cells.size()));
        const Shape& head2 = game.snakes[1].body[0];
        EXPECT_FALSE(game.grid.WithinHalfCell(head2, game.imgFood)) << seed;
        for (int i = 0; i <= game.snakes[0].body.ubound(); ++i)
            EXPECT_FALSE(game.grid.WithinHalfCell(head2, game.snakes[0].body[i])) << seed;
        for (int i = 0; i <= game.playfield.Block.ubound(); ++i)
            EXPECT_FALSE(game.grid.WithinHalfCell(head2, game.playfield.Block[i])) << seed;
        for (int i = 0; i <= game.playfield.Block.ubound(); ++i)
            EXPECT_FALSE(game.grid.WithinHalfCell(game.imgFood, game.playfield.Block[i])) << seed;
        // Each pass must return to the title before the next start, and this also gives back the
        // cursor that the start hid.
        game.Form_KeyDown(kKeyEsc);
    }
    EXPECT_EQ(platform.cursorCount, 0);
}

// A field with no cell to spare: food that finds no cell waits hidden off the field, and
// a food that found one stays shown even when snake 2's draw finds none after it.
TEST_F(FlowStart, FoodWithoutAFreeCellStartsHiddenAndFoodWithOneStaysShown) {
    // With one player only the start cell is free, so the food finds nothing. With two, cell (3,
    // 3) is free as well: the food takes it and snake 2's draw comes up empty.
    for (int two : {0, 1}) {
        SCOPED_TRACE(two);
        std::vector<MapPoint> cells;
        // The obstacles stop at column 22 and row 16 although the field is 24 x 18. The test
        // therefore relies on the draw never using the last column or row, and widening the draw
        // would break it.
        for (int row = 0; row < 17; ++row)
            for (int col = 0; col < 23; ++col)
                if (!(col == 11 && row == 8) && !(two && col == 3 && row == 3)) cells.push_back({col, row});
        writeMapFile(app / "Maps" / "Full.8H", 0, 0, cells);
        settings(80, 5, 0, 1, "Full.8H", two);
        // A separate game for each pass keeps the parked food of the first pass out of the second.
        FolderGame run(app);
        Game& g = run.g;
        g.Form_Load();
        g.lbl_Click(kLblStartLit);
        if (two) {
            EXPECT_TRUE(g.imgFood.visible);
            EXPECT_FALSE(g.food.parked);
            EXPECT_FLOAT_EQ(g.imgFood.left, 3.0f * static_cast<float>(g.grid.cellSize));
        } else {
            EXPECT_FALSE(g.imgFood.visible);
            EXPECT_TRUE(g.food.parked);
        }
        // The round goes live even with no food on the field or no free cell for snake 2.
        EXPECT_TRUE(g.roundLive);
    }
}

TEST_F(FlowStart, OddRowCountsStartTheHeadOnAWholeCell) {
    // The size has to be set before the game lays out its grid. 15360 / 800 is 19.2, so 19 whole
    // rows fit and 160 twips are left over.
    platform.screenW = 19200;  // 1280 x 1024: 19 rows of 800
    platform.screenH = 15360;
    game.Form_Load();
    start();
    EXPECT_EQ(game.grid.rows, 19);
    EXPECT_EQ(game.snakes[0].body[0].left, 11 * 800);
    // The head sits in row 8, as it does with 18 rows. Half of an odd row count must not put it
    // between two rows, where it would never line up with the cells.
    EXPECT_EQ(game.snakes[0].body[0].top, 8 * 800);
}

TEST_F(FlowStart, AnotherLabelOnlyHidesTheLivesAndMakesTheFoodPink) {
    settings(80, 5, 0, 0, "", 1);
    game.Form_Load();
    start();
    // The lives label is shown by hand so that its hiding can be seen. The two-player food starts
    // as 0x80FFFF, so the change to pink is visible too.
    game.lbl[kLblLives].visible = true;
    const auto before = game.snakes[1].body.elements();
    game.lbl_Click(kLblScore);
    EXPECT_FALSE(game.lbl[kLblLives].visible);
    EXPECT_EQ(game.imgFood.fillColour, 0xFF80FFu);
    EXPECT_TRUE(game.roundLive);
    EXPECT_EQ(game.snakes[1].body.elements().size(), before.size());
    EXPECT_EQ(platform.cursorCount, -1);
}

TEST_F(FlowStart, SettingsOpensThePanelWhoseOkStoresAndStarts) {
    game.Form_Load();
    game.lbl_Click(kLblSettingsLit);
    EXPECT_TRUE(game.settingsPanel.Picture1.visible);
    EXPECT_EQ(game.focus, Focus::Picture1);
    EXPECT_FALSE(game.inGame);
    game.settingsPanel.cmdCancel_Click();
    EXPECT_FALSE(game.settingsPanel.Picture1.visible);
    EXPECT_EQ(game.focus, Focus::Window);

    game.lbl_Click(kLblSettingsLit);
    // Setting the bar's value does not stand in for its change event here, so the test calls the
    // handler itself, as a user's drag would.
    ASSERT_TRUE(game.settingsPanel.hscSpeed.setValue(100));  // OK stores the bar as it stands
    game.settingsPanel.hscSpeed_Change();
    game.settingsPanel.cmdOK_Click();
    EXPECT_FALSE(game.settingsPanel.Picture1.visible);
    EXPECT_TRUE(game.inGame);
    EXPECT_EQ(game.snakes[0].stepTimer.interval(), 60);
    // Record 1 holds the speed as a four-byte integer, lowest byte first, so 100 is stored as 100,
    // 0, 0, 0.
    EXPECT_EQ(recordBytes(ini(), 1, 4), (std::vector<unsigned char>{100, 0, 0, 0}));
}

// Youlong.ini in a state no write can change: the panel's choices are played all the
// same, and the message says why they were not stored, promising nothing more.
TEST_F(FlowStart, SettingsThatCannotBeStoredSayWhyAndThePanelsChoicesArePlayed) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* cause;
    };
    // The lambdas call ini() only when they run, after freshCase() has set app again, so each one
    // acts on the current case's folder.
    const Case cases[] = {
        {"a link out of the folder, to a device that is always full", [&] { makeFull(ini()); },
         "是一个链接，指向游戏文件夹以外"},
        {"a folder", [&] { fs::create_directories(ini() / "x"); }, "不是一个普通文件"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(ini().c_str(), 0600), 0); }, "不是一个普通文件"},
        {"a dangling link into a missing folder", [&] { fs::create_symlink(app / "gone" / "Youlong.ini", ini()); },
         "文件夹不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // run owns the platform and the game, and p and g are only names for its two members, so
        // it has to live until the end of the pass.
        const auto run = freshCase();
        auto& [p, g] = *run;
        fs::remove_all(ini());
        // The obstacle must be in place before Form_Load, so that loading as well as storing meets
        // it.
        c.make();
        g.Form_Load();
        g.lbl_Click(kLblSettingsLit);
        ASSERT_TRUE(g.settingsPanel.hscSpeed.setValue(100));
        g.settingsPanel.hscSpeed_Change();
        g.settingsPanel.cmdOK_Click();
        ASSERT_EQ(p.messages.size(), 1u);
        const std::string& text = p.messages[0].text;
        EXPECT_NE(text.find("无法把设置保存到 Youlong.ini"), std::string::npos) << text;
        EXPECT_NE(text.find(c.cause), std::string::npos) << text;
        EXPECT_EQ(text.find("游戏继续"), std::string::npos) << text;
        EXPECT_FALSE(g.settingsPanel.Picture1.visible);
        EXPECT_TRUE(g.inGame && g.roundLive);
        // 160 - 100 = 60. The default speed would give 80, so this shows that the panel's choice
        // is used although it was not stored.
        EXPECT_EQ(g.snakes[0].stepTimer.interval(), 60) << "the speed chosen in the panel";
        EXPECT_EQ(p.cursorCount, -1);
    }
}

}  // namespace
}  // namespace youlong

namespace youlong {
namespace {

// Characters of a caption, counted as the labels show them.
size_t charactersOf(const std::string& s) {
    // In UTF-8 each byte after a character's first has the form 10xxxxxx and is skipped. "(一" is
    // four bytes but counts as 2.
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST_F(FlowStart, NamesFromFilesShowNoMoreThanTheirBoxCouldTypeAndNothingUnprintable) {
    const std::string longName(300, 'x');
    struct Case {
        const char* what;
        int mode, two;
        std::string stored;
        FormLabel label;
        std::string caption;
    };
    // Control characters go before the name is cut. "甲\t乙丙丁戊己庚辛" loses its tab and then keeps 7
    // characters, up to 庚; with the tab counted it would end at 己. A name with nothing left falls
    // back to qox. The string with controls is split into pieces because a hex escape would
    // otherwise swallow a following letter such as b.
    const Case cases[] = {
        {"free-play holder", 0, 0, longName, kLblHolder, "(xxxxxxx)"},
        {"free-play holder with controls", 0, 0,
         "a\x01"
         "b\x7F"
         "c\xC2\x85"
         "d\n",
         kLblHolder, "(abcd)"},
        {"free-play holder of controls only", 0, 0, "\x01\x02", kLblHolder, "(qox)"},
        {"map holder", 1, 0, longName, kLblHolder, "(xxxxxxxx)"},
        {"map holder, Chinese", 1, 0, "一二三四五六七八九十", kLblHolder, "(一二三四五六七八)"},
        {"pair name", 0, 1, longName, kLblPairHolder1, "(xxxxxxx)"},
        {"map pair name", 1, 1, "甲\t乙丙丁戊己庚辛", kLblPairHolder1, "(甲乙丙丁戊己庚)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = freshCase();
        auto& [p, g] = *run;
        // The case's mode and player count decide which stored name is shown. The same name goes
        // into the map, both pair records and the platform's settings, so each case differs only
        // in the place it is read from.
        settings(80, 5, 0, c.mode, "M.8H", c.two);
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        m.holderName = c.stored;
        ASSERT_TRUE(writeMap(app / "Maps" / "M.8H", m));
        ASSERT_TRUE(writeMapPairRecord(app / "Maps" / "M.8H", 0, PairRecord{c.stored, "b", 1, 1, 1}));
        ASSERT_TRUE(writePairRecord(ini(), PairRecord{c.stored, "b", 1, 1, 1}));
        // This must go into the case's own platform p, not the fixture's, because g reads from p.
        p.settings[{"Youlong", "HighScore", "NO.1's Name"}] = c.stored;
        g.Form_Load();
        g.lbl_Click(kLblStartLit);
        EXPECT_EQ(g.lbl[c.label].caption, c.caption);
    }
}

TEST_F(FlowStart, ADamagedHolderNameShowsAsAShortPrintableName) {
    // The holder's String claims 0xFFFF bytes and its record holds control bytes.
    MapData m;
    m.startPoint = {11 * 300, 8 * 300};
    // A valid map is written first, so that only the holder's record is damaged and the rest still
    // loads.
    ASSERT_TRUE(writeMap(app / "Maps" / "M.8H", m));
    {
        // Opening for both reading and writing keeps the existing bytes. The enclosing block
        // closes the stream, so the damage is on disk before the game reads the file.
        std::fstream f(app / "Maps" / "M.8H", std::ios::in | std::ios::out | std::ios::binary);
        // Records are 128 bytes and numbered from 1, so offset 512 is the start of record 5.
        f.seekp(4 * 128);
        std::string record(128, '\0');
        // The first two bytes are the string's length. 0xFFFF claims 65535 bytes where only 126
        // remain in the record.
        record[0] = record[1] = static_cast<char>(0xFF);
        // Every third byte is a control and the others are letters: index 2 gives C, 3 gives 0x07,
        // 4 gives E.
        for (size_t i = 2; i < record.size(); ++i) record[i] = static_cast<char>(i % 3 == 0 ? 0x07 : 'A' + i % 26);
        f.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    settings(80, 5, 0, 1, "M.8H");
    game.Form_Load();
    start();
    const std::string& shown = game.lbl[kLblHolder].caption;
    EXPECT_LE(charactersOf(shown), 10u) << shown;  // 8 and the brackets
    // The bytes are read as unsigned, since those of a Chinese character are 0x80 or more and
    // could be negative as plain char, failing the comparison.
    for (unsigned char ch : shown) EXPECT_GE(ch, 0x20) << shown;
}

}  // namespace
}  // namespace youlong
