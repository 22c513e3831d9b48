// The map browser: File1 from Maps/, the preview grid, the record labels and the replay button.
#include <fstream>

#include "tests/unit/maps/maps_fixture.h"

namespace youlong {
namespace {

using MapBrowser = MapsTest;

struct ScreenCase {
    int screenW, screenH;
    double width, height;
    int columns, rows;
};

class PreviewGridOnScreens : public MapsTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PreviewGridOnScreens, IsThePlayfieldAtHalfATwipPerMapUnit) {
    const ScreenCase c = GetParam();
    platform.screenW = c.screenW;
    platform.screenH = c.screenH;
    game.Form_Load();
    const MapPreview& p = game.mapBrowser.preview;
    EXPECT_EQ(p.box.width, c.width);
    EXPECT_EQ(p.box.height, c.height);
    EXPECT_EQ(p.previewCell, 150);
    EXPECT_EQ(p.columns, c.columns);
    EXPECT_EQ(p.rows, c.rows);
    ASSERT_EQ(p.Label3.size(), static_cast<size_t>(c.columns * c.rows));
    // Row order: cell i in column i mod columns, row i div columns.
    for (size_t i = 0; i < p.Label3.size(); ++i) {
        const auto col = static_cast<float>(static_cast<int>(i) % c.columns);
        const auto row = static_cast<float>(static_cast<int>(i) / c.columns);
        ASSERT_EQ(p.Label3[i].left, 150 * col) << i;
        ASSERT_EQ(p.Label3[i].top, 150 * row) << i;
        ASSERT_EQ(p.Label3[i].width, 150) << i;
    }
    EXPECT_FALSE(p.shown);  // the system window colour until a map is shown
}

INSTANTIATE_TEST_SUITE_P(Screens, PreviewGridOnScreens,
                         ::testing::Values(ScreenCase{15360, 11520, 3600, 2700, 24, 18},  // 1024 x 768
                                           ScreenCase{19200, 12000, 3600, 2250, 24, 15},  // 1280 x 800
                                           ScreenCase{28800, 16200, 3600, 2025, 24,
                                                      14},  // 1920 x 1080: 13.5 rows to even
                                           ScreenCase{20490, 11520, 3600, 2025, 24, 14}),  // 1366 x 768
                         [](const ::testing::TestParamInfo<ScreenCase>& screen) {
                             return std::to_string(screen.param.screenW / 15) + "x" +
                                    std::to_string(screen.param.screenH / 15);
                         });

TEST_F(MapBrowser, StartUpListsTheMapsWithNoneSelected) {
    saveMap("b.8H");
    saveMap("a.8H");
    game.Form_Load();
    EXPECT_EQ(game.mapBrowser.File1.items, (std::vector<std::string>{"a.8H", "b.8H"}));
    EXPECT_EQ(game.mapBrowser.File1.listIndex, -1);
    EXPECT_EQ(game.mapBrowser.File2.items, game.mapBrowser.File1.items);
    EXPECT_FALSE(game.mapBrowser.File2.visible);
}

struct PointCase {
    MapPoint point;
    int cell;  // -1: meets no cell
};

TEST_F(MapBrowser, LightsTheCellAPointFallsOnAndNoneForPointsOffTheGrid) {
    const PointCase cases[] = {
        {{900, 600}, 2 * 24 + 3},  // column 3, row 2
        {{0, 0}, 0},
        {{6900, 5100}, 17 * 24 + 23},  // the last cell of a 4:3 preview
        {{299, 600}, -1},              // not a multiple of 300
        {{900, 601}, -1},
        {{0, 5400}, -1},  // row 18: below the preview's last row
        {{7200, 0}, -1},  // column 24
        {{-300, 0}, -1},
        {{INT32_MAX, INT32_MIN}, -1},
    };
    game.Form_Load();
    for (const PointCase& c : cases) {
        EXPECT_EQ(game.mapBrowser.preview.cellAt(c.point), c.cell) << c.point.x << "," << c.point.y;
    }

    // Through the list: the start cell green, obstacles orange in file order, an
    // obstacle on the start cell painting over it, off-grid points nowhere.
    saveMap("m.8H", "qox", {900, 600}, {{900, 600}, {300, 0}, {299, 600}, {0, 5400}});
    game.mapBrowser.refreshMapList();
    select("m.8H");
    EXPECT_TRUE(game.mapBrowser.preview.shown);
    EXPECT_EQ(cellsIn(kPreviewStart), std::vector<int>{});
    EXPECT_EQ(cellsIn(kObstacle), (std::vector<int>{1, 51}));
    EXPECT_EQ(cellsIn(kPreviewFree).size(), 432u - 2);
}

TEST_F(MapBrowser, AMapWithoutObstaclesShowsOneGreenCellAndTheNextMapStartsWhite) {
    saveMap("a.8H", "qox", {300, 300}, {{600, 0}, {900, 0}});
    saveMap("b.8H", "qox", {900, 600});
    game.Form_Load();
    select("a.8H");
    select("b.8H");
    EXPECT_EQ(cellsIn(kPreviewStart), std::vector<int>{51});
    EXPECT_EQ(cellsIn(kObstacle), std::vector<int>{});

    // A selection cleared to none leaves the preview and the labels as they were.
    game.lblC[kCapMapHolder].caption = "保持者:kept";
    game.mapBrowser.File1.listIndex = -1;
    game.mapBrowser.File1_Click();
    EXPECT_EQ(cellsIn(kPreviewStart), std::vector<int>{51});
    EXPECT_EQ(game.lblC[kCapMapHolder].caption, "保持者:kept");
}

TEST_F(MapBrowser, RecordLabelsFollowThePlayerCount) {
    MapData m;
    m.highScore = 12;
    m.holderName = "abc";
    m.blockCount = 0;
    ASSERT_TRUE(writeMap(maps() / "r.8H", m));
    ASSERT_TRUE(writeMapPairRecord(maps() / "r.8H", 0, PairRecord{"abc", "", 9, 7, 7}));
    saveMap("fresh.8H", "");  // a holder never stored: shown as qox
    // A damaged file can hold any text: shown as far as the name boxes could have typed it.
    MapData damaged;
    damaged.holderName = "\x01" + std::string(40, 'h');
    ASSERT_TRUE(writeMap(maps() / "x.8H", damaged));
    ASSERT_TRUE(writeMapPairRecord(maps() / "x.8H", 0, PairRecord{std::string(30, 'p'), "q\tq", 1, 1, 1}));
    game.Form_Load();

    struct Case {
        const char* file;
        int16_t twoPlayer;
        const char* score;
        const char* holder;
    } cases[] = {
        {"r.8H", 0, "最高分:012", "保持者:abc"},      {"r.8H", 1, "最高分:007", "保持者:abc 和 qox"},
        {"fresh.8H", 0, "最高分:000", "保持者:qox"},  {"fresh.8H", 1, "最高分:000", "保持者:qox 和 qox"},
        {"x.8H", 0, "最高分:000", "保持者:hhhhhhhh"}, {"x.8H", 1, "最高分:001", "保持者:ppppppp 和 qq"},
    };
    for (const Case& c : cases) {
        game.settings.twoPlayer = c.twoPlayer;
        select(c.file);
        EXPECT_EQ(game.lblC[kCapMapBest].caption, c.score) << c.file << " " << c.twoPlayer;
        EXPECT_EQ(game.lblC[kCapMapHolder].caption, c.holder) << c.file << " " << c.twoPlayer;
    }
    // What was read stays in the game's state, the empty names made qox.
    select("r.8H");
    EXPECT_EQ(game.settings.pairRecord, (PairRecord{"abc", "qox", 9, 7, 7}));
}

TEST_F(MapBrowser, TheReplayButtonShowsOnlyForAKeptReplayInOnePlayerCustomMaps) {
    saveMap("kept.8H", "abc", {}, {{300, 0}});
    ASSERT_TRUE(writeSoloRecord(maps() / "kept.8H", 1, 20, "abc"));  // stores the replay flag 1
    saveMap("none.8H");
    game.Form_Load();

    struct Case {
        const char* file;
        GameType gameMode;
        bool twoPlayer;
        bool visible;
    } cases[] = {
        {"kept.8H", GameType::CustomMap, false, true},  {"kept.8H", GameType::CustomMap, true, false},
        {"kept.8H", GameType::FreePlay, false, false},  {"kept.8H", GameType::Challenge, false, false},
        {"none.8H", GameType::CustomMap, false, false},
    };
    for (const Case& c : cases) {
        game.settings.gameMode = c.gameMode;
        game.settings.twoPlayer = c.twoPlayer;
        game.settingsPanel.cmdMovie.visible = game.settingsPanel.cmdExport.visible = !c.visible;
        select(c.file);
        EXPECT_EQ(game.settingsPanel.cmdMovie.visible, c.visible)
            << c.file << " mode " << static_cast<int>(c.gameMode) << " two " << c.twoPlayer;
        EXPECT_EQ(game.settingsPanel.cmdExport.visible, c.visible) << "the picture button goes with the replay button";
    }
    // Choosing a game type or ticking two-player mode hides both.
    select("kept.8H");
    game.settingsPanel.optM_Click(0);
    EXPECT_FALSE(game.settingsPanel.cmdExport.visible);
    game.settingsPanel.optM_Click(1);
    select("kept.8H");
    ASSERT_TRUE(game.settingsPanel.cmdExport.visible);
    game.settingsPanel.setCheck1(1);
    EXPECT_FALSE(game.settingsPanel.cmdExport.visible);
}

// The picture button asks for the selected map's replay as a picture and says where it
// went, or what failed: the replay, or the pictures folder.
TEST_F(MapBrowser, ThePictureButtonWritesTheSelectedMapsReplayAndSaysWhereItWent) {
    saveMap("kept.8H", "abc", {}, {{300, 0}});
    ASSERT_TRUE(writeSoloRecord(maps() / "kept.8H", 1, 20, "abc"));
    saveMap("other.8H");
    game.Form_Load();
    game.settings.gameMode = GameType::CustomMap;
    game.settings.twoPlayer = false;
    select("kept.8H");
    ASSERT_TRUE(game.settingsPanel.cmdExport.visible);

    struct Case {
        ReplayPicture answer;
        const char* said;
        MessageIcon icon;
    } cases[] = {
        {{true, "/home/p/Pictures/kept.gif", false, ""},
         "经典回放已存为动图：\n/home/p/Pictures/kept.gif",
         MessageIcon::Information},
        {{false, "/home/p/Pictures/kept.gif", true, "the replay files are damaged"},
         "回放文件缺失或损坏",
         MessageIcon::Warning},
        {{false, "/home/p/Pictures/kept.gif", false, "Read-only file system"},
         "/home/p/Pictures 无法写入",
         MessageIcon::Warning},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        platform.pictureRequests.clear();
        platform.pictureAnswer = c.answer;
        game.settingsPanel.cmdExport_Click();
        ASSERT_EQ(platform.pictureRequests.size(), 1u);
        EXPECT_EQ(platform.pictureRequests[0].first, app);
        EXPECT_EQ(platform.pictureRequests[0].second, "kept.8H");
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].text.find(c.said), std::string::npos) << platform.messages[0].text;
        EXPECT_NE(platform.messages[0].text.find(c.answer.problem), std::string::npos) << "the cause is told";
        EXPECT_EQ(platform.messages[0].icon, c.icon);
    }

    // Hidden, it does nothing.
    platform.pictureRequests.clear();
    game.settingsPanel.setCheck1(1);
    game.settingsPanel.cmdExport_Click();
    EXPECT_TRUE(platform.pictureRequests.empty());
}

TEST_F(MapBrowser, AMapThatCannotBeReadShowsAnEmptyPreviewNoRecordAndWhatIsWrong) {
    saveMap("good.8H", "abc", {900, 600}, {{300, 0}}, 40);
    ASSERT_TRUE(writeSoloRecord(maps() / "good.8H", 1, 40, "abc"));
    // Record 1 counts more obstacles than the file holds, or is negative.
    saveMap("many.8H", "zed", {300, 0}, {{600, 0}}, 30);
    RecordFile(maps() / "many.8H").write(1, RecordData().putLong(500));
    saveMap("negative.8H", "zed", {300, 0}, {}, 30);
    RecordFile(maps() / "negative.8H").write(1, RecordData().putLong(-1));
    // A 2 GiB sparse file claiming 16,777,196 obstacles: read no further than a field.
    saveMap("huge.8H", "zed", {300, 0}, {}, 30);
    RecordFile(maps() / "huge.8H").write(1, RecordData().putLong(16777196));
    std::filesystem::resize_file(maps() / "huge.8H", uintmax_t{2} << 30);
    saveMap("folder.8H");
    game.settings.gameMode = GameType::CustomMap;
    game.Form_Load();
    // Listed as a file, a folder by the time it is read.
    std::filesystem::remove(maps() / "folder.8H");
    std::filesystem::create_directory(maps() / "folder.8H");

    for (const char* damaged : {"many.8H", "negative.8H", "huge.8H", "folder.8H"}) {
        select("good.8H");
        ASSERT_TRUE(game.settingsPanel.cmdMovie.visible);
        select(damaged);
        EXPECT_EQ(cellsIn(kPreviewFree).size(), 432u) << damaged;
        EXPECT_EQ(game.lblC[kCapMapBest].caption, "最高分:000") << damaged;
        EXPECT_EQ(game.lblC[kCapMapHolder].caption, std::string(damaged) == "folder.8H" ? "地图无法读取" : "地图已损坏")
            << damaged;
        EXPECT_FALSE(game.settingsPanel.cmdMovie.visible) << damaged;
        EXPECT_EQ(game.playfield.blockCount, 0) << damaged;
    }
}

TEST_F(MapBrowser, AMapGoneSinceTheListingReadsAsAllZeros) {
    saveMap("gone.8H", "abc", {900, 600}, {{300, 0}}, 40);
    game.Form_Load();
    std::filesystem::remove(maps() / "gone.8H");
    select("gone.8H");
    EXPECT_EQ(cellsIn(kPreviewStart), std::vector<int>{0});  // the top-left cell as start
    EXPECT_EQ(cellsIn(kObstacle), std::vector<int>{});
    EXPECT_EQ(game.lblC[kCapMapBest].caption, "最高分:000");
    EXPECT_EQ(game.lblC[kCapMapHolder].caption, "保持者:qox");
    EXPECT_FALSE(std::filesystem::exists(maps() / "gone.8H"));  // reading made no file
}

TEST_F(MapBrowser, RefreshKeepsTheSelectedNameWhereverItMoves) {
    saveMap("b.8H");
    saveMap("c.8H");
    game.Form_Load();
    select("c.8H");
    saveMap("a.8H");  // added before it
    game.mapBrowser.refreshMapList();
    EXPECT_EQ(game.mapBrowser.File1.items, (std::vector<std::string>{"a.8H", "b.8H", "c.8H"}));
    EXPECT_EQ(game.mapBrowser.File1.listIndex, 2);
    EXPECT_EQ(game.mapBrowser.File2.items, (std::vector<std::string>{"b.8H", "c.8H"}));  // never refreshed

    // The selected map removed: nothing selected, and its replay button goes with it.
    game.settingsPanel.cmdMovie.visible = true;
    std::filesystem::remove(maps() / "c.8H");
    game.mapBrowser.refreshMapList();
    EXPECT_EQ(game.mapBrowser.File1.listIndex, -1);
    EXPECT_FALSE(game.settingsPanel.cmdMovie.visible);
}

TEST_F(MapBrowser, TheStoredSelectionFollowsTheFileName) {
    saveMap("a.8H");
    saveMap("b.8H", "bee");
    saveMap("c.8H", "sea");
    game.Form_Load();

    struct Case {
        int16_t mapIndex;
        const char* mapFile;
        int selected;
    } cases[] = {
        {1, "b.8H", 1},                        // index and name agree
        {1, "c.8H", 2},                        // a map added or removed since: the name decides
        {5, "c.8H", 2},    {2, "gone.8H", 2},  // the stored map is gone: the position, as with no name
        {9, "gone.8H", 0},                     // ... or the first map, never none while there are maps
        {2, "", 2},                            // no stored name: the position
        {7, "", 0},                            // a position past the end: the first map
        {-1, "", 0},
    };
    for (const Case& c : cases) {
        game.settings.mapIndex = c.mapIndex;
        game.settings.mapFile = c.mapFile;
        game.mapBrowser.File1.listIndex = -1;
        game.mapBrowser.selectStoredMap(game.settings.mapFile, game.settings.mapIndex);
        EXPECT_EQ(game.mapBrowser.File1.listIndex, c.selected) << c.mapIndex << " " << c.mapFile;
    }
    // The selection runs the browser's click.
    game.settings.mapIndex = 0;
    game.settings.mapFile = "c.8H";
    game.mapBrowser.selectStoredMap(game.settings.mapFile, game.settings.mapIndex);
    EXPECT_EQ(game.lblC[kCapMapHolder].caption, "保持者:sea");

    // With no maps at all nothing is selected.
    for (const char* f : {"a.8H", "b.8H", "c.8H"}) std::filesystem::remove(maps() / f);
    game.mapBrowser.refreshMapList();
    game.settings.mapIndex = 0;
    game.settings.mapFile = "";
    game.mapBrowser.selectStoredMap(game.settings.mapFile, game.settings.mapIndex);
    EXPECT_EQ(game.mapBrowser.File1.listIndex, -1);
}

// The screen changes while the panel is open at the title: the preview grid is built for
// the new screen, and the selected map is shown on it again.
TEST_F(MapBrowser, AScreenChangedWhileThePanelIsOpenShowsTheSelectedMapOnTheNewGrid) {
    saveMap("a.8H", "qox", {900, 600});
    game.Form_Load();
    game.lbl_Click(kLblSettingsLit);
    ASSERT_TRUE(game.settingsPanel.Picture1.visible);
    select("a.8H");
    ASSERT_EQ(cellsIn(kPreviewStart), std::vector<int>{2 * 24 + 3});
    platform.screenW = 20490;  // 1366 x 768: a wider screen, fewer rows
    platform.screenH = 11520;
    game.Form_Resize();
    EXPECT_LT(game.mapBrowser.preview.rows, 18);
    EXPECT_EQ(game.mapBrowser.preview.Label3.size(), static_cast<size_t>(game.mapBrowser.preview.rows) * 24);
    EXPECT_EQ(cellsIn(kPreviewStart), std::vector<int>{2 * 24 + 3});
}

}  // namespace
}  // namespace youlong
