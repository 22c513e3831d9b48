// Every outcome of an ended life or a met target: sounds, boxes, lives and what is stored at once.
#include <functional>

#include "game/records/settings_file.h"
#include "mapfile/replay_file_name.h"
#include "mapfile/whole_file.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;
using EndOfLife = FlowTest;

// Puts a free-play record into the per-user store rather than into a file. The tests call it
// before Form_Load, so that the game starts with this record as the one to beat.
void storeFreePlayRecord(FakePlatform& p, const std::string& score, const std::string& name) {
    p.settings[{"Youlong", "HighScore", "NO.1"}] = score;
    p.settings[{"Youlong", "HighScore", "NO.1's Name"}] = name;
}

// ---- free play and custom maps ----

TEST_F(EndOfLife, NoNewRecordIsGameOverForOneOrTwoPlayersInFreePlayAndOnMaps) {
    // All four pairings of mode and player count must end alike. The settings store, the map and
    // both pair records each hold 50, so whichever of them a pairing is measured against, a life
    // that ends at its starting score of 2 (half of length 5) is no record.
    for (int mode : {0, 1})
        for (int two : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", players " << two + 1);
            FolderPlatform p;
            p.folder = app;
            storeFreePlayRecord(p, "50", "老王");
            Game g(p);
            MapData m;
            m.startPoint = {11 * 300, 8 * 300};
            m.highScore = 50;
            m.holderName = "老王";
            ASSERT_TRUE(writeMap(app / "Maps" / "Hard.8H", m));
            ASSERT_TRUE(writeMapPairRecord(app / "Maps" / "Hard.8H", 0, PairRecord{"a", "b", 50, 50, 50}));
            settings(80, 5, 0, mode, "Hard.8H", two);
            ASSERT_TRUE(writePairRecord(ini(), PairRecord{"a", "b", 50, 50, 50}));
            g.Form_Load();
            g.lbl_Click(kLblStartLit);
            // Snake 2's whole body goes to the top left corner, out of the way of snake 1's head,
            // so the block placed next is what ends the life.
            for (int i = 0; i <= g.snakes[1].body.ubound(); ++i) g.snakes[1].body[i].left = g.snakes[1].body[i].top = 0;
            // The block stands one cell to the right of the head. The first Right key takes a step
            // at once, so the life ends inside Form_KeyDown and no clock needs to be advanced.
            g.playfield.Block[0].left = g.snakes[0].body[0].left + static_cast<float>(g.grid.cellSize);
            g.playfield.Block[0].top = g.snakes[0].body[0].top;
            g.Form_KeyDown(kKeyRight);
            EXPECT_FALSE(g.roundLive);
            EXPECT_FALSE(g.snakes[0].stepTimer.enabled() || g.snakes[1].stepTimer.enabled() ||
                         g.snakes[0].watchTimer.enabled() || g.snakes[1].watchTimer.enabled());
            EXPECT_EQ(g.countdownTimer.interval(), 0);
            // The whole list is compared, so a second sound, such as the one for a record, would
            // fail here too.
            EXPECT_EQ(p.soundNames(), std::vector<std::string>{"Ouch.wav"});
            EXPECT_TRUE(g.lbl[kLblGameOver].visible);
            EXPECT_TRUE(g.bannerTimer.enabled());
            EXPECT_FALSE(g.nameBoxes.picShow[0].visible || g.nameBoxes.picShow[2].visible);
            EXPECT_EQ(g.focus, Focus::Window);
            EXPECT_EQ(g.highScore, 50);
        }
}

// The score starts at 2, half of the default length 5, which only equals the stored record; the
// one meal makes it 3 and so a new record. The game's own highScore moves to 3 at once, while the
// store keeps "2" until a name is entered.
TEST_F(EndOfLife, ANewFreePlayRecordOpensTheNameBoxAndStoresNothingYet) {
    storeFreePlayRecord(platform, "2", "");
    game.Form_Load();
    start();
    eat();
    crash();
    // Great.wav takes the place of Ouch.wav when the ended life set a record; the two are not
    // played together.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Eat.wav", "Great.wav"}));
    EXPECT_TRUE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(game.lblC[kCapSoloTitle].caption, "挑战成功!");
    EXPECT_EQ(game.focus, Focus::Text1);
    EXPECT_TRUE(game.nameBoxes.Text1.text.empty());
    EXPECT_EQ(game.highScore, 3);
    EXPECT_TRUE(game.mapBrowser.chartStale);
    EXPECT_FALSE(game.newRecord);
    EXPECT_EQ(game.snakes[0].dir, 0);
    EXPECT_FALSE(game.lbl[kLblGameOver].visible);
    EXPECT_EQ(platform.getSetting("Youlong", "HighScore", "NO.1", ""), "2");
}

// In free play a pair is measured by the lower of its two scores, so 5 and 2 count as 2, while the
// box still shows each player's own score.
TEST_F(EndOfLife, ANewPairRecordShowsBothScores) {
    settings(80, 5, 0, 0, "", 1);
    game.Form_Load();
    start();
    parkSnake2(2, 2);
    eat(3);  // 5 and 2: the pair's score is 2, above the stored 0
    crash();
    EXPECT_TRUE(game.nameBoxes.picShow[2].visible);
    EXPECT_EQ(game.lblC[kCapPairTitle].caption, "挑战成功!");
    EXPECT_EQ(game.lblC[kCapPairPlayer1].caption, "玩家一(005)");
    EXPECT_EQ(game.lblC[kCapPairPlayer2].caption, "玩家二(002)");
    EXPECT_EQ(game.focus, Focus::Text3);
    EXPECT_EQ(game.highScore, 2);
    EXPECT_EQ(recordBytes(ini(), 9, 10), std::vector<unsigned char>{});  // nothing stored yet
}

// Length 8 starts the score at 4, already above the map's record of 3, so the life sets a record
// after one meal. The test then follows the replay from the temp files to the kept ones, which are
// written only when the name is entered.
TEST_F(EndOfLife, ANewMapRecordKeepsTheReplayAndTheInitialLengthWithTheName) {
    // The odd map name is deliberate: the replay's name is made by replacing "8H" wherever it
    // stands, so X8H.8H gives Xmov.mov and Xfod.fod, while Park.8H gives plain Park.mov.
    writeMapFile(app / "Maps" / "X8H.8H", 0, 3, {{1, 1}, {2, 1}, {3, 1}});
    settings(80, 8, 0, 1, "X8H.8H");
    game.Form_Load();
    start();
    eat();
    crash();
    EXPECT_TRUE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(game.lblC[kCapSoloTitle].caption, "挑战成功!");
    const auto movies = app / "Movies";
    // The temp files are read before the name is entered, because entering it opens them again for
    // the next game and their content would no longer be this game's.
    const auto moves = fileBytes(movies / "temp.mov"), food = fileBytes(movies / "temp.fod");
    EXPECT_FALSE(moves.empty());
    // While the name is asked for, the map and its replay are still the old record's.
    EXPECT_FALSE(fs::exists(movies / "Xmov.mov"));
    EXPECT_EQ(recordBytes(app / "Maps" / "X8H.8H", 10, 4), std::vector<unsigned char>{});
    game.nameBoxes.Text1.setText("abc");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    EXPECT_EQ(fileBytes(movies / "Xmov.mov"), moves);
    EXPECT_EQ(fileBytes(movies / "Xfod.fod"), food);
    // Record 9 is the two-byte flag that a replay is kept, and record 10 the four-byte initial
    // length, low byte first, so length 8 reads 8, 0, 0, 0. Playback needs that length to build
    // the same snake.
    EXPECT_EQ(recordBytes(app / "Maps" / "X8H.8H", 9, 2), (std::vector<unsigned char>{1, 0}));
    EXPECT_EQ(recordBytes(app / "Maps" / "X8H.8H", 10, 4), (std::vector<unsigned char>{8, 0, 0, 0}));
    EXPECT_TRUE(game.replayFiles.recording());  // open again for the next game
    EXPECT_EQ(replayFileName("Park.8H", "mov"), "Park.mov");
}

TEST_F(EndOfLife, ARecordReachedDuringAReplayKeepsNoReplay) {
    writeMapFile(app / "Maps" / "Park.8H", 0, 3);
    settings(80, 5, 0, 1, "Park.8H");
    game.Form_Load();
    // Playback is switched on before the round starts, so the whole life counts as a replay even
    // though it scores like a played game.
    game.recorder.beginPlayback();
    start();
    game.snakes[0].wantDir = kKeyRight;  // during a replay the keys do nothing
    // Two meals take the score from 2 to 4, past the map's 3. Each pass puts the food one cell
    // ahead of the head and advances the clock exactly to the step that reaches it.
    for (int i = 0; i < 2; ++i) {
        game.imgFood.left = game.snakes[0].body[0].left + cell();
        game.imgFood.top = game.snakes[0].body[0].top;
        game.clock.advanceTo(game.snakes[0].stepTimer.due());
    }
    // With the block in the next cell, one more timed step ends the life, again without a key.
    game.playfield.Block[0].left = game.snakes[0].body[0].left + cell();
    game.playfield.Block[0].top = game.snakes[0].body[0].top;
    game.clock.advanceTo(game.snakes[0].stepTimer.due());
    EXPECT_TRUE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(game.lblC[kCapSoloTitle].caption, "挑战成功!");
    // The name box opens as for any record, but neither a kept replay nor the map's later records
    // may have been written by then.
    EXPECT_FALSE(std::filesystem::exists(app / "Movies" / "Park.mov"));
    EXPECT_EQ(recordBytes(app / "Maps" / "Park.8H", 7, 4), std::vector<unsigned char>{});
}

TEST_F(EndOfLife, AFailedKeepOrRecordSaysOnceWhatReallyFailed) {
    // A record game on a map whose write fails after its life: the replay keep at the
    // life's end and the record at the name both fail; the player hears why, once.
    struct Case {
        const char* what;
        std::function<void()> before;  // before the game starts
        std::function<void()> during;  // while it is played
        const char* cause;
        // What the message says became of the records: nothing changed, or (the replay
        // lost) the record stored without one.
        const char* outcome = "以前保存的内容没有改变";
    };
    const fs::path map = app / "Maps" / "Park.8H";
    const Case cases[] = {
        {"the map saved again with the same count, its obstacle elsewhere",
         [&] {
             // This replaces the plain map written by the loop before the game loads it, so the
             // game starts with one obstacle at 1, 1.
             writeMapFile(map, 0, 3, {{1, 1}});
         },
         [&] {
             // The count is still one, so comparing obstacle counts would miss this change; the
             // game has to notice that the obstacle itself moved.
             writeMapFile(map, 0, 3, {{2, 2}});
         },
         "地图文件在游戏开始后被改动或已经损坏"},
        {"the map saved again with another obstacle", nullptr,
         [&] {
             writeMapFile(map, 0, 3, {{1, 1}});
         },
         "地图文件在游戏开始后被改动或已经损坏"},
        {"a header that claims 10^6 obstacles in 904 bytes, written while the game runs", nullptr,
         [&] {
             // The numbers are stored low byte first: 0x40 + 0x42 * 256 + 0x0F * 65536 is 1000000.
             // The file is far too short for that many obstacles, so reading it must fail on the
             // claim instead of trusting it.
             std::vector<char> bytes(904, 0);
             bytes[0] = 0x40, bytes[1] = 0x42, bytes[2] = 0x0F;        // 1000000
             bytes[128] = static_cast<char>(0xE4), bytes[129] = 0x0C;  // start 3300, 2400
             bytes[132] = 0x60, bytes[133] = 0x09;
             bytes[3 * 128] = 3;  // high score 3
             std::ofstream(map, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
         },
         "地图文件在游戏开始后被改动或已经损坏"},
        {"Movies a file",
         [&] {
             // A plain file in the folder's place makes every write below Movies fail, while the
             // map itself stays writable. That is why this case alone expects the record to be
             // stored, only without a replay.
             fs::remove_all(app / "Movies");
             std::ofstream(app / "Movies") << "not a folder";
         },
         nullptr, "回放文件夹 Movies 无法写入", "新纪录照样保存，但没有回放"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = freshCase();
        auto& [p, g] = *run;
        // The map is written anew for each case, whatever an earlier case left at this path. The
        // order matters: before may replace it and must therefore run after this line and ahead of
        // Form_Load.
        writeMapFile(map, 0, 3);
        settings(80, 9, 0, 1, "Park.8H");
        if (c.before) c.before();
        g.Form_Load();
        g.lbl_Click(kLblStartLit);
        if (c.during) c.during();
        // Read after during has run, so these are the bytes of the changed map. The game must
        // leave that file alone, not put back the one it loaded.
        const auto mapBefore = fileBytes(map);
        mealsThenCrash(g, 2);
        ASSERT_TRUE(g.nameBoxes.picShow[0].visible) << "a new record asks for the name";
        g.nameBoxes.Text1.setText("a");
        g.nameBoxes.Text1_KeyPress(kKeyEnter);
        // Two writes can fail, the replay at the life's end and the record at the name, yet the
        // player must see exactly one message for both.
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_NE(p.messages[0].text.find(c.cause), std::string::npos) << p.messages[0].text;
        EXPECT_NE(p.messages[0].text.find(c.outcome), std::string::npos) << p.messages[0].text;
        // Only an outcome text that begins with the words for a new record promises that one was
        // stored. For that case the map must hold the new name and must not claim a replay.
        if (std::string(c.outcome).find("新纪录") == 0) {
            EXPECT_EQ(readMap(map).holderName, "a");
            EXPECT_EQ(readMap(map).hasReplay, 0);
        }
        // None of these failures comes from a full disk, so the message must not blame one.
        EXPECT_EQ(p.messages[0].text.find("磁盘已满"), std::string::npos);
        // A cause that begins with the word for map marks the cases in which the map changed
        // during play; there the file must keep its bytes exactly.
        if (std::string(c.cause).find("地图") == 0) {
            EXPECT_EQ(fileBytes(map), mapBefore) << "the map is left as it is";
        }
        // A failed save does not stop the game: once the name is entered, the next round is
        // already running.
        EXPECT_TRUE(g.roundLive);
    }
}

TEST_F(EndOfLife, AReplayThatCannotBeCopiedLeavesTheKeptOneAndTheMapAlone) {
    writeMapFile(app / "Maps" / "Park.8H", 0, 3);
    settings(80, 9, 0, 1, "Park.8H");
    game.Form_Load();
    std::ofstream(app / "Movies" / "Park.mov") << "old replay";
    // A folder with another folder inside it stands where the part file of Park.fod would be
    // written, so that copy fails while nothing hinders the one of Park.mov. The two files belong
    // together, so the failure of one must leave the old version of the other in place.
    std::filesystem::create_directories(partFileFor(app / "Movies" / "Park.fod") / "in the way");
    const auto mapBefore = fileBytes(app / "Maps" / "Park.8H");
    start();
    eat();
    crash();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("回放"), std::string::npos);
    EXPECT_TRUE(game.nameBoxes.picShow[0].visible);  // the game goes on to the name
    std::ifstream in(app / "Movies" / "Park.mov");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old replay");
    // The part file of the copy that could be made must be gone as well, not left beside the old
    // replay.
    EXPECT_FALSE(std::filesystem::exists(app / "Movies" / "Park.mov.part"));
    EXPECT_EQ(fileBytes(app / "Maps" / "Park.8H"), mapBefore);
    EXPECT_TRUE(game.replayFiles.recording());
}

// ---- the level challenge ----

class Challenge : public FlowTest {
protected:
    // Prepares a challenge run at the given level and lives and starts its round. The levels,
    // settings and hero lists are written before Form_Load, which reads them; the level and lives
    // are set after it and before start, so that the round is built for them. Both hero lists get
    // the same entries, so a test can switch between one and two players without other changes.
    // Left out, heroes means an empty list.
    void startLevel(int level, int lives, int two = 0, const HeroList& heroes = {}) {
        writeLevels();
        settings(80, 5, 0, 2, "", two);
        GameSettings lists;
        ASSERT_TRUE(writeHeroList(ini(), 1, heroes));
        ASSERT_TRUE(writeHeroList(ini(), 2, heroes));
        game.Form_Load();
        game.challenge.level = level;
        game.challenge.lives = lives;
        start();
        if (two) parkSnake2(2, 2);
    }
    // Makes a hero list of which only the levels are filled in. The tests pass them highest first,
    // so the fifth is the one a newcomer has to beat.
    static HeroList levels(std::array<int16_t, 5> l) {
        HeroList h;
        h.levels = l;
        return h;
    }
};

// Level one has no life to lose: its score is turned into lives when the snake dies. 14 points
// give 14 / 5 = 2 lives, and the remaining 4 points are dropped.
TEST_F(Challenge, LevelOneWinsALifeForEveryFivePoints) {
    startLevel(1, 1);
    // The label shows the lives left besides the one being played: 1 life reads 00, and the 2
    // lives won here read 01 on the next level.
    EXPECT_EQ(game.lbl[kLblLives].caption, "00");
    EXPECT_TRUE(game.lbl[kLblLives].visible);
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(第01关,共10关)");
    eat(12);  // 14
    crash();
    EXPECT_EQ(game.challenge.lives, 2);
    EXPECT_EQ(game.lblC[kCapNextTitle].caption, "恭喜获得02条命!");
    EXPECT_TRUE(game.challenge.nextLevel.Picture3.visible);
    EXPECT_EQ(game.focus, Focus::Picture3);
    // The platform counts pointer shows against hides: -1 while a round hides the pointer, 0 while
    // a panel is open. Each hide therefore needs exactly one matching show.
    EXPECT_EQ(platform.cursorCount, 0);  // the pointer shows for the panel
    EXPECT_EQ(sounds().back(), "Great.wav");
    EXPECT_EQ(game.lblC[kCapNextSpeed].caption, "速度(080):");
    EXPECT_EQ(game.lblC[kCapNextLength].caption, "长度(05):");
    EXPECT_EQ(game.lblC[kCapNextStartScore].caption, "初始分数:002");

    // The next level shows one spare life and resets the panel's title.
    game.challenge.nextLevel.Label7_Click(game.lblC);
    EXPECT_EQ(game.challenge.level, 2);
    EXPECT_EQ(game.lbl[kLblLives].caption, "01");
    EXPECT_EQ(game.lblC[kCapNextTitle].caption, "恭喜过关!");
    EXPECT_EQ(platform.cursorCount, -1);
}

// Level one adds the two scores: 5 + 2 = 7 gives one life. The lower score, 2, which counts for a
// pair's record, would give none and end the run.
TEST_F(Challenge, LevelOneForTwoCountsBothScores) {
    startLevel(1, 1, 1);
    eat(3);  // 5 + 2
    crash();
    EXPECT_EQ(game.challenge.lives, 1);
    EXPECT_EQ(game.lblC[kCapNextTitle].caption, "恭喜获得01条命!");
    EXPECT_TRUE(game.challenge.nextLevel.Picture3.visible);
}

// 4 / 5 gives no life, so the run ends on level one. With no entries in the hero list even this
// run earns a place, hence the name box instead of game over.
TEST_F(Challenge, LevelOneBelowFiveLosesTheRunAndAnEmptyListTakesIt) {
    startLevel(1, 1);
    eat(2);  // 4
    crash();
    EXPECT_EQ(game.challenge.lives, 0);
    // With no lives left the label stays at 00 and does not fall below zero.
    EXPECT_EQ(game.lbl[kLblLives].caption, "00");
    EXPECT_TRUE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(game.lblC[kCapSoloTitle].caption, "恭喜上榜!");
    EXPECT_EQ(sounds().back(), "Great.wav");
}

// The target of level 3 is 6, and 2 + 4 reaches it exactly, so meeting the target is enough.
// Clearing a level stops the round's timers and costs no life.
TEST_F(Challenge, ATargetMetOnLevelsOneToNineOpensTheNextLevelPanel) {
    startLevel(3, 2);
    EXPECT_EQ(game.highScore, 6);
    eat(4);
    EXPECT_FALSE(game.roundLive);
    EXPECT_FALSE(game.snakes[0].stepTimer.enabled());
    EXPECT_EQ(game.countdownTimer.interval(), 0);
    EXPECT_TRUE(game.challenge.nextLevel.Picture3.visible);
    EXPECT_EQ(game.lblC[kCapNextTitle].caption, "恭喜过关!");
    EXPECT_EQ(sounds().back(), "Great.wav");
    EXPECT_EQ(game.challenge.lives, 2);

    // The panel's choices become the next level's and every later game's settings.
    game.challenge.nextLevel.hscTmpS.value = 100;
    game.challenge.nextLevel.hscTmpS_Change(game.lblC);
    game.challenge.nextLevel.hscTmpL.value = 20;
    game.challenge.nextLevel.hscTmpL_Change(game.lblC);
    game.challenge.nextLevel.optTmpShape_Click(1, game.lblC);
    EXPECT_EQ(game.lblC[kCapNextStartScore].caption, "初始分数:010");
    EXPECT_TRUE(game.lblC[kCapNextRound].font.bold);
    game.challenge.nextLevel.Picture3_KeyPress(kKeyEnter, game.lblC);
    EXPECT_EQ(game.challenge.level, 4);
    // The choices reach the new round: length 20 gives a last body index of 19 and a starting
    // score of 10, half the length. The length is also written to the settings file, as checked
    // below.
    EXPECT_EQ(game.snakes[0].stepTimer.interval(), 60);
    EXPECT_EQ(game.snakes[0].body.ubound(), 19);
    EXPECT_EQ(game.lbl[kLblScore].caption, "010");
    EXPECT_EQ(game.snakes[0].body[0].kind, ShapeKind::Circle);
    EXPECT_EQ(recordBytes(ini(), 2, 4), (std::vector<unsigned char>{20, 0, 0, 0}));
}

TEST_F(Challenge, TheLastLevelWonCrownsTheWinnerAboveEveryone) {
    storeFreePlayRecord(platform, "12", "x");
    startLevel(10, 2, 0, levels({4, 3, 0, 0, 0}));
    EXPECT_EQ(game.highScore, 30);  // a free-play record below 30 makes the target 30
    // The score is set one short of the target, so a single meal clears the last level.
    game.snakes[0].score = 29;
    eat();
    EXPECT_TRUE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(game.lblC[kCapSoloTitle].caption, "荣登榜首!");
    // The winner's entry gets a level 11 above the list's first: 4 gives 15 here, and 12 gives 23
    // for the pair in the next test. A new winner thus ranks above everyone already listed,
    // earlier winners included.
    EXPECT_EQ(game.challenge.level, 15);
    EXPECT_FALSE(game.challenge.nextLevel.Picture3.visible);
}

TEST_F(Challenge, TheLastLevelWonByAPairShowsBothScores) {
    startLevel(10, 2, 1, levels({12, 0, 0, 0, 0}));
    game.snakes[0].score = 40;
    game.snakes[1].score = 29;
    // The pair's score is the lower of the two. The scores were set directly and not through
    // meals, so it is set here to agree with them.
    game.pairScore = 29;
    // The food lies to the right of snake 2, whose key for that direction is D. Its meal lifts the
    // lower score from 29 to 30, which meets the target; snake 1's 40 alone had not.
    game.imgFood.left = game.snakes[1].body[0].left + cell();
    game.imgFood.top = game.snakes[1].body[0].top;
    game.Form_KeyDown(kKeyD);
    EXPECT_TRUE(game.nameBoxes.picShow[2].visible);
    EXPECT_EQ(game.lblC[kCapPairTitle].caption, "荣登榜首!");
    EXPECT_EQ(game.lblC[kCapPairPlayer1].caption, "玩家一(040)");
    EXPECT_EQ(game.lblC[kCapPairPlayer2].caption, "玩家二(030)");
    EXPECT_EQ(game.challenge.level, 23);
}

// A lost life with others left opens no box and shows no game over. The round just stops until
// Enter starts the next one, and the label goes to 01 for the 2 lives that remain.
TEST_F(Challenge, ALifeLostWithLivesLeftOnlyCostsALife) {
    startLevel(5, 3);
    crash();
    EXPECT_EQ(game.challenge.lives, 2);
    EXPECT_EQ(game.lbl[kLblLives].caption, "01");
    EXPECT_EQ(sounds(), std::vector<std::string>{"Ouch.wav"});
    EXPECT_FALSE(game.lbl[kLblGameOver].visible);
    EXPECT_FALSE(game.roundLive);
    EXPECT_FALSE(game.nameBoxes.picShow[0].visible || game.challenge.nextLevel.Picture3.visible);
    game.Form_KeyDown(kKeyEnter);
    EXPECT_TRUE(game.roundLive);
}

// A damaged length in the file comes back after every meal of the challenge, when the
// level's settings are read again for the next-level panel: the bars show it within their
// range, and the round a lost life restarts is built from it as far as a snake can have it.
TEST_F(Challenge, ADamagedStoredLengthIsTakenAsFarAsASnakeCanHaveIt) {
    // Both stored values are out of range: speed 500 and length 100000. Three lives are given so
    // that the crash below costs one and leaves a round to restart.
    writeLevels();
    settings(500, 100000, 0, 2);
    game.Form_Load();
    game.challenge.level = 3;
    game.challenge.lives = 3;
    start();
    eat();
    // The two values are treated differently: the speed setting keeps its 500 and only the bar
    // stops at 100, whereas the length itself is cut to kMaxSnakeLength and its bar stops at 50.
    EXPECT_EQ(game.settings.speedSetting, 500);
    EXPECT_EQ(game.settings.initLength, kMaxSnakeLength);
    EXPECT_EQ(game.challenge.nextLevel.hscTmpS.value, 100);
    EXPECT_EQ(game.challenge.nextLevel.hscTmpL.value, 50);
    EXPECT_EQ(game.lblC[kCapNextLength].caption, "长度(50):");
    crash();
    game.Form_KeyDown(kKeyEnter);
    EXPECT_TRUE(game.roundLive);
    // The body is indexed from 0, so a snake of full length ends at kMaxSnakeLength - 1. Its score
    // again starts at half its length, here of the cut length and not of the stored 100000.
    EXPECT_EQ(game.snakes[0].body.ubound(), kMaxSnakeLength - 1);
    EXPECT_EQ(game.snakes[0].score, kMaxSnakeLength / 2);
}

// One row of the table: the level on which the last life is lost, and whether that level should
// earn a place on the hero list.
struct LastLife {
    int level;
    bool listed;
};

class ChallengeLastLife : public Challenge, public ::testing::WithParamInterface<LastLife> {};

TEST_P(ChallengeLastLife, APlaceAboveTheFifthEntryOrGameOver) {
    const LastLife c = GetParam();
    for (int two : {0, 1}) {
        SCOPED_TRACE(two);
        const auto run = freshCase();
        auto& [p, g] = *run;
        writeLevels();
        settings(80, 5, 0, 2, "", two);
        // The fifth entry stands at level 5 in both lists. A run has to get past it, not just
        // equal it, so level 5 is refused and level 6 listed.
        ASSERT_TRUE(writeHeroList(ini(), 1, levels({9, 8, 7, 6, 5})));
        ASSERT_TRUE(writeHeroList(ini(), 2, levels({9, 8, 7, 6, 5})));
        g.Form_Load();
        g.challenge.level = c.level;
        g.challenge.lives = 1;
        g.lbl_Click(kLblStartLit);
        for (int i = 0; i <= g.snakes[1].body.ubound(); ++i) g.snakes[1].body[i].left = g.snakes[1].body[i].top = 0;
        g.playfield.Block[0].left = g.snakes[0].body[0].left + static_cast<float>(g.grid.cellSize);
        g.playfield.Block[0].top = g.snakes[0].body[0].top;
        g.Form_KeyDown(kKeyRight);
        EXPECT_EQ(g.challenge.lives, 0);
        EXPECT_EQ(g.lbl[kLblLives].caption, "00");
        // One player is asked for a name in box 0 and a pair in box 2, so the box to look at
        // depends on the player count.
        const bool boxShown = two ? g.nameBoxes.picShow[2].visible : g.nameBoxes.picShow[0].visible;
        EXPECT_EQ(boxShown, c.listed);
        EXPECT_EQ(g.lbl[kLblGameOver].visible, !c.listed);
        EXPECT_EQ(p.soundNames().back(), c.listed ? "Great.wav" : "Ouch.wav");
        if (c.listed) {
            EXPECT_EQ(two ? g.lblC[kCapPairTitle].caption : g.lblC[kCapSoloTitle].caption, "恭喜上榜!");
        }
        if (c.listed && two) {
            // A pair that is merely listed sees its caption without a score, unlike the pair that
            // wins the last level, whose captions carry both scores.
            EXPECT_EQ(g.lblC[kCapPairPlayer1].caption, "玩家一");
        }
    }
}

// The two rows lie on either side of the limit set by the fifth entry's level 5.
INSTANTIATE_TEST_SUITE_P(Table, ChallengeLastLife, ::testing::Values(LastLife{5, false}, LastLife{6, true}));

// The score starts at 10 and the meal makes it 11, so it never equals the target of 3. The level
// must be cleared by any score at or above the target, and passing it must not open the name box
// as a record would.
TEST_F(Challenge, AScorePastTheTargetStillClearsTheLevelAndIsNoRecord) {
    writeLevels(3);
    settings(80, 20, 0, 2);  // length 20 starts at 10, past the target 3
    game.Form_Load();
    game.challenge.level = 4;
    game.challenge.lives = 2;
    start();
    eat();
    EXPECT_TRUE(game.challenge.nextLevel.Picture3.visible);
    EXPECT_FALSE(game.nameBoxes.picShow[0].visible);
}

// The food and a block share the cell ahead, so a single step both reaches the target (2 + 1 = 3)
// and runs the head into something. The cleared level has to win: treated as a death on level one,
// 3 points would leave no life.
TEST_F(Challenge, AHeadRunIntoSomethingAsTheTargetIsMetOpensOneBoxOnly) {
    startLevel(1, 1);
    game.highScore = 3;  // a level-1 target within reach
    game.playfield.Block[0].left = game.snakes[0].body[0].left + cell();
    game.playfield.Block[0].top = game.snakes[0].body[0].top;
    game.imgFood.left = game.playfield.Block[0].left;
    game.imgFood.top = game.playfield.Block[0].top;
    game.Form_KeyDown(kKeyRight);
    EXPECT_TRUE(game.challenge.nextLevel.Picture3.visible);
    EXPECT_EQ(game.lblC[kCapNextTitle].caption, "恭喜过关!");
    // The pointer was shown once only. Had a second box opened as well, its own show would have
    // upset the count.
    EXPECT_EQ(platform.cursorCount, 0);
    EXPECT_EQ(game.challenge.lives, 1);
}

// A pair with the computer at snake 2's keys: its score is no pair of people's, so it
// keeps no pair record and takes no place on the pairs' hero list; the board says so.
TEST_F(EndOfLife, APairWithTheComputerKeepsNoPairRecord) {
    // The stored pair record is only 1, so two people with these scores would beat it. What keeps
    // the record from changing is therefore the computer at snake 2, not the score.
    settings(80, 5, 0, 0, "", 1);
    ASSERT_TRUE(writePairRecord(ini(), PairRecord{"甲", "乙", 1, 1, 1}));
    platform.settings[{"Youlong", "Options", "Computer"}] = "1";
    platform.settings[{"Youlong", "Options", "ComputerStrength"}] = "2";
    game.Form_Load();
    start();
    EXPECT_EQ(game.computer.strength, Strength::Master);
    EXPECT_EQ(game.haltHint(), "按方向键出发");  // W/A/S/D are the computer's now
    EXPECT_EQ(game.lbl[kLblPairHolder1].caption, "(不计纪录)");
    EXPECT_EQ(game.lbl[kLblPairHolder2].caption, "(电脑高手)");
    for (FormLabel l : {kLblPairBest, kLblPairHolderScore1, kLblPairHolderScore2}) EXPECT_EQ(game.lbl[l].caption, "");
    // The settings file is read after loading and starting, so a later difference could only come
    // from the play or from the end of the life.
    const auto stored = fileBytes(ini());
    parkSnake2(2, 2);
    eat(3);  // the pair's score is 2 or more, above the stored 1
    crash();
    EXPECT_FALSE(game.nameBoxes.shown());
    EXPECT_TRUE(game.lbl[kLblGameOver].visible);
    EXPECT_EQ(fileBytes(ini()), stored);
}

TEST_F(Challenge, APairWithTheComputerTakesNoPlaceOnTheHeroList) {
    // The options go into the store before startLevel, because its Form_Load is what reads them.
    platform.settings[{"Youlong", "Options", "Computer"}] = "1";
    platform.settings[{"Youlong", "Options", "ComputerStrength"}] = "1";
    // Level 6 is one above the fifth entry, the very case in which the table test above expects a
    // pair to be listed.
    startLevel(6, 1, 1, levels({9, 8, 7, 6, 5}));  // a pair of people would be listed
    crash();
    EXPECT_EQ(game.challenge.lives, 0);
    EXPECT_FALSE(game.nameBoxes.shown());
    EXPECT_TRUE(game.lbl[kLblGameOver].visible);
    // The list is read back from the file, so the check covers what was stored and not just what
    // the game holds in memory.
    GameSettings after;
    readAllSettings(ini(), after);
    EXPECT_EQ(after.heroList2.levels, (std::array<int16_t, 5>{9, 8, 7, 6, 5}));
}

// The last level cleared with the computer: no hero-list entry, the next-level panel
// says so and its command starts the challenge again at level 1.
TEST_F(Challenge, TheLastLevelClearedWithTheComputerStartsAgainWithoutAnEntry) {
    platform.settings[{"Youlong", "Options", "Computer"}] = "1";
    platform.settings[{"Youlong", "Options", "ComputerStrength"}] = "0";
    startLevel(10, 2, 1, levels({12, 0, 0, 0, 0}));
    // Snake 1 holds the lower score this time, so its own meal raises the pair's score from 29 to
    // 30.
    game.snakes[0].score = 29;
    game.snakes[1].score = 40;
    eat();  // the pair's score reaches the target, 30
    EXPECT_FALSE(game.nameBoxes.shown());
    ASSERT_TRUE(game.challenge.nextLevel.Picture3.visible);
    EXPECT_EQ(game.lblC[kCapNextTitle].caption, "人机通关!");
    // The same command that otherwise leads to the next level goes back to level 1 here, since
    // none follows the tenth. It also restores the panel's usual title, so the special one does
    // not show up after a later level.
    game.challenge.nextLevel.Label7_Click(game.lblC);
    EXPECT_EQ(game.challenge.level, 1);
    EXPECT_EQ(game.lblC[kCapNextTitle].caption, "恭喜过关!");
    GameSettings after;
    readAllSettings(ini(), after);
    // The first entry still reads 12; a pair of people clearing this level would have gone in
    // above it.
    EXPECT_EQ(after.heroList2.levels[0], 12);
}

}  // namespace
}  // namespace youlong
