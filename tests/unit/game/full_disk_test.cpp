// A full disk wherever the game stores something: the message says the disk is full, and nothing stored before changes.
#include <functional>

#include "tests/support/full_disk_calls.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;
using FullDisk = FlowTest;

// Brings a fresh game to the point just before a store, swaps in file calls that act as a full
// disk, and takes the one step that stores. The bytes of the map and the ini are read between the
// two, so whatever the preparation wrote also counts as stored before. One message must then name
// what could not be kept, and both files must be unchanged.
TEST_F(FullDisk, EveryStoreSaysTheDiskIsFullAndKeepsWhatWasStored) {
    struct Case {
        const char* what;
        std::function<void(Game&)> before;  // on a disk with room
        std::function<void(Game&)> full;    // on the full disk
        const char* message;
    };
    const fs::path map = app / "Maps" / "Park.8H";
    const auto recordGame = [&](Game& g) {
        g.lbl_Click(kLblStartLit);
        g.imgFood.left = g.snakes[0].body[0].left + static_cast<float>(g.grid.cellSize);
        g.imgFood.top = g.snakes[0].body[0].top;
        g.Form_KeyDown(kKeyRight);
    };
    // The obstacle is put in the cell ahead and the clock runs just to the next step, which hits
    // it. A failed ASSERT leaves only this lambda, not the test.
    const auto crash = [](Game& g) {
        g.Block[0].left = g.snakes[0].body[0].left + static_cast<float>(g.grid.cellSize);
        g.Block[0].top = g.snakes[0].body[0].top;
        g.clock.advanceTo(g.snakes[0].stepTimer.due());
        ASSERT_TRUE(g.nameBoxes.picShow[0].visible);
    };
    const auto enterName = [](Game& g) {
        g.nameBoxes.Text1.setText("小明");
        g.nameBoxes.Text1_KeyPress(kKeyEnter);
    };
    const Case cases[] = {
        {"keeping the record game's replay", recordGame, crash, "无法保存这局的回放：磁盘已满"},
        {"the map's record at the name",
         [&](Game& g) {
             // The whole life, crash included, is played while there is room, so only the write at
             // Enter meets the full disk.
             recordGame(g);
             crash(g);
         },
         enterName, "无法保存这张地图的纪录：磁盘已满"},
        {"the settings panel's OK", [](Game& g) { g.lbl_Click(kLblSettingsLit); },
         [](Game& g) { g.settingsPanel.cmdOK_Click(); }, "无法把设置保存到 Youlong.ini：磁盘已满"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = freshCase();
        auto& [p, g] = *run;
        fs::create_directories(app / "Movies");
        writeMapFile(map, 0, 1, {{1, 1}});
        settings(80, 5, 0, 1, "Park.8H");
        g.Form_Load();
        c.before(g);
        const auto mapBefore = fileBytes(map), iniBefore = fileBytes(ini());
        {
            FullDiskCalls disk;
            UsingFileCalls using_(disk);
            c.full(g);
        }
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_NE(p.messages[0].text.find(c.message), std::string::npos) << p.messages[0].text;
        // A full disk must not be blamed on a Movies folder that cannot be written.
        EXPECT_EQ(p.messages[0].text.find("Movies 无法写入"), std::string::npos) << p.messages[0].text;
        EXPECT_EQ(fileBytes(map), mapBefore);
        EXPECT_EQ(fileBytes(ini()), iniBefore);
        // directory_iterator does not descend, so each folder is listed by itself.
        for (const auto& dir : {app, app / "Maps", app / "Movies"})
            for (const auto& entry : fs::directory_iterator(dir))
                EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
    }
}

}  // namespace
}  // namespace youlong
