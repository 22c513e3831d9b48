// Opening a map: the open dialog's list and loading a map into the grid and boxes.
#include <algorithm>

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "mapfile/map_file.h"

namespace youlong::editor::testing {
namespace {

namespace fs = std::filesystem;

class OpenTest : public EditorTest {
protected:
    void writeFixture(const std::string& name, const MapData& map) {
        fs::create_directories(appDir / "Maps");
        ASSERT_TRUE(writeMap(mapPath(name), map));
    }
    // Opens the map at position index of the list.
    void open(int index) {
        editor.cmdRead_Click();
        ASSERT_TRUE(editor.form().picture2Visible);
        editor.selectFile(index);
        editor.cmdOK_Click();
    }
    std::vector<int> obstacles() const {
        std::vector<int> cells;
        for (int i = 0; i < editor.grid().count(); ++i)
            if (editor.grid().state(i) == CellState::Obstacle) cells.push_back(i);
        return cells;
    }
};

TEST_F(OpenTest, ReadWithNoMapSaysSoAndShowsNoDialog) {
    editor.cmdRead_Click();  // no Maps folder at all
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "没有地图");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
    EXPECT_FALSE(editor.form().picture2Visible);

    fs::create_directories(appDir / "Maps" / "folder.8H");
    { std::ofstream(appDir / "Maps" / "notes.txt") << "x"; }
    editor.cmdRead_Click();
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_FALSE(editor.form().picture2Visible);
}

TEST_F(OpenTest, ListsTheMapsInNameOrderAndSelectsTheFirst) {
    writeFixture("b", {});
    writeFixture("a", {});
    writeFixture("迷宫", {});
    editor.cmdRead_Click();
    EXPECT_EQ(editor.form().file1.entries, (std::vector<std::string>{"a.8H", "b.8H", "迷宫.8H"}));
    EXPECT_EQ(editor.form().file1.listIndex, 0);
    EXPECT_TRUE(editor.form().picture2Visible);

    editor.cmdCancel_Click();
    EXPECT_FALSE(editor.form().picture2Visible);
    EXPECT_EQ(editor.form().text3.text, "默认");
    EXPECT_EQ(editor.grid().startCell(), 0);
}

TEST_F(OpenTest, LoadsTheGridAndTheBoxes) {
    MapData map;
    map.timeLimit = 45;
    map.highScore = 120;
    map.startPoint = {900, 600};
    map.blockPoints = {{300, 0}, {6900, 5100}, {900, 600}, {299, 600}};  // one on the start, one between cells
    map.blockCount = 4;
    map.holderName = "张三";
    writeFixture("迷宫", map);
    editor.lbl_MouseDown(50, LeftButton, 0);

    open(0);
    EXPECT_FALSE(editor.form().picture2Visible);
    EXPECT_EQ(editor.form().text3.text, "迷宫");
    EXPECT_TRUE(editor.form().check1.ticked);
    EXPECT_TRUE(editor.form().text2.enabled);
    EXPECT_EQ(editor.form().text2.text, "45");
    EXPECT_EQ(editor.form().text1.text, "120");
    EXPECT_EQ(editor.form().text4.text, "张三");
    EXPECT_EQ(obstacles(), (std::vector<int>{1, cellIndex(3, 2), cellIndex(23, 17)}));
    EXPECT_EQ(editor.grid().startCell(), std::nullopt);  // the obstacle on it wins
    EXPECT_EQ(editor.blockCount(), 4);
    EXPECT_EQ(editor.timeLimit(), 45);
    EXPECT_EQ(editor.highScore(), 120);
}

TEST_F(OpenTest, AMapWithNoTimeLimitOrHolderShowsTheDefaults) {
    MapData map;
    map.highScore = -3;
    writeFixture("plain", map);
    editor.setCheck1(true);
    editor.setText(Control::Text2, "10");
    open(0);
    EXPECT_FALSE(editor.form().check1.ticked);
    EXPECT_FALSE(editor.form().text2.enabled);
    EXPECT_EQ(editor.form().text2.text, "99");
    EXPECT_EQ(editor.form().text1.text, "-3");
    EXPECT_EQ(editor.form().text4.text, "qox");
    EXPECT_EQ(editor.grid().startCell(), 0);
}

TEST_F(OpenTest, AMapThatCannotBeReadLeavesEverythingAsItWas) {
    writeFixture("gone", {});
    editor.lbl_MouseDown(9, LeftButton, 0);
    editor.setText(Control::Text3, "mine");
    editor.cmdRead_Click();
    fs::remove(mapPath("gone"));
    fs::create_directories(mapPath("gone"));  // now a folder of that name
    editor.cmdOK_Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    EXPECT_NE(platform.messages[0].text.find("gone.8H"), std::string::npos);
    EXPECT_EQ(editor.form().text3.text, "mine");
    EXPECT_EQ(editor.grid().state(9), CellState::Obstacle);
    EXPECT_EQ(editor.grid().startCell(), 0);

    fs::remove_all(mapPath("gone"));
    editor.File1_DblClick();  // missing altogether: the same
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(editor.form().text3.text, "mine");
}

TEST_F(OpenTest, ADamagedMapOpensWhatItHolds) {
    fs::create_directories(appDir / "Maps");
    // Record 1 claims a million obstacles; only one follows.
    std::vector<char> bytes(5 * 128 + 8, 0);
    bytes[0] = 0x40;
    bytes[1] = 0x42;
    bytes[2] = 0x0F;
    bytes[4 * 128] = 0x2C;
    bytes[4 * 128 + 1] = 0x01;
    { std::ofstream(mapPath("damaged"), std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size())); }
    open(0);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(editor.grid().state(1), CellState::Obstacle);
}

// A map made on a 1366-pixel screen, whose cells are not 300 units apart, opened on 1024.
TEST_F(OpenTest, AMapFromAnotherScreenWidthShowsOnlyTheCellsThatMatch) {
    FakeEditorPlatform widePlatform(20490, 11520);
    MapEditor wide(widePlatform, appDir);
    wide.Form_Load();
    ASSERT_EQ(wide.measures().cellSize, 512);
    for (int col = 1; col < 24; ++col) wide.lbl_MouseDown(col, LeftButton, 0);
    wide.lbl_DblClick(24 * 4 + 5);  // start at column 5, row 4
    wide.cmdSave_Click();
    ASSERT_TRUE(widePlatform.messages.empty());

    open(0);
    // Cells are round(512 x column x scale) units apart: exact only up to column 3.
    EXPECT_EQ(obstacles(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(editor.grid().startCell(), std::nullopt);

    // Saving it again drops the unmatched obstacles and, with no start cell, leaves record 2 zero.
    platform.answerYes = true;
    editor.cmdSave_Click();
    const MapData map = readMap(mapPath("默认"));
    EXPECT_EQ(map.blockPoints, (std::vector<MapPoint>{{300, 0}, {600, 0}, {900, 0}}));
    EXPECT_EQ(map.startPoint, (MapPoint{0, 0}));
}

TEST_F(OpenTest, ASavedMapOpensAsItWasPainted) {
    editor.cmdAll_Click();
    editor.lbl_MouseDown(cellIndex(10, 10), RightButton, 0);
    editor.lbl_DblClick(cellIndex(12, 17));
    editor.setCheck1(true);
    editor.setText(Control::Text2, "60");
    editor.setText(Control::Text1, "300");
    editor.setText(Control::Text4, "八个字的名字啊");
    editor.cmdSave_Click();
    const EditGrid painted = editor.grid();

    editor.cmdNew_Click();
    open(0);
    for (int i = 0; i < painted.count(); ++i) ASSERT_EQ(editor.grid().state(i), painted.state(i)) << i;
    EXPECT_EQ(editor.form().text2.text, "60");
    EXPECT_EQ(editor.form().text1.text, "300");
    EXPECT_EQ(editor.form().text4.text, "八个字的名字啊");
    EXPECT_EQ(editor.blockCount(), painted.count() - 3);  // the start, the cleared cell and the old start at 0
}

// A map reopens on the screen it was made on whatever the width, also where the cell
// edge times the scale is not exact in single precision (1152, 1440, 2880 pixels wide).
TEST_F(OpenTest, AMapReopensWholeOnEveryScreenWidth) {
    for (const int pixels : {1024, 1152, 1366, 1440, 1920, 2880}) {
        SCOPED_TRACE(pixels);
        FakeEditorPlatform screen(pixels * 15.0, pixels * 15.0 * 3 / 4);
        MapEditor here(screen, appDir);
        here.Form_Load();
        here.cmdAll_Click();
        here.lbl_DblClick(here.grid().count() - 30);
        here.setText(Control::Text3, std::to_string(pixels));
        here.cmdSave_Click();
        const EditGrid painted = here.grid();

        here.cmdNew_Click();
        here.cmdRead_Click();
        const auto& entries = here.form().file1.entries;
        const auto it = std::find(entries.begin(), entries.end(), std::to_string(pixels) + ".8H");
        ASSERT_NE(it, entries.end());
        here.selectFile(static_cast<int>(it - entries.begin()));
        here.cmdOK_Click();
        for (int i = 0; i < painted.count(); ++i) ASSERT_EQ(here.grid().state(i), painted.state(i)) << i;
    }
}

}  // namespace
}  // namespace youlong::editor::testing
