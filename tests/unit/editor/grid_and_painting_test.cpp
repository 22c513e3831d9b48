// The editor's grid measures, painting rules, commands and property boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/grid_measures.h"
#include "editor/help_text.h"
#include "editor_fixture.h"

namespace youlong::editor::testing {
namespace {

// Checks the measures computed from a screen size, then calls the editor's mouse, button and box
// handlers directly and compares the grid and form they leave behind. The handler tests run on the
// fixture's default screen, which gives 24 columns by 18 rows. A move can depend on the one before
// it, since two moves in a row with the same key are joined by a line, so a test that paints
// separate strokes has to end the last one first.
struct MeasureCase {
    double width, height;
    int cellSize, cols, rows;
    float mapScale;
};

TEST(GridMeasures, FollowTheScreen) {
    // In these cases a cell is a fortieth of the width and the grid takes 0.6 of the screen both
    // ways: 19200 / 40 = 480, and 0.6 x 15360 / 480 = 19.2 gives 19 rows. The scale brings a cell
    // to 300 map units, as in 480 x 0.625 = 300.
    const MeasureCase cases[] = {
        {12000, 9000, 300, 24, 18, 1.0f},               // 800 x 600
        {15360, 11520, 384, 24, 18, 0.78125f},          // 1024 x 768
        {19200, 15360, 480, 24, 19, 0.625f},            // 1280 x 1024
        {28800, 16200, 720, 24, 14, 12000.0f / 28800},  // 1920 x 1080: round(13.5) = 14
        {24000, 15000, 600, 24, 15, 0.5f},              // 1600 x 1000 (16:10)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const GridMeasures m = computeGridMeasures(c.width, c.height);
        EXPECT_EQ(m.cellSize, c.cellSize);
        EXPECT_EQ(m.gridCols, c.cols);
        EXPECT_EQ(m.gridRows, c.rows);
        EXPECT_EQ(m.mapScale, c.mapScale);
        EXPECT_EQ(m.gridWidth, static_cast<int>(std::lround(0.6 * c.width)));
    }
}

TEST_F(EditorTest, StartsWithCellZeroAsStartAndTheDefaultBoxes) {
    const EditGrid& g = editor.grid();
    // 24 x 18 cells. The fixed indexes below rely on this count, so the test stops here if it
    // differs.
    ASSERT_EQ(g.count(), 432);
    EXPECT_EQ(g.startCell(), 0);
    for (int i = 1; i < g.count(); ++i) {
        ASSERT_EQ(g.state(i), CellState::Free);
        ASSERT_FALSE(g.cell(i).painted);  // shown in the system window colour
    }
    // Row order: cell 25 is column 1 of row 1.
    EXPECT_EQ(g.cell(25).left, 384);
    EXPECT_EQ(g.cell(25).top, 384);
    // The last cell, at column 23 of row 17: 17 x 24 + 23 = 431.
    EXPECT_EQ(g.cell(431).left, 23 * 384);
    EXPECT_EQ(g.cell(431).top, 17 * 384);

    const EditForm& f = editor.form();
    EXPECT_FALSE(f.check1.ticked);
    EXPECT_EQ(f.text2.text, "99");
    EXPECT_FALSE(f.text2.enabled);
    EXPECT_EQ(f.text1.text, "0");
    EXPECT_EQ(f.text3.text, "默认");
    EXPECT_EQ(f.text4.text, "qox");
    EXPECT_EQ(f.text2.maxLength, 2);
    EXPECT_EQ(f.text1.maxLength, 3);
    EXPECT_EQ(f.text3.maxLength, 16);
    EXPECT_EQ(f.text4.maxLength, 8);
    EXPECT_FALSE(f.picture2Visible);
    EXPECT_EQ(f.focusRequest, Control::CmdRead);
}

TEST_F(EditorTest, PressesPaintWithTheLeftButtonAndClearWithAnyOther) {
    editor.lbl_MouseDown(5, LeftButton, 0);
    EXPECT_EQ(editor.grid().state(5), CellState::Obstacle);
    editor.lbl_MouseDown(5, MiddleButton, 0);
    EXPECT_EQ(editor.grid().state(5), CellState::Free);
    EXPECT_TRUE(editor.grid().cell(5).painted);  // now white, no longer the window colour
    editor.lbl_MouseDown(6, LeftButton, ShiftMask);
    editor.lbl_MouseDown(6, RightButton, 0);
    EXPECT_EQ(editor.grid().state(6), CellState::Free);

    editor.lbl_MouseDown(0, LeftButton, 0);  // the start cell ignores presses
    EXPECT_EQ(editor.grid().state(0), CellState::Start);
}

TEST_F(EditorTest, MovesPaintWithShiftAndClearWithCtrl) {
    struct Case {
        int shift;
        int button;
        CellState before, after;
    };
    // With both keys down Ctrl wins: a free cell stays free and an obstacle is cleared.
    const Case cases[] = {
        {0, 0, CellState::Free, CellState::Free},
        {0, LeftButton, CellState::Obstacle, CellState::Obstacle},  // buttons alone do nothing
        {ShiftMask, 0, CellState::Free, CellState::Obstacle},
        {ShiftMask, RightButton, CellState::Free, CellState::Obstacle},  // buttons are not looked at
        {CtrlMask, 0, CellState::Obstacle, CellState::Free},
        {ShiftMask | CtrlMask, 0, CellState::Free, CellState::Free},
        {ShiftMask | CtrlMask, 0, CellState::Obstacle, CellState::Free},
        {AltMask, 0, CellState::Free, CellState::Free},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        // A press sets the state to start from, as it paints or clears by button alone. The cases
        // share cell 7, so a line joined from the previous case's move covers no other cell.
        editor.lbl_MouseDown(7, c.before == CellState::Obstacle ? LeftButton : RightButton, 0);
        editor.lbl_MouseMove(7, c.button, c.shift);
        EXPECT_EQ(editor.grid().state(7), c.after);
    }
    // Neither key may change the start cell, or the map would lose its only start.
    editor.lbl_MouseMove(0, 0, ShiftMask);
    editor.lbl_MouseMove(0, 0, CtrlMask);
    EXPECT_EQ(editor.grid().state(0), CellState::Start);
}

TEST_F(EditorTest, DoubleClickMovesTheStartCell) {
    editor.lbl_MouseDown(30, LeftButton, 0);
    editor.lbl_DblClick(30);  // an obstacle becomes the start
    EXPECT_EQ(editor.grid().startCell(), 30);
    // The old start turns free, not back into what it was before it became the start.
    EXPECT_EQ(editor.grid().state(0), CellState::Free);
    editor.lbl_DblClick(30);  // double-clicking the start keeps it the start
    EXPECT_EQ(editor.grid().startCell(), 30);
    // Counts over the whole grid, because startCell() names one cell and would not show a second
    // one left marked.
    int starts = 0;
    for (int i = 0; i < editor.grid().count(); ++i) starts += editor.grid().state(i) == CellState::Start;
    EXPECT_EQ(starts, 1);
}

TEST_F(EditorTest, FillAllAndNewLeaveTheStartCellWhereItIs) {
    editor.lbl_DblClick(100);
    // Cell 0 is filled too: it lost its protection when the start moved to 100.
    editor.cmdAll_Click();
    for (int i = 0; i < editor.grid().count(); ++i)
        ASSERT_EQ(editor.grid().state(i), i == 100 ? CellState::Start : CellState::Obstacle);

    // The boxes get values other than their defaults, so one that New forgets to reset shows up
    // below.
    editor.setCheck1(true);
    editor.setText(Control::Text2, "30");
    editor.setText(Control::Text1, "12");
    editor.setText(Control::Text3, "迷宫");
    editor.setText(Control::Text4, "abc");
    editor.cmdNew_Click();
    for (int i = 0; i < editor.grid().count(); ++i)
        ASSERT_EQ(editor.grid().state(i), i == 100 ? CellState::Start : CellState::Free);
    const EditForm& f = editor.form();
    EXPECT_FALSE(f.check1.ticked);
    EXPECT_FALSE(f.text2.enabled);
    EXPECT_EQ(f.text2.text, "99");
    EXPECT_EQ(f.text1.text, "0");
    EXPECT_EQ(f.text3.text, "默认");
    EXPECT_EQ(f.text4.text, "qox");
}

TEST_F(EditorTest, Text2IsEnabledExactlyWhileCheck1IsTicked) {
    editor.setCheck1(true);
    EXPECT_TRUE(editor.form().text2.enabled);
    editor.setText(Control::Text2, "45");
    editor.setCheck1(true);  // no change, no click
    EXPECT_TRUE(editor.form().text2.enabled);
    editor.setCheck1(false);
    EXPECT_FALSE(editor.form().text2.enabled);
    // Unticking disables the box but keeps its text, whereas New puts 99 back.
    EXPECT_EQ(editor.form().text2.text, "45");
    editor.Check1_Click();  // a stray click cannot put the two out of step
    EXPECT_FALSE(editor.form().text2.enabled);
}

TEST_F(EditorTest, HelpAndExit) {
    editor.cmdHelp_Click();
    // An assert rather than an expect, because the lines below index the first message.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "帮助");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
    const std::string& text = platform.messages[0].text;
    // A search with rfind from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(text.rfind("<<地图编辑器>>使用说明:\r\n\r\n1. 单击鼠标左键 设置障碍\r\n\r\n", 0), 0u);
    // Where the maps are kept and how to share one, not an address to write to.
    EXPECT_NE(text.find("\r\n\r\n地图存放在: " + (appDir / "Maps").string() + "\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find("把其中的 .8H 文件复制给朋友"), std::string::npos);
    EXPECT_EQ(text.find('@'), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), ":)");  // nothing after the last line

    editor.cmdExit_Click();
    EXPECT_EQ(platform.closed, 1);
    EXPECT_FALSE(std::filesystem::exists(appDir / "Maps"));  // nothing saved
}

TEST_F(EditorTest, AFastStrokePaintsTheStraightLineBetweenReportedMoves) {
    struct Move {
        int col, row, keys;
    };
    struct Case {
        const char* what;
        std::vector<Move> moves;
        std::vector<std::pair<int, int>> obstacles;  // every obstacle afterwards, nothing else
    };
    // In the steep case the column moves a quarter per row from 5: rows 1 to 5 give 5, 5.25, 5.5,
    // 5.75 and 6. The half at row 3 goes to column 6, so the line has two cells in column 5 and
    // three in column 6.
    const Case cases[] = {
        {"a jump along a row", {{2, 0, ShiftMask}, {6, 0, ShiftMask}}, {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
        {"backwards", {{6, 3, ShiftMask}, {3, 3, ShiftMask}}, {{3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {"a diagonal", {{1, 1, ShiftMask}, {4, 4, ShiftMask}}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"steep", {{5, 1, ShiftMask}, {6, 5, ShiftMask}}, {{5, 1}, {5, 2}, {6, 3}, {6, 4}, {6, 5}}},
        {"no line from a move without the key", {{2, 0, 0}, {6, 0, ShiftMask}}, {{6, 0}}},
        {"no line from a move with other keys", {{2, 0, CtrlMask}, {6, 0, ShiftMask}}, {{6, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor.cmdNew_Click();
        // Ends the previous case's stroke. Otherwise its last move at (6, 0) would be joined to
        // the first move of the next case at (6, 3) and paint the cells between.
        editor.pointerLeftGrid();
        for (const Move& m : c.moves) editor.lbl_MouseMove(cellIndex(m.col, m.row), 0, m.keys);
        std::vector<std::pair<int, int>> found;
        for (int row = 0; row < editor.grid().rows(); ++row)
            for (int col = 0; col < editor.grid().cols(); ++col)
                if (state(col, row) == CellState::Obstacle) found.emplace_back(col, row);
        // Vectors compare in order, so both lists are sorted by row and then column, which lets a
        // case list its cells in the order of the stroke.
        std::sort(found.begin(), found.end(),
                  [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
        auto want = c.obstacles;
        std::sort(want.begin(), want.end(),
                  [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
        // Whole lists are compared, so a stray obstacle fails as surely as a gap.
        EXPECT_EQ(found, want);
    }

    // The start cell on the way stays; Ctrl clears along its line; leaving the cells ends a stroke.
    editor.lbl_DblClick(cellIndex(3, 3));
    // Moves are reported only at columns 1 and 5, so columns 2 and 4 can be painted only by the
    // line, which passes over the start at 3 without stopping.
    editor.lbl_MouseMove(cellIndex(1, 3), 0, ShiftMask);
    editor.lbl_MouseMove(cellIndex(5, 3), 0, ShiftMask);
    EXPECT_EQ(state(3, 3), CellState::Start);
    EXPECT_EQ(state(2, 3), CellState::Obstacle);
    EXPECT_EQ(state(4, 3), CellState::Obstacle);
    // Fills the grid so that cleared cells stand out.
    editor.cmdAll_Click();
    editor.lbl_MouseMove(cellIndex(2, 6), 0, CtrlMask);
    editor.lbl_MouseMove(cellIndex(5, 6), 0, CtrlMask);
    for (int col = 2; col <= 5; ++col) EXPECT_EQ(state(col, 6), CellState::Free) << col;
    editor.pointerLeftGrid();
    // Clears column 9 alone. Had the stroke from column 5 gone on, columns 6 to 8 would have been
    // cleared with it.
    editor.lbl_MouseMove(cellIndex(9, 6), 0, CtrlMask);
    for (int col = 6; col <= 8; ++col) EXPECT_EQ(state(col, 6), CellState::Obstacle) << col;
}

}  // namespace
}  // namespace youlong::editor::testing
