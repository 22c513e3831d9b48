// The settings panel through its handlers: what it shows for the stored settings, the
// type tree, the bars, the hero list, the records, the map choice and what OK stores.
#include <gtest/gtest.h>

#include "game/records/settings_file.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

constexpr Colour kBlack = 0;

// The game is loaded before each test, but the panel stays closed. Tests that need their own
// settings, maps or records put them in place first and then call open, which reads them again, so
// the order of the two matters.
class SettingsPanel : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        game.Form_Load();
    }
    void open() { game.lbl_Click(kLblSettingsLit); }
    const std::string& caption(PanelCaption c) const { return game.lblC[c].caption; }
    const PanelLabel& label(PanelCaption c) const { return game.lblC[c]; }

    // Maps in Maps/ and in the list, named in the list's order.
    void maps(const std::vector<std::string>& names) {
        for (const std::string& name : names) writeMapFile(app / "Maps" / name, 0, 7);
        // The list is filled by hand, so its order is the order given and not that of the folder;
        // writeMapFile gives each map a record of 7.
        game.mapBrowser.File1.items = names;
    }

    // Returns the numbers of the highlighted lines in rising order and checks the style of all
    // seven on the way: pink lines are 2 wide, the others black and 1 wide. It can use EXPECT but
    // not ASSERT, which needs a function that returns nothing.
    std::vector<int> pinkLines() const {
        std::vector<int> pink;
        for (int i = 0; i < 7; ++i) {
            const Line& l = game.settingsPanel.Line1[static_cast<size_t>(i)];
            if (l.colour == kPink) {
                EXPECT_EQ(l.width, 2) << "Line1(" << i << ")";
                pink.push_back(i);
            } else {
                EXPECT_EQ(l.colour, kBlack) << "Line1(" << i << ")";
                EXPECT_EQ(l.width, 1) << "Line1(" << i << ")";
            }
        }
        return pink;
    }
};

TEST_F(SettingsPanel, TheFirstRunShowsTheDefaultsAndFreePlayWithNoHolder) {
    ASSERT_FALSE(std::filesystem::exists(ini()));
    open();
    EXPECT_TRUE(game.settingsPanel.Picture1.visible);
    EXPECT_EQ(game.focus, Focus::Picture1);
    // Opening creates the settings file but leaves it empty, so what the panel shows next are
    // defaults and not stored values.
    EXPECT_TRUE(std::filesystem::exists(ini()));
    EXPECT_EQ(std::filesystem::file_size(ini()), 0u) << "opening the panel writes nothing";
    EXPECT_EQ(caption(kCapSpeed), "速度(080):");
    EXPECT_EQ(caption(kCapLength), "长度(05):");
    // The initial score is half the length, rounded down: 5 gives 2.
    EXPECT_EQ(caption(kCapStartScore), "初始分数:002");
    EXPECT_EQ(game.settingsPanel.hscSpeed.value, 80);
    EXPECT_EQ(game.settingsPanel.hscLen.value, 5);
    EXPECT_TRUE(game.settingsPanel.optLen[0].value);
    EXPECT_TRUE(label(kCapSquare).font.bold);
    EXPECT_FALSE(label(kCapRound).font.bold);
    EXPECT_TRUE(game.settingsPanel.optM[0].value);
    EXPECT_TRUE(label(kCapFreePlay).font.bold);
    EXPECT_EQ(game.settingsPanel.Check1.value, 0);
    // picCont holds one page for each game type: 4 for free play, 3 for custom maps and 5 for the
    // challenge.
    EXPECT_TRUE(game.settingsPanel.picCont[4].visible);
    EXPECT_FALSE(game.settingsPanel.picCont[3].visible);
    EXPECT_FALSE(game.settingsPanel.picCont[5].visible);
    EXPECT_EQ(caption(kCapFreePlayBest), "最高分:000");
    EXPECT_EQ(caption(kCapFreePlayHolder), "保持者:") << "a single player's empty holder shows no qox";
    EXPECT_FALSE(game.settingsPanel.cmdMovie.visible);
    EXPECT_TRUE(pinkLines().empty());
    // The guide ends saying where this game keeps the player's maps and how to share
    // one, not with an address to write to.
    const std::string& guide = game.settingsPanel.txt[1].text;
    EXPECT_NE(guide.find("你的地图存放在 " + (app / "Maps").string() + "，把其中的 .8H 文件复制给朋友"),
              std::string::npos)
        << guide;
    EXPECT_EQ(guide.find('@'), std::string::npos);
}

TEST_F(SettingsPanel, TheThreePagesShareThePlaceOfTheCustomMapsPage) {
    // The pages lie on top of each other, so a page left visible by mistake could cover the one
    // chosen.
    for (int page : {4, 5}) {
        EXPECT_EQ(game.settingsPanel.picCont[static_cast<size_t>(page)].left, game.settingsPanel.picCont[3].left);
        EXPECT_EQ(game.settingsPanel.picCont[static_cast<size_t>(page)].top, game.settingsPanel.picCont[3].top);
    }
}

TEST_F(SettingsPanel, TheTreeShowsThePathOfTheTypeOnlyInTwoPlayerMode) {
    struct Case {
        int type;
        std::vector<int> path;
    };
    // Each path begins with the line numbered like its type and shares 3 and 6 with the others;
    // free play adds 4 and 5, custom maps adds 5 alone.
    const Case cases[] = {{0, {0, 3, 4, 5, 6}}, {1, {1, 3, 5, 6}}, {2, {2, 3, 6}}};
    open();
    game.settingsPanel.lblC_Click(kCapTwoPlayer);  // the caption ticks the box
    ASSERT_EQ(game.settingsPanel.Check1.value, 1);
    EXPECT_TRUE(game.settings.twoPlayer);
    EXPECT_TRUE(label(kCapTwoPlayer).font.bold);
    EXPECT_EQ(label(kCapTwoPlayer).foreColour, kPink);
    for (const Case& c : cases) {
        // kTypeCaptions is indexed by the type's number, so one index links the caption clicked to
        // the game type expected in the settings.
        const PanelCaption chosen = kTypeCaptions[static_cast<size_t>(c.type)];
        game.settingsPanel.lblC_Click(chosen);
        EXPECT_EQ(game.settings.gameMode, static_cast<GameType>(c.type)) << "the options are in the order of the types";
        EXPECT_EQ(pinkLines(), c.path) << "type " << c.type;
        // The three types are clicked in turn on the same open panel, so the captions not chosen
        // must also lose the style the last click gave them.
        for (PanelCaption i : kTypeCaptions) {
            EXPECT_EQ(label(i).font.bold, i == chosen) << "type " << c.type << " caption " << i;
            EXPECT_EQ(label(i).foreColour, i == chosen ? kPink : kBlack) << "type " << c.type << " caption " << i;
        }
        EXPECT_EQ(game.settingsPanel.picCont[4].visible, c.type == 0);
        EXPECT_EQ(game.settingsPanel.picCont[3].visible, c.type == 1);
        EXPECT_EQ(game.settingsPanel.picCont[5].visible, c.type == 2);
    }
    game.settingsPanel.lblC_Click(kCapTwoPlayer);  // and clears it
    EXPECT_EQ(game.settingsPanel.Check1.value, 0);
    EXPECT_FALSE(game.settings.twoPlayer);
    EXPECT_TRUE(pinkLines().empty());
    for (PanelCaption i : kTypeCaptions) EXPECT_EQ(label(i).foreColour, kBlack);
    EXPECT_EQ(label(kCapTwoPlayer).foreColour, kBlack);
    EXPECT_FALSE(label(kCapTwoPlayer).font.bold);
    EXPECT_TRUE(label(kCapChallenge).font.bold) << "the chosen type stays bold";
}

TEST_F(SettingsPanel, TheBarsSetTheirCaptionsTheSettingsAndTheInitialScore) {
    struct Case {
        int length;
        const char* lengthCaption;
        const char* score;
    };
    // Odd lengths show the rounding: 13 gives 6 and 7 gives 3, while 50 gives exactly 25. The last
    // value also checks the leading zero in a length below 10.
    const Case cases[] = {
        {13, "长度(13):", "初始分数:006"}, {50, "长度(50):", "初始分数:025"}, {7, "长度(07):", "初始分数:003"}};
    open();
    for (const Case& c : cases) {
        // setValue returns whether the bar's value changed, and the handler that updates caption
        // and setting is called separately, here Scroll for a bar still being dragged and further
        // down Change for one let go.
        ASSERT_TRUE(game.settingsPanel.hscLen.setValue(c.length));
        game.settingsPanel.hscLen_Scroll();
        EXPECT_EQ(caption(kCapLength), c.lengthCaption);
        EXPECT_EQ(caption(kCapStartScore), c.score);
        EXPECT_EQ(game.settings.initLength, c.length);
    }
    ASSERT_TRUE(game.settingsPanel.hscSpeed.setValue(100));
    game.settingsPanel.hscSpeed_Change();
    EXPECT_EQ(caption(kCapSpeed), "速度(100):");
    EXPECT_EQ(game.settings.speedSetting, 100);
    EXPECT_FALSE(game.settingsPanel.hscSpeed.setValue(1000)) << "the bar stops at its end, already reached";
    EXPECT_EQ(game.settingsPanel.hscSpeed.value, 100);
}

TEST_F(SettingsPanel, ADamagedFileOpensWithWhatTheControlsCanShow) {
    // Each number is out of range: speed 1000 is cut to 100, length 3 is raised to 5, shape 7 is
    // taken as option 1, and type 9 and player setting 5 fall back to free play and one player.
    settings(1000, 3, 7, 9, "", 5);
    open();
    EXPECT_EQ(game.settingsPanel.hscSpeed.value, 100);
    EXPECT_EQ(caption(kCapSpeed), "速度(100):");
    EXPECT_EQ(game.settingsPanel.hscLen.value, 5);
    EXPECT_EQ(caption(kCapLength), "长度(05):");
    EXPECT_TRUE(game.settingsPanel.optLen[1].value);
    EXPECT_TRUE(game.settingsPanel.optM[0].value) << "a game type no option stands for shows as free play";
    EXPECT_EQ(game.settings.gameMode, GameType::FreePlay);
    EXPECT_EQ(game.settingsPanel.Check1.value, 0);
    game.settingsPanel.cmdOK_Click();
    // OK writes the corrected values back, so the file is repaired by it: speed and length as four
    // bytes, type and two-player flag as two, low byte first.
    EXPECT_EQ(recordBytes(ini(), 1, 4), (std::vector<unsigned char>{100, 0, 0, 0}));
    EXPECT_EQ(recordBytes(ini(), 2, 4), (std::vector<unsigned char>{5, 0, 0, 0}));
    EXPECT_EQ(recordBytes(ini(), 4, 2), (std::vector<unsigned char>{0, 0}));
    EXPECT_EQ(recordBytes(ini(), 8, 2), (std::vector<unsigned char>{0, 0}));
}

TEST_F(SettingsPanel, TheHeroListShowsLevelsTheSnakeKingAndThePairListInTwoPlayerMode) {
    // The levels cover both sides of the border: 12 and 11 show as 蛇王, 10 is still a number, 3
    // gets a leading zero and an unused place shows 00.
    game.settings.heroList1 = {{"甲", "乙", "丙", "", ""}, {12, 11, 10, 3, 0}};
    game.settings.heroList2 = {{"a 和 b", "", "", "", ""}, {4, 0, 0, 0, 0}};
    ASSERT_TRUE(writeHeroList(ini(), 1, game.settings.heroList1));
    ASSERT_TRUE(writeHeroList(ini(), 2, game.settings.heroList2));
    open();
    const char* levels[5] = {"蛇王", "蛇王", "10", "03", "00"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(game.settingsPanel.lblGK[i].caption, levels[i]) << i;
        EXPECT_EQ(game.settingsPanel.lblName[i].caption, game.settings.heroList1.names[i]) << i;
    }
    EXPECT_EQ(caption(kCapHeroHeading), "过关斩将英雄榜");
    game.settingsPanel.lblC_Click(kCapTwoPlayer);
    EXPECT_EQ(caption(kCapHeroHeading), "过关斩将英雄榜(双雄)");
    EXPECT_EQ(game.settingsPanel.lblGK[0].caption, "04");
    EXPECT_EQ(game.settingsPanel.lblName[0].caption, "a 和 b");
    EXPECT_EQ(game.settingsPanel.lblName[1].caption, "");
}

TEST_F(SettingsPanel, TheFreePlayRecordFollowsThePlayerCount) {
    platform.settings[{"Youlong", "HighScore", "NO.1"}] = "37";
    platform.settings[{"Youlong", "HighScore", "NO.1's Name"}] = "小明";
    // One player's record comes from the platform's store and the pair's from the settings file,
    // so the two can differ: 37 against 9. name2 stays empty and is shown under the default name.
    PairRecord pair;
    pair.name1 = "甲";
    pair.pairScore = 9;
    ASSERT_TRUE(writePairRecord(ini(), pair));
    open();
    EXPECT_EQ(caption(kCapFreePlayBest), "最高分:037");
    EXPECT_EQ(caption(kCapFreePlayHolder), "保持者:小明");
    game.settingsPanel.lblC_Click(kCapTwoPlayer);
    EXPECT_EQ(caption(kCapFreePlayBest), "最高分:009");
    EXPECT_EQ(caption(kCapFreePlayHolder), "保持者:甲 和 qox") << "an empty pair name shows as qox";
    game.settingsPanel.lblC_Click(kCapTwoPlayer);
    EXPECT_EQ(caption(kCapFreePlayHolder), "保持者:小明");
}

// Names read from the files and the store are shown as far as a name box could have typed
// them, without characters that print nothing: a damaged file must not fill the panel.
TEST_F(SettingsPanel, NamesFromDamagedFilesShowAsANameBoxCouldHaveTypedThem) {
    // Seven characters is the limit of a name box, so 300 letters shrink to 7 and the 50 in the
    // first hero name do too; the line feed and the delete character are dropped.
    platform.settings[{"Youlong", "HighScore", "NO.1's Name"}] = std::string(300, 'n');
    game.settings.heroList1 = {{std::string(50, 'a') + "\n", "b\x7f", "", "", ""}, {3, 2, 0, 0, 0}};
    // A joined name is cut on each side of the separator and not as a whole: the first half is
    // already seven long and stays, the 20 letters after it shrink to 7. A single limit of seven
    // would lose the second player.
    game.settings.heroList2 = {{std::string(7, 'x') + " 和 " + std::string(20, 'y'), "", "", "", ""}, {3, 0, 0, 0, 0}};
    ASSERT_TRUE(writeHeroList(ini(), 1, game.settings.heroList1));
    ASSERT_TRUE(writeHeroList(ini(), 2, game.settings.heroList2));
    PairRecord pair;
    pair.name1 = std::string(30, 'p');
    ASSERT_TRUE(writePairRecord(ini(), pair));
    open();
    EXPECT_EQ(caption(kCapFreePlayHolder), "保持者:nnnnnnn");
    EXPECT_EQ(game.settingsPanel.lblName[0].caption, "aaaaaaa");
    EXPECT_EQ(game.settingsPanel.lblName[1].caption, "b");
    game.settingsPanel.lblC_Click(kCapTwoPlayer);
    EXPECT_EQ(caption(kCapFreePlayHolder), "保持者:ppppppp 和 qox");
    EXPECT_EQ(game.settingsPanel.lblName[0].caption, "xxxxxxx 和 yyyyyyy");
}

TEST_F(SettingsPanel, ChoosingATypeOrTwoPlayersHidesTheReplayButtonAndClearingTheBoxShowsItAgain) {
    ASSERT_TRUE(writeMap(app / "Maps" / "a.8H", MapData{}));
    ASSERT_TRUE(writeSoloRecord(app / "Maps" / "a.8H", 0, 20, "abc"));  // keeps a replay
    game.mapBrowser.File1.items = {"a.8H"};
    open();
    game.settingsPanel.lblC_Click(kCapCustomMaps);
    ASSERT_EQ(game.mapBrowser.File1.listIndex, 0);
    EXPECT_FALSE(game.settingsPanel.cmdMovie.visible) << "choosing the type hides it, after the map was selected";
    game.settingsPanel.lblC_Click(kCapTwoPlayer);
    EXPECT_FALSE(game.settingsPanel.cmdMovie.visible) << "two players have no replay";
    game.settingsPanel.lblC_Click(kCapTwoPlayer);
    EXPECT_TRUE(game.settingsPanel.cmdMovie.visible) << "clearing the box shows the selected map's record again";
    game.settingsPanel.lblC_Click(kCapFreePlay);
    EXPECT_FALSE(game.settingsPanel.cmdMovie.visible);
    game.settingsPanel.lblC_Click(kCapCustomMaps);
    // Coming back to custom maps hides the button again, though the same map with its replay is
    // still selected; clearing the two-player box was what showed it.
    EXPECT_FALSE(game.settingsPanel.cmdMovie.visible);
}

TEST_F(SettingsPanel, ThePointerMakesOneButtonBoldAtATime) {
    open();
    game.settingsPanel.cmdOK_MouseMove();
    EXPECT_TRUE(game.settingsPanel.cmdOK.bold);
    game.settingsPanel.cmdCancel_MouseMove();
    EXPECT_FALSE(game.settingsPanel.cmdOK.bold);
    EXPECT_TRUE(game.settingsPanel.cmdCancel.bold);
    game.settingsPanel.cmdMovie_MouseMove();
    EXPECT_FALSE(game.settingsPanel.cmdCancel.bold);
    EXPECT_TRUE(game.settingsPanel.cmdMovie.bold);
    // Moving onto the panel itself clears the bold, otherwise the last button passed would stay
    // marked after the pointer had left it.
    game.settingsPanel.Picture1_MouseMove();
    EXPECT_FALSE(game.settingsPanel.cmdOK.bold || game.settingsPanel.cmdCancel.bold ||
                 game.settingsPanel.cmdMovie.bold);
}

TEST_F(SettingsPanel, OkStoresTheChoicesByteForByteAndStartsThatGame) {
    maps({"a.8H", "b.8H", "c.8H"});
    open();
    ASSERT_TRUE(game.settingsPanel.hscSpeed.setValue(90));
    game.settingsPanel.hscSpeed_Change();
    ASSERT_TRUE(game.settingsPanel.hscLen.setValue(12));
    game.settingsPanel.hscLen_Change();
    game.settingsPanel.chooseOptLen(1);
    EXPECT_TRUE(label(kCapRound).font.bold);
    EXPECT_FALSE(label(kCapSquare).font.bold);
    game.settingsPanel.chooseOptM(1);
    EXPECT_EQ(game.mapBrowser.File1.listIndex, 0) << "the custom maps page selects the first map";
    // File1_Click is what takes over the map at the index just set, so the two lines belong
    // together.
    game.mapBrowser.File1.listIndex = 2;
    game.mapBrowser.File1_Click();
    game.settingsPanel.setCheck1(1);
    game.settingsPanel.cmdOK_Click();
    EXPECT_FALSE(game.settingsPanel.Picture1.visible);
    EXPECT_EQ(game.focus, Focus::Window);
    EXPECT_TRUE(game.inGame);
    // 0x5A is 90 and 0x0C is 12. The map is stored twice, as its index 2 in record 5 and by name
    // in record 6, where the two-byte length 4 comes before c.8H.
    EXPECT_EQ(recordBytes(ini(), 1, 4), (std::vector<unsigned char>{0x5A, 0, 0, 0}));
    EXPECT_EQ(recordBytes(ini(), 2, 4), (std::vector<unsigned char>{0x0C, 0, 0, 0}));
    EXPECT_EQ(recordBytes(ini(), 3, 2), (std::vector<unsigned char>{1, 0}));
    EXPECT_EQ(recordBytes(ini(), 4, 2), (std::vector<unsigned char>{1, 0}));
    EXPECT_EQ(recordBytes(ini(), 5, 2), (std::vector<unsigned char>{2, 0}));
    EXPECT_EQ(recordBytes(ini(), 6, 6), (std::vector<unsigned char>{4, 0, 'c', '.', '8', 'H'}));
    EXPECT_EQ(recordBytes(ini(), 8, 2), (std::vector<unsigned char>{1, 0}));
    // A higher speed means a shorter step: 90 gives an interval of 70, where the default 80 gives
    // 80.
    EXPECT_EQ(game.snakes[0].stepTimer.interval(), 70);
}

TEST_F(SettingsPanel, ReopeningShowsTheStoredMapAndAGoneMapLeavesAMapSelectedThatOkStarts) {
    maps({"a.8H", "b.8H", "c.8H"});
    settings(80, 5, 0, 1, "b.8H");  // stored with index 0: the name decides
    open();
    EXPECT_TRUE(game.settingsPanel.picCont[3].visible);
    EXPECT_EQ(game.mapBrowser.File1.listIndex, 1);
    game.settingsPanel.cmdCancel_Click();

    settings(80, 5, 0, 1, "gone.8H");
    open();
    // With no map of the stored name in the list, the selection falls back to index 0, and OK must
    // then take a.8H into the settings in place of the missing name.
    EXPECT_EQ(game.mapBrowser.File1.listIndex, 0);
    EXPECT_EQ(caption(kCapMapBest), "最高分:007") << "the selected map's record shows";
    game.settingsPanel.cmdOK_Click();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(game.inGame);
    EXPECT_EQ(game.settings.mapFile, "a.8H");
}

TEST_F(SettingsPanel, OkWithCustomMapsAndNoMapSaysSoAndStartsAndWritesNothing) {
    // The pass without maps has to come first, because the map file written in the other pass
    // stays in the folder.
    for (bool anyMaps : {false, true}) {
        SCOPED_TRACE(anyMaps ? "maps in the folder" : "no maps");
        std::filesystem::remove(ini());
        if (anyMaps) maps({"a.8H"});
        open();
        game.settingsPanel.chooseOptM(1);
        // Choosing the type selects the first map if there is one, so the selection is cleared
        // afterwards to reach the message about picking one.
        game.mapBrowser.File1.listIndex = -1;
        platform.messages.clear();
        game.settingsPanel.cmdOK_Click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].text.find(anyMaps ? "选一张地图" : "还没有地图"), std::string::npos)
            << platform.messages[0].text;
        EXPECT_TRUE(game.settingsPanel.Picture1.visible);
        EXPECT_EQ(game.focus, Focus::Picture1);
        EXPECT_FALSE(game.inGame);
        // Removing the file at the top and opening the panel leaves an empty one, so a size of 0
        // shows that OK wrote nothing.
        EXPECT_EQ(std::filesystem::file_size(ini()), 0u);
        game.settingsPanel.cmdCancel_Click();
    }
}

TEST_F(SettingsPanel, EnterPressesOkEscPressesCancelAndNeitherQuits) {
    open();
    ASSERT_TRUE(game.settingsPanel.hscSpeed.setValue(30));
    game.settingsPanel.hscSpeed_Change();
    game.settingsPanel.Picture1_KeyDown(kKeyEsc);
    EXPECT_FALSE(game.settingsPanel.Picture1.visible);
    EXPECT_FALSE(platform.ended);
    EXPECT_EQ(std::filesystem::file_size(ini()), 0u) << "Cancel stores nothing";
    open();
    EXPECT_EQ(caption(kCapSpeed), "速度(080):") << "reopening shows the stored speed, not the cancelled one";
    // A key other than Enter and Esc leaves the panel open.
    game.settingsPanel.Picture1_KeyDown(kKeyLeft);
    EXPECT_TRUE(game.settingsPanel.Picture1.visible);
    game.settingsPanel.Picture1_KeyDown(kKeyEnter);
    EXPECT_FALSE(game.settingsPanel.Picture1.visible);
    EXPECT_TRUE(game.inGame);
    // The interval of 80 belongs to the stored speed; the cancelled 30 must not reach the game
    // either.
    EXPECT_EQ(game.snakes[0].stepTimer.interval(), 80);
}

}  // namespace
}  // namespace youlong
