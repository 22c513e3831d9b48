// A changed screen size: the title follows it at once; a game keeps its grid to its end,
// and the title and the game after it take the new size.
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

using ScreenChange = FlowTest;

// What the layout for a screen of w x h twips puts where.
void expectLaidOutFor(const Game& g, int w, int h, int cell) {
    EXPECT_EQ(g.layout.screenW, w);
    EXPECT_EQ(g.layout.screenH, h);
    EXPECT_EQ(g.grid.cellSize, cell);
    EXPECT_EQ(g.snakes[0].body[0].width, cell);
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(g.lbl[i].left, (w - g.lbl[i].width) / 2) << i;
        EXPECT_DOUBLE_EQ(g.lbl[i].top, (h - g.lbl[i].height) * (3 + 2 * (i / 2)) / 10) << i;
    }
    EXPECT_DOUBLE_EQ(g.lbl[kLblLives].left, w - g.lbl[kLblLives].width);
    EXPECT_EQ(g.settingsPanel.Picture1.left, (w - g.settingsPanel.Picture1.width) / 2);
    EXPECT_EQ(g.nameBoxes.picShow[0].top, (h - g.nameBoxes.picShow[0].height) / 2);
}

TEST_F(ScreenChange, AtTheTitleEverythingIsLaidOutForTheNewSizeAndTheNextGamePlaysOnIt) {
    game.Form_Load();
    platform.screenW = 12000;  // 800 x 600
    platform.screenH = 9000;
    game.Form_Resize();
    expectLaidOutFor(game, 12000, 9000, 500);
    EXPECT_EQ(platform.takeOvers, 1) << "the screen is taken once; the window follows its size itself";

    game.lbl_Click(kLblStartLit);
    ASSERT_TRUE(game.inGame);
    EXPECT_EQ(game.grid.rows, 18);
    EXPECT_EQ(game.snakes[0].body[0].width, 500);
    EXPECT_EQ(static_cast<int>(game.snakes[0].body[0].left) % 500, 0) << "the snake starts on the new grid";
}

TEST_F(ScreenChange, DuringAGameTheGridStaysAndTheTitleAfterItTakesTheNewSize) {
    game.Form_Load();
    game.lbl_Click(kLblStartLit);
    ASSERT_TRUE(game.inGame);
    game.Form_KeyDown(kKeyRight);
    const float headLeft = game.snakes[0].body[0].left;
    platform.screenW = 12000;
    platform.screenH = 9000;
    game.Form_Resize();
    EXPECT_EQ(game.layout.screenW, 15360);
    EXPECT_EQ(game.grid.cellSize, 640);
    EXPECT_EQ(game.snakes[0].body[0].width, 640);
    EXPECT_EQ(game.snakes[0].body[0].left, headLeft);
    EXPECT_TRUE(game.roundLive);

    game.Form_KeyDown(kKeyEsc);
    ASSERT_FALSE(game.inGame);
    expectLaidOutFor(game, 12000, 9000, 500);
    game.lbl_Click(kLblStartLit);
    EXPECT_EQ(game.snakes[0].body[0].width, 500);
}

}  // namespace
}  // namespace youlong
