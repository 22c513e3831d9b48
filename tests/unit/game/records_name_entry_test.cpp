// Names typed after a record or a place on a hero list: what is stored, where, and what follows.
#include "game/records/hero_list.h"
#include "game/records/player_name.h"
#include "game/records/settings_file.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

using NameEntry = FlowTest;

using Bytes = std::vector<unsigned char>;

std::string stored(FakePlatform& p, const std::string& key) { return p.getSetting("Youlong", "HighScore", key, ""); }

TEST_F(NameEntry, AFreePlayRecordGoesToTheStoreAndANewRoundStarts) {
    platform.settings[{"Youlong", "HighScore", "NO.1"}] = "36";
    game.Form_Load();
    start();
    // The score is set level with the record, so the one meal that follows makes it 37, a point
    // above the stored 36, and the crash ends the round on a new record.
    game.snakes[0].score = 36;
    eat();
    crash();
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible);

    game.nameBoxes.Text1_KeyPress(kKeyEnter);  // an empty name does nothing
    EXPECT_TRUE(game.nameBoxes.picShow[0].visible);
    type(game.nameBoxes.Text1, "小明");
    game.nameBoxes.Text1_KeyPress('a');
    EXPECT_TRUE(game.nameBoxes.picShow[0].visible);
    game.nameBoxes.Text1_KeyPress(kKeyEnter);

    EXPECT_EQ(stored(platform, "NO.1"), "37");
    EXPECT_EQ(stored(platform, "NO.1's Name"), "小明");
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(小明)");
    EXPECT_EQ(game.lbl[kLblBest].caption, "037");
    EXPECT_FALSE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(game.focus, Focus::Window);
    EXPECT_TRUE(game.roundLive);
    // The new round starts from its own initial score, half the length of 5 rounded down, and not
    // from the 37 just stored.
    EXPECT_EQ(game.lbl[kLblScore].caption, "002");
    EXPECT_TRUE(platform.messages.empty());

    // The next game's score to beat is the stored one.
    game.Form_KeyDown(kKeyEsc);
    start();
    EXPECT_EQ(game.highScore, 37);
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(小明)");
}

TEST_F(NameEntry, NamesKeepSevenCharactersAndWhatGbkCannotHoldBecomesAQuestionMark) {
    TextBox box{"", 7};
    // The limit counts characters, not bytes: the tab is dropped and uses no place, the two
    // Chinese characters take two of the seven, and five letters remain.
    box.setText("小明\tabcdefgh");
    EXPECT_EQ(box.text, "小明abcde");
    // The emoji takes four bytes in UTF-8 but must become one question mark, not four.
    EXPECT_EQ(storableName("A😀B"), "A?B");
    EXPECT_EQ(storableName("一二三四五六七八九"), "一二三四五六七");

    platform.settings[{"Youlong", "HighScore", "NO.1"}] = "2";
    game.Form_Load();
    start();
    eat();
    crash();
    // Writing the member directly skips the filtering in setText, so nine characters reach the
    // handler and the limit has to be applied again when the name is stored.
    game.nameBoxes.Text1.text = "小😀abcdefg";  // a window that did not keep to the length
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    EXPECT_EQ(stored(platform, "NO.1's Name"), "小?abcde");
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(小?abcde)");
}

// The example of a one-player record on a map with three obstacles, by abc, who started
// with length 8: only records 4, 8, 9 and 10 change, and to these bytes.
TEST_F(NameEntry, AMapRecordIsWrittenIntoTheMapByteForByte) {
    const auto map = app / "Maps" / "Park.8H";
    writeMapFile(map, 0, 5, {{1, 1}, {2, 1}, {3, 1}}, "qox");
    settings(80, 8, 0, 1, "Park.8H");
    game.Form_Load();
    const Bytes before = fileBytes(map);
    start();
    EXPECT_EQ(game.lbl[kLblBest].caption, "005");
    // Length 8 starts the score at 4, and eight meals raise it to 12, which beats the 5 above and
    // is the 0x0C expected below.
    eat(8);
    crash();
    type(game.nameBoxes.Text1, "abc");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);

    Bytes expected = before;
    // The file is a row of 128-byte records. The copy is widened to ten full records with zeros,
    // because a file may end before record 10 or partway through its slot.
    expected.resize(10 * 128, 0);
    // Record numbers start at 1, so record 4 begins at byte (4 - 1) * 128 = 384. Bytes not given
    // here keep what the map held before.
    auto put = [&](int record, Bytes bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) expected[static_cast<size_t>(record - 1) * 128 + i] = bytes[i];
    };
    put(4, {0x0C, 0, 0, 0});
    // A string is a two-byte length, low byte first, followed by its characters.
    put(8, {3, 0, 'a', 'b', 'c'});
    put(9, {1, 0});
    put(10, {8, 0, 0, 0});
    Bytes after = fileBytes(map);
    // The size is checked before the padding, since resize would fill in the zero bytes of a
    // record cut short, such as one holding just the 8. Record 10 starts at byte 1152, so its four
    // bytes need a file of at least 1156.
    ASSERT_GE(after.size(), 9 * 128 + 4u);
    after.resize(10 * 128, 0);
    EXPECT_EQ(after, expected);

    const MapData read = readMap(map);
    EXPECT_EQ(read.highScore, 12);
    EXPECT_EQ(read.holderName, "abc");
    EXPECT_EQ(read.hasReplay, 1);
    EXPECT_EQ(read.replayLength, 8);
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(abc)");
    EXPECT_TRUE(game.roundLive);
}

TEST_F(NameEntry, ATypedNameNeverBecomesAPath) {
    const auto map = app / "Maps" / "Park.8H";
    writeMapFile(map, 0, 2);
    settings(80, 5, 0, 1, "Park.8H");
    game.Form_Load();
    start();
    eat();
    crash();
    type(game.nameBoxes.Text1, "../../x");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    EXPECT_EQ(readMap(map).holderName, "../../x");
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(app))
        files.push_back(std::filesystem::relative(e.path(), app).string());
    // A directory iterator gives entries in no fixed order, so they are sorted to match the sorted
    // list below.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files,
              (std::vector<std::string>{"Maps", "Maps/Ggzj", "Maps/Park.8H", "Movies", "Movies/Park.fod",
                                        "Movies/Park.mov", "Movies/temp.fod", "Movies/temp.mov", "Youlong.ini"}));
}

// Tab and Shift+Tab give the keys to the pair's other field, a name typed or not; only
// Enter in player two's field gives the names.
TEST_F(NameEntry, TabMovesBetweenThePairsFieldsBothWaysAndGivesNoName) {
    endPairGameOnARecord();
    ASSERT_EQ(game.focus, Focus::Text3);
    // The pair's handlers take the game's focus and change it, so each move can be followed in
    // game.focus.
    game.nameBoxes.Text3_KeyPress(kKeyTab, game.focus);
    EXPECT_EQ(game.focus, Focus::Text4) << "on from an empty field, where Enter would not go";
    type(game.nameBoxes.Text4, "小红");
    game.nameBoxes.Text4_KeyPress(kKeyTab, game.focus);
    EXPECT_EQ(game.focus, Focus::Text3) << "back to player one";
    type(game.nameBoxes.Text3, "小明");
    game.nameBoxes.Text3_KeyPress(kKeyTab, game.focus);
    game.nameBoxes.Text4_KeyPress(kKeyTab, game.focus);
    EXPECT_EQ(game.focus, Focus::Text3);
    EXPECT_TRUE(game.nameBoxes.picShow[2].visible) << "both names typed, yet Tab stores nothing";
    EXPECT_EQ(game.nameBoxes.Text4.text, "小红");
    game.nameBoxes.Text3_KeyPress(kKeyEnter, game.focus);
    game.nameBoxes.Text4_KeyPress(kKeyEnter, game.focus);
    EXPECT_FALSE(game.nameBoxes.picShow[2].visible);
    EXPECT_EQ(game.lbl[kLblPairHolder1].caption, "(小明)");
}

TEST_F(NameEntry, AFreePlayPairRecordGoesToRecordNine) {
    endPairGameOnARecord();

    type(game.nameBoxes.Text3, "小明");
    game.nameBoxes.Text4_KeyPress(kKeyEnter, game.focus);  // player two's name is missing
    EXPECT_TRUE(game.nameBoxes.picShow[2].visible);
    game.nameBoxes.Text3_KeyPress(kKeyEnter, game.focus);
    EXPECT_EQ(game.focus, Focus::Text4);
    type(game.nameBoxes.Text4, "小红");
    // Player one's name is taken away after the focus has moved on, so Enter in the second field
    // must check both names and not rely on the first having been filled when it was left.
    game.nameBoxes.Text3.text.clear();
    game.nameBoxes.Text4_KeyPress(kKeyEnter, game.focus);  // and now player one's is
    EXPECT_TRUE(game.nameBoxes.picShow[2].visible);
    type(game.nameBoxes.Text3, "小明");
    game.nameBoxes.Text4_KeyPress(kKeyEnter, game.focus);

    // Each name is a two-byte length and its GBK bytes, two for each Chinese character, so both
    // lengths are 4. Three two-byte numbers follow, the players' scores 5 and 2 and the pair's
    // score 2, which makes 6 + 6 + 6 = 18 bytes.
    EXPECT_EQ(recordBytes(ini(), 9, 18),
              (Bytes{4, 0, 0xD0, 0xA1, 0xC3, 0xF7, 4, 0, 0xD0, 0xA1, 0xBA, 0xEC, 5, 0, 2, 0, 2, 0}));
    EXPECT_EQ(game.lbl[kLblPairBest].caption, "002");
    EXPECT_EQ(game.lbl[kLblPairHolderScore1].caption, "005");
    EXPECT_EQ(game.lbl[kLblPairHolderScore2].caption, "002");
    EXPECT_EQ(game.lbl[kLblPairHolder1].caption, "(小明)");
    EXPECT_EQ(game.lbl[kLblPairHolder2].caption, "(小红)");
    EXPECT_FALSE(game.nameBoxes.picShow[2].visible);
    EXPECT_TRUE(game.roundLive);
    EXPECT_EQ(game.snakes[1].body.ubound(), 4);
}

// Esc in a name box never holds the player there: it stores the record as Enter does,
// under the default holder name for every field left empty.
TEST_F(NameEntry, EscStoresTheRecordWithTheDefaultNameForEmptyFields) {
    game.Form_Load();
    start();
    eat();
    crash();
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible);
    game.nameBoxes.Text1_KeyPress(kKeyEsc);
    EXPECT_FALSE(game.nameBoxes.picShow[0].visible);
    EXPECT_TRUE(game.roundLive);
    EXPECT_EQ(stored(platform, "NO.1's Name"), "qox");

    // The first record stored was 3, so 5 plus one meal gives 6 and opens the box again.
    game.snakes[0].score = 5;
    eat();
    crash();
    type(game.nameBoxes.Text1, "小明");
    game.nameBoxes.Text1_KeyPress(kKeyEsc);  // a typed name is kept
    EXPECT_EQ(stored(platform, "NO.1's Name"), "小明");

    struct Case {
        const char* name1;
        const char* name2;
        int escIn;  // 3 or 4
        Bytes names;
    } cases[] = {
        {"", "", 3, {3, 0, 'q', 'o', 'x', 3, 0, 'q', 'o', 'x'}},
        {"ab", "", 3, {2, 0, 'a', 'b', 3, 0, 'q', 'o', 'x'}},
        {"", "cd", 4, {3, 0, 'q', 'o', 'x', 2, 0, 'c', 'd'}},
    };
    int16_t score = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escIn);
        settings(80, 5, 0, 0, "", 1);
        // Esc leaves the round still running from before, so that start begins a new game with the
        // two-player settings just written.
        game.Form_KeyDown(kKeyEsc);
        start();
        parkSnake2(2, 2);
        game.snakes[0].score = game.snakes[1].score = score;  // above the pair record the case before stored
        score = static_cast<int16_t>(score + 10);
        eat();
        crash();
        ASSERT_TRUE(game.nameBoxes.picShow[2].visible);
        type(game.nameBoxes.Text3, c.name1);
        type(game.nameBoxes.Text4, c.name2);
        if (c.escIn == 3) game.nameBoxes.Text3_KeyPress(kKeyEsc, game.focus);
        else game.nameBoxes.Text4_KeyPress(kKeyEsc, game.focus);
        EXPECT_FALSE(game.nameBoxes.picShow[2].visible);
        EXPECT_TRUE(game.roundLive);
        // Just the two names are compared, without the scores behind them, so the number of bytes
        // read differs: 10 for two defaults, 9 for ab and qox.
        EXPECT_EQ(recordBytes(ini(), 9, c.names.size()), c.names);
    }
}

TEST_F(NameEntry, AMapPairRecordGoesIntoTheMapWithoutAReplay) {
    const auto map = app / "Maps" / "Duo.8H";
    writeMapFile(map, 0, 0, {{0, 0}});
    settings(80, 5, 0, 1, "Duo.8H", 1);
    game.Form_Load();
    start();
    parkSnake2(2, 2);
    // Three meals take player one from 2 to 5 while player two stays at 2.
    eat(3);
    crash();
    type(game.nameBoxes.Text3, "a");
    type(game.nameBoxes.Text4, "b");
    game.nameBoxes.Text4_KeyPress(kKeyEnter, game.focus);
    const MapData read = readMap(map);
    EXPECT_EQ(read.pairRecord, (PairRecord{"a", "b", 5, 2, 2}));
    EXPECT_EQ(read.hasReplay, 0);
    EXPECT_FALSE(std::filesystem::exists(app / "Movies" / "Duo.mov"));
}

struct Insertion {
    std::array<int16_t, 5> levels;
    int level;
    std::array<int16_t, 5> expected;
    int at;
};

class HeroInsertion : public ::testing::TestWithParam<Insertion> {};

TEST_P(HeroInsertion, GoesAfterEqualLevelsAndDropsTheFifth) {
    const Insertion c = GetParam();
    HeroList list;
    list.levels = c.levels;
    for (int i = 0; i < 5; ++i) list.names[i] = std::string(1, 'n').append(std::to_string(i));
    insertHero(list, "new", c.level);
    EXPECT_EQ(list.levels, c.expected);
    EXPECT_EQ(list.names[c.at], "new");
}

// First row: the 7 passes the 9 and two equal 7s and lands at index 3, the 3 moves down to index 4
// and the 0 falls off. In the last row the equal 6 keeps index 3, so the new one takes the last
// place from the 5.
INSTANTIATE_TEST_SUITE_P(Table, HeroInsertion,
                         ::testing::Values(Insertion{{9, 7, 7, 3, 0}, 7, {9, 7, 7, 7, 3}, 3},
                                           Insertion{{12, 9, 8, 8, 2}, 23, {23, 12, 9, 8, 8}, 0},
                                           Insertion{{0, 0, 0, 0, 0}, 1, {1, 0, 0, 0, 0}, 0},
                                           Insertion{{9, 8, 7, 6, 5}, 6, {9, 8, 7, 6, 6}, 4}));

// A challenge has ten levels, so 10 is still a level reached and is shown as a number; 11 and the
// higher values that later winners get mean it was won.
TEST(HeroLevel, WinnersAreSnakeKings) {
    EXPECT_EQ(heroLevelText(23), "蛇王");
    EXPECT_EQ(heroLevelText(11), "蛇王");
    EXPECT_EQ(heroLevelText(10), "10");
    EXPECT_EQ(heroLevelText(3), "03");
}

class HeroEntry : public FlowTest {
protected:
    // Level and lives are set after Form_Load and before start, so the round begins on that level
    // with a single life and one crash ends the challenge on the hero entry.
    void loseLastLifeOn(int level, int two) {
        writeLevels();
        settings(80, 5, 0, 2, "", two);
        game.Form_Load();
        game.challenge.level = level;
        game.challenge.lives = 1;
        start();
        if (two) parkSnake2(2, 2);
        crash();
    }
};

TEST_F(HeroEntry, AOnePlayerEntryIsStoredAndTheChallengeStartsAgain) {
    loseLastLifeOn(3, 0);
    ASSERT_EQ(game.lblC[kCapSoloTitle].caption, "恭喜上榜!");
    type(game.nameBoxes.Text1, "abc");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    // Five names come first, 5 bytes for abc and 2 for the length of each empty one, 13 in all;
    // five two-byte levels follow, the first of them 3, which makes 23.
    EXPECT_EQ(recordBytes(ini(), 7, 23),
              (Bytes{3, 0, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(game.challenge.level, 1);
    EXPECT_EQ(game.challenge.lives, 1);
    EXPECT_TRUE(game.roundLive);
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(第01关,共10关)");
    EXPECT_EQ(platform.cursorCount, -1);
}

TEST_F(HeroEntry, APairEntryJoinsTheNames) {
    loseLastLifeOn(4, 1);
    type(game.nameBoxes.Text3, "甲");
    type(game.nameBoxes.Text4, "乙");
    game.nameBoxes.Text4_KeyPress(kKeyEnter, game.focus);
    GameSettings read;
    readAllSettings(ini(), read);
    EXPECT_EQ(read.heroList2.names[0], "甲 和 乙");
    EXPECT_EQ(read.heroList2.levels[0], 4);
    EXPECT_EQ(read.heroList1, HeroList{});
    EXPECT_EQ(game.challenge.level, 1);
}

TEST_F(HeroEntry, TheLastLevelsWinnerStacksAboveEarlierWinners) {
    writeLevels();
    settings(80, 5, 0, 2);
    HeroList earlier;
    earlier.names = {"k", "b", "c", "d", "e"};
    earlier.levels = {12, 9, 8, 8, 2};
    ASSERT_TRUE(writeHeroList(ini(), 1, earlier));
    game.Form_Load();
    game.challenge.level = 10;
    game.challenge.lives = 2;
    start();
    // One point short of the target, so the meal wins the last level and no crash is needed.
    game.snakes[0].score = static_cast<int16_t>(game.highScore - 1);
    eat();
    type(game.nameBoxes.Text1, "王");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    GameSettings read;
    readAllSettings(ini(), read);
    // The new winner gets 23, the earlier best of 12 plus 11, and so stands first; the other
    // entries move down and the 2 drops off.
    EXPECT_EQ(read.heroList1.levels, (std::array<int16_t, 5>{23, 12, 9, 8, 8}));
    EXPECT_EQ(read.heroList1.names[0], "王");
    EXPECT_EQ(heroLevelText(read.heroList1.levels[1]), "蛇王");
    EXPECT_EQ(game.challenge.level, 1);
}

// ---- writes that fail ----

// A store that refuses a change holding a new holder's name.
class HalfBrokenStore : public FolderPlatform {
public:
    // Refuses before anything is passed on, so the score sent along with a new name is not stored
    // either. A set with the old holder's name goes through.
    bool saveSettings(const std::string& app, const std::string& section, const SettingValues& values) override {
        for (const auto& [key, value] : values)
            if (key == "NO.1's Name" && value != "老王") return false;
        return FolderPlatform::saveSettings(app, section, values);
    }
};

TEST_F(NameEntry, AFreePlayRecordThatCannotBeStoredLeavesTheOldOneWhole) {
    HalfBrokenStore store;
    store.folder = app;
    store.settings[{"Youlong", "HighScore", "NO.1"}] = "2";
    store.settings[{"Youlong", "HighScore", "NO.1's Name"}] = "老王";
    Game g(store);
    g.Form_Load();
    g.lbl_Click(kLblStartLit);
    g.imgFood.left = g.snakes[0].body[0].left + static_cast<float>(g.grid.cellSize);
    g.imgFood.top = g.snakes[0].body[0].top;
    g.Form_KeyDown(kKeyRight);
    // The head is read again after the key press, so the obstacle lies right in front of where it
    // is now and the next timed step runs into it.
    g.playfield.Block[0].left = g.snakes[0].body[0].left + static_cast<float>(g.grid.cellSize);
    g.playfield.Block[0].top = g.snakes[0].body[0].top;
    g.clock.advanceTo(g.snakes[0].stepTimer.due());
    ASSERT_TRUE(g.nameBoxes.picShow[0].visible);
    g.nameBoxes.Text1.setText("小明");
    g.nameBoxes.Text1_KeyPress(kKeyEnter);

    ASSERT_EQ(store.messages.size(), 1u);
    EXPECT_NE(store.messages[0].text.find("无法保存最高分纪录"), std::string::npos);
    EXPECT_EQ(store.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(stored(store, "NO.1"), "2");
    EXPECT_EQ(stored(store, "NO.1's Name"), "老王");
    EXPECT_TRUE(g.roundLive);  // the game goes on
}

TEST_F(NameEntry, RecordsThatCannotBeWrittenSaySoAndTheGameGoesOn) {
    struct Case {
        int mode, two;
        const char* message;
    };
    for (const Case c : {Case{0, 1, "无法保存双雄纪录"}, Case{1, 0, "无法保存这张地图的纪录"},
                         Case{1, 1, "无法保存这张地图的双雄纪录"}}) {
        SCOPED_TRACE(c.message);
        // run holds the platform and the game, so it must outlive the references bound to them in
        // the next line.
        const auto run = freshCase();
        auto& [p, g] = *run;
        writeMapFile(app / "Maps" / "M.8H", 0, 0);
        settings(80, 5, 0, c.mode, "M.8H", c.two);
        g.Form_Load();
        g.lbl_Click(kLblStartLit);
        for (int i = 0; i <= g.snakes[1].body.ubound(); ++i) g.snakes[1].body[i].left = g.snakes[1].body[i].top = 0;
        // The files are made unwritable after the game has started, so loading works and the
        // failure falls on the record. Both are blocked because free play keeps its pair record in
        // one and custom maps keep theirs in the other.
        makeFull(ini());
        makeFull(app / "Maps" / "M.8H");
        mealsThenCrash(g, 3);
        g.nameBoxes.Text1.setText("a");
        g.nameBoxes.Text3.setText("a");
        g.nameBoxes.Text4.setText("b");
        if (c.two) g.nameBoxes.Text4_KeyPress(kKeyEnter, g.focus);
        else g.nameBoxes.Text1_KeyPress(kKeyEnter);
        ASSERT_FALSE(p.messages.empty());
        EXPECT_NE(p.messages.back().text.find(c.message), std::string::npos);
        EXPECT_TRUE(g.roundLive);
        EXPECT_FALSE(g.nameBoxes.picShow[0].visible || g.nameBoxes.picShow[2].visible);
    }
}

TEST_F(HeroEntry, AHeroListThatCannotBeWrittenSaysSoAndTheChallengeGoesOn) {
    loseLastLifeOn(3, 0);
    makeFull(ini());
    type(game.nameBoxes.Text1, "abc");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    ASSERT_GE(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("无法保存英雄榜"), std::string::npos);
    EXPECT_TRUE(game.inGame);
    EXPECT_TRUE(game.roundLive);
    EXPECT_EQ(platform.cursorCount, -1);
}

}  // namespace
}  // namespace youlong

namespace youlong {
namespace {

// With no map selected a custom-map game plays an empty field; a record there has
// nowhere to go, and the player is told so instead of a write being tried on the folder.
TEST_F(NameEntry, ACustomMapGameWithNoMapSelectedPlaysAnEmptyFieldAndSaysWhereRecordsCannotGo) {
    settings(80, 5, 0, 1, "");
    game.Form_Load();
    start();
    EXPECT_EQ(game.snakes[0].body[0].left, 0);
    EXPECT_EQ(game.snakes[0].body[0].top, 0);
    // Element 0 stays in the array but hidden, so an ubound of 0 with an invisible block means no
    // obstacles.
    EXPECT_EQ(game.playfield.Block.ubound(), 0);
    EXPECT_FALSE(game.playfield.Block[0].visible);
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(qox)");
    eat();
    crash();
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible);
    EXPECT_TRUE(platform.messages.empty());
    type(game.nameBoxes.Text1, "abc");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("没有选定地图"), std::string::npos);
    EXPECT_TRUE(game.roundLive);
    // A default-constructed iterator marks the end, so this counts the folder's direct entries; a
    // stray map file would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app / "Maps"), {}), 1);  // just Ggzj
}

}  // namespace
}  // namespace youlong
