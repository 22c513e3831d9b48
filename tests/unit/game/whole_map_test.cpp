// The whole map on a wide screen: the field on the screen's middle 4:3, taken by the
// game for the screen, so a 24 x 18 map is played whole.
#include "game/platform/headless_platform.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

constexpr int kWide = 1920 * 15, kHigh = 1080 * 15;  // a 16:9 screen, in twips

int wholeMapRow() {
    const auto& rows = optionRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (std::string(rows[i].storeKey) == "WholeMap") return static_cast<int>(i);
    return -1;
}

class WholeMap : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        platform.screenW = kWide;
        platform.screenH = kHigh;
    }
    void chooseWholeMap() { platform.settings[{"Youlong", "Options", "WholeMap"}] = "1"; }
    // A map whose bottom row is all wall, played by one player from (11, 8).
    void startOnBottomWall() {
        std::vector<MapPoint> wall;
        for (int col = 0; col < 24; ++col) wall.push_back({col, 17});
        writeMapFile(app / "Maps" / "Wall.8H", 0, 0, wall);
        settings(80, 5, 0, 1, "Wall.8H");
        game.Form_Load();
        start();
    }
    // Snake 1 goes down until its life ends or it has gone round the field.
    void goDown() {
        game.Form_KeyDown(kKeyDown);
        for (int step = 0; step < 40 && !game.crashed; ++step) game.clock.advanceTo(game.snakes[0].stepTimer.due());
    }
    int headRow() const { return static_cast<int>(game.snakes[0].body[0].top / cell()); }
};

TEST(FourByThreeArea, IsTheLargestCentredFourByThreeOfTheScreen) {
    struct Row {
        int w, h;          // pixels
        int areaW, areaH;  // pixels
    };
    const Row rows[] = {{1920, 1080, 1440, 1080}, {1366, 768, 1024, 768},   {1280, 1024, 1280, 960},
                        {1024, 768, 1024, 768},   {2560, 1080, 1440, 1080}, {1600, 900, 1200, 900}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        const PlayArea a = fourByThreeArea(r.w * 15, r.h * 15);
        EXPECT_EQ(a.width, r.areaW * 15);
        EXPECT_EQ(a.height, r.areaH * 15);
    }
}

TEST_F(WholeMap, TheBottomWallIsOnTheFieldAndStopsTheSnake) {
    chooseWholeMap();
    startOnBottomWall();
    EXPECT_EQ(game.layout.screenW, 1440 * 15);
    EXPECT_EQ(game.layout.screenH, kHigh);
    EXPECT_EQ(game.grid.cols, 24);
    EXPECT_EQ(game.grid.rows, 18);
    // Every wall cell lies wholly inside the area the game plays on.
    for (int i = 0; i <= game.playfield.Block.ubound(); ++i)
        EXPECT_LE(game.playfield.Block[i].top + game.playfield.Block[i].height, static_cast<float>(kHigh));
    goDown();
    EXPECT_TRUE(game.crashed);
    EXPECT_EQ(headRow(), 17);
}

// Without the option the same map on the same screen loses its bottom rows: the snake
// wraps round from row 13 and never meets the wall.
TEST_F(WholeMap, WithoutItTheWideScreenCutsTheMapsBottomRowsOff) {
    startOnBottomWall();
    EXPECT_EQ(game.layout.screenW, kWide);
    EXPECT_EQ(game.grid.rows, 14);
    goDown();
    EXPECT_FALSE(game.crashed);
    EXPECT_TRUE(platform.settings.empty()) << "an option never chosen stores nothing";
}

TEST_F(WholeMap, ChosenAtTheTitleTheFormIsLaidOutOnTheAreaAtOnce) {
    game.Form_Load();
    EXPECT_EQ(game.layout.screenW, kWide);
    game.settingsPanel.OpenSettingsPanel();
    game.settingsPanel.cmdOptions_Click();
    game.optionsPanel.chkOption_Click(wholeMapRow());
    ASSERT_TRUE(game.options.wholeMap);
    EXPECT_EQ(game.layout.screenW, 1440 * 15);
    EXPECT_EQ(game.grid.cellSize, 900);
    // The title, the settings panel and the options panel are centred on the area.
    EXPECT_DOUBLE_EQ(game.settingsPanel.Picture1.left, (1440 * 15 - game.settingsPanel.Picture1.width) / 2);
    EXPECT_DOUBLE_EQ(game.optionsPanel.PictureOptions.left, (1440 * 15 - game.optionsPanel.PictureOptions.width) / 2);
    EXPECT_EQ(platform.settings.at({"Youlong", "Options", "WholeMap"}), "1");
    game.optionsPanel.chkOption_Click(wholeMapRow());
    EXPECT_EQ(game.layout.screenW, kWide);
}

}  // namespace
}  // namespace youlong
