// YoulongEdit as a map maker uses it: paint, move the start, name, save, replace and open again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/e2e/support/editor_screen.h"
#include "tests/e2e/support/xvfb_session.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;

using namespace edit_screen;

std::vector<unsigned char> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The map with one obstacle in column 1 of row 0, the start in the top-left cell,
// no time limit, high score 0 and holder "qox"; unused record bytes are zeros.
std::vector<unsigned char> exampleMap() {
    std::vector<unsigned char> b(645, 0);
    b[0] = 0x01;
    b[512] = 0x2C;
    b[513] = 0x01;
    const unsigned char holder[] = {0x03, 0x00, 'q', 'o', 'x'};
    std::copy(std::begin(holder), std::end(holder), b.begin() + 640);
    return b;
}

class EditorE2E : public ::testing::Test {
protected:
    bool cellIs(int col, int row, unsigned colour) const { return x.pixel(cellX(col), cellY(row)) == colour; }
    bool waitCell(int col, int row, unsigned colour) const {
        return waitFor([&] { return cellIs(col, row, colour); });
    }
    // The pointer onto a cell, which then shows colour.
    bool moveOnto(int col, int row, unsigned colour) const {
        x.moveMouse(cellX(col), cellY(row));
        return waitCell(col, row, colour);
    }
    // A message box or the open dialog covers this cell while it is shown.
    bool middleCovered() const { return !cellIs(14, 9, kWhite); }
    bool dialogShown() const { return !cellIs(23, 0, kWhite); }

    XvfbSession x{1024, 768};
};

TEST_F(EditorE2E, PaintSaveReplaceAndOpenAgain) {
    ASSERT_TRUE(x.ok());
    const fs::path app = freshAppDir("editor_paint_save_open");
    for (const auto& e : fs::directory_iterator(app / "Maps"))
        if (e.is_regular_file()) fs::remove(e.path());
    const fs::path saved = app / "Maps" / "e2e.8H";
    Program editor(x, app / "YoulongEdit", app);
    ASSERT_TRUE(waitCell(0, 0, kStart)) << "the editor's window did not show";

    // Clicks paint, Shift paints on moving, Ctrl clears on moving; each input waits
    // for what it shows before the next.
    x.click(cellX(1), cellY(0));
    ASSERT_TRUE(waitCell(1, 0, kObstacle));
    x.click(cellX(2), cellY(0));
    ASSERT_TRUE(waitCell(2, 0, kObstacle));
    x.keyDown("shift");
    ASSERT_TRUE(moveOnto(3, 0, kObstacle));
    ASSERT_TRUE(moveOnto(4, 0, kObstacle));
    x.keyUp("shift");
    // A fast stroke: one jump over three cells paints the line between.
    x.moveMouse(cellX(2), cellY(2));
    x.keyDown("shift");
    ASSERT_TRUE(moveOnto(2, 3, kObstacle));
    ASSERT_TRUE(moveOnto(6, 3, kObstacle));
    x.keyUp("shift");
    for (int col = 3; col <= 5; ++col) EXPECT_TRUE(cellIs(col, 3, kObstacle)) << col;
    EXPECT_TRUE(cellIs(2, 2, kWhite)) << "a move with no key held paints nothing";
    x.keyDown("ctrl");
    ASSERT_TRUE(moveOnto(3, 0, kWhite));
    ASSERT_TRUE(moveOnto(2, 0, kWhite));
    ASSERT_TRUE(moveOnto(4, 0, kWhite));
    // Back along row 3 in one jump: the line between is cleared.
    ASSERT_TRUE(moveOnto(6, 3, kWhite));
    ASSERT_TRUE(moveOnto(2, 3, kWhite));
    x.keyUp("ctrl");
    for (int col = 3; col <= 5; ++col) EXPECT_TRUE(cellIs(col, 3, kWhite)) << col;
    EXPECT_TRUE(cellIs(1, 0, kObstacle));

    // A double-click moves the start; a second one brings it back to the corner.
    x.doubleClick(cellX(5), cellY(5));
    ASSERT_TRUE(waitCell(5, 5, kStart));
    EXPECT_TRUE(cellIs(0, 0, kWhite));
    x.doubleClick(cellX(0), cellY(0));
    ASSERT_TRUE(waitCell(0, 0, kStart));
    ASSERT_TRUE(waitCell(5, 5, kWhite));

    // Name the map and save it.
    x.click(kWindowX + 170, kWindowY + 504);  // the name box
    x.key("ctrl+a");
    x.type("e2e");
    x.click(buttonX(), buttonY(kSave));
    ASSERT_TRUE(waitFor([&] { return fs::exists(saved); })) << "no map saved";
    EXPECT_EQ(bytesOf(saved), exampleMap());

    // Saving again asks first; No, the default, keeps the file as it is.
    { std::ofstream(saved, std::ios::app) << std::string(700, 'U'); }
    const auto grown = bytesOf(saved);
    x.click(buttonX(), buttonY(kSave));
    ASSERT_TRUE(waitFor([&] { return middleCovered(); })) << "no question asked";
    x.key("Return");
    ASSERT_TRUE(waitFor([&] { return !middleCovered(); }));
    EXPECT_EQ(bytesOf(saved), grown);
    // Yes replaces it with exactly the new map.
    x.click(buttonX(), buttonY(kSave));
    ASSERT_TRUE(waitFor([&] { return middleCovered(); }));
    x.key("alt+y");
    ASSERT_TRUE(waitFor([&] { return bytesOf(saved) == exampleMap(); }));
    ASSERT_TRUE(waitFor([&] { return !middleCovered(); }));

    // A new map clears the grid; "读取" opens the saved one again.
    x.click(buttonX(), buttonY(kNew));
    ASSERT_TRUE(waitCell(1, 0, kWhite));
    x.click(buttonX(), buttonY(kRead));
    ASSERT_TRUE(waitFor([&] { return dialogShown(); })) << "no open dialog";
    x.doubleClick(kWindowX + 520, kWindowY + 33);  // the list's first entry
    ASSERT_TRUE(waitFor([&] { return !dialogShown(); }));
    EXPECT_TRUE(waitCell(1, 0, kObstacle));
    EXPECT_TRUE(cellIs(0, 0, kStart));
    EXPECT_TRUE(cellIs(2, 0, kWhite));
    EXPECT_TRUE(cellIs(5, 5, kWhite));

    // Esc closes the dialog as "取消" does, and leaves the grid as it was.
    x.click(buttonX(), buttonY(kNew));
    ASSERT_TRUE(waitCell(1, 0, kWhite));
    x.click(buttonX(), buttonY(kRead));
    ASSERT_TRUE(waitFor([&] { return dialogShown(); }));
    x.key("Escape");
    EXPECT_TRUE(waitFor([&] { return !dialogShown(); })) << "Esc left the open dialog on screen";
    EXPECT_TRUE(cellIs(1, 0, kWhite));

    // "确定" opens the selected map the same way.
    x.click(buttonX(), buttonY(kNew));
    ASSERT_TRUE(waitCell(1, 0, kWhite));
    x.click(buttonX(), buttonY(kRead));
    ASSERT_TRUE(waitFor([&] { return dialogShown(); }));
    x.click(kWindowX + 481, kWindowY + 202);
    ASSERT_TRUE(waitFor([&] { return !dialogShown(); }));
    EXPECT_TRUE(waitCell(1, 0, kObstacle));

    // "退出" ends the program with nothing asked, and a clean status (also with the
    // leak checker of a sanitizer build).
    x.click(buttonX(), buttonY(kExit));
    EXPECT_EQ(editor.waitForExit(), std::optional<int>(0));
}

}  // namespace
}  // namespace youlong::e2e
