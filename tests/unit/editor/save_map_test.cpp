// Saving a map: the three checks, the values stored, the question and replacing safely.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "editor/map_folder.h"
#include "editor_fixture.h"
#include "mapfile/map_file.h"
#include "mapfile/map_listing.h"
#include "mapfile/whole_file.h"
#include "tests/support/full_disk_calls.h"

namespace youlong::editor::testing {
namespace {

namespace fs = std::filesystem;

// The bytes a map holds at given offsets; everything else in its records is unused.
void expectBytesAt(const std::vector<unsigned char>& file, size_t offset, const std::vector<unsigned char>& want) {
    // ASSERT_GE leaves only this helper, not the calling test, so a short file fails here before
    // an iterator passes its end, and the caller's later checks still run.
    ASSERT_GE(file.size(), offset + want.size());
    EXPECT_EQ(std::vector<unsigned char>(file.begin() + static_cast<long>(offset),
                                         file.begin() + static_cast<long>(offset + want.size())),
              want)
        << "at byte " << offset;
}

TEST_F(EditorTest, SavesTheMapOfTheFormatExample) {
    editor.lbl_MouseDown(1, LeftButton, 0);  // column 1 of row 0
    editor.setText(Control::Text3, "example");
    editor.cmdSave_Click();
    EXPECT_TRUE(platform.messages.empty());                       // no box stops the work to confirm the save,
    EXPECT_EQ(editor.form().status, "地图 example.8H 已保存。");  // a line under the boxes does

    const auto file = fileBytes(mapPath("example"));
    expectBytesAt(file, 0, {0x01, 0, 0, 0});
    expectBytesAt(file, 128, {0, 0, 0, 0, 0, 0, 0, 0});
    expectBytesAt(file, 256, {0, 0, 0, 0});
    expectBytesAt(file, 384, {0, 0, 0, 0});
    expectBytesAt(file, 512, {0x2C, 0x01, 0, 0, 0, 0, 0, 0});
    expectBytesAt(file, 640, {0x03, 0, 'q', 'o', 'x'});
    EXPECT_LE(file.size(), 768u);  // no record after N + 5

    EXPECT_EQ(editor.blockCount(), 1);
    EXPECT_EQ(editor.holderName(), "qox");
    EXPECT_EQ(editor.mapPoint(), (MapPoint{300, 0}));
}

TEST_F(EditorTest, SavesTheStartUpGridAsTheDefaultMap) {
    editor.cmdSave_Click();
    const MapData map = readMap(mapPath("默认"));
    EXPECT_EQ(map.blockCount, 0);
    EXPECT_EQ(map.startPoint, (MapPoint{0, 0}));
    EXPECT_EQ(map.timeLimit, 0);
    EXPECT_EQ(map.highScore, 0);
    EXPECT_EQ(map.holderName, "qox");
    EXPECT_EQ(listMapFiles(appDir / "Maps"), std::vector<std::string>{"默认.8H"});  // nothing else left behind
}

// The clicks come in the order (23,17), (0,1), (5,0), but the file must hold them by row and then
// by column, so the result can't depend on the order of editing. The double-click sets the start
// point: cell (3, 2) becomes 3 * 300, 2 * 300.
TEST_F(EditorTest, StoresCellsInIndexOrderAtThreeHundredUnitsACell) {
    editor.lbl_DblClick(cellIndex(3, 2));
    editor.lbl_MouseDown(cellIndex(23, 17), LeftButton, 0);
    editor.lbl_MouseDown(cellIndex(0, 1), LeftButton, 0);
    editor.lbl_MouseDown(cellIndex(5, 0), LeftButton, 0);
    editor.cmdSave_Click();
    const MapData map = readMap(mapPath("默认"));
    EXPECT_EQ(map.startPoint, (MapPoint{900, 600}));
    EXPECT_EQ(map.blockPoints, (std::vector<MapPoint>{{1500, 0}, {0, 300}, {6900, 5100}}));
    EXPECT_EQ(map.blockCount, 3);
}

TEST_F(EditorTest, ChecksTheBoxesBeforeTouchingTheDisk) {
    struct Case {
        bool ticked;
        const char* limit;
        const char* score;
        const char* name;
        const char* message;
        Control focus;
        const char* holder = "qox";
    };
    const Case cases[] = {
        {true, "x", "0", "m", "时间设置出错!", Control::Text2},
        {false, "", "0", "m", "时间设置出错!", Control::None},  // checked even when off; Text2 is disabled
        {false, "9x", "0", "m", "时间设置出错!", Control::None},
        {true, "5", "", "m", "最高成绩设置出错!", Control::Text1},
        {true, "5", "1 2", "m", "最高成绩设置出错!", Control::Text1},
        {true, "5", "0", "", "请给本地图起名!", Control::Text3},
        {true, "5", "0", "a/b", nullptr, Control::Text3},
        {true, "5", "0", "a\\b", nullptr, Control::Text3},
        {true, "5", "0", ".", nullptr, Control::Text3},
        {true, "5", "0", " .. ", nullptr, Control::Text3},
        {true, "5", "0", "한글", "地图名称含有无法保存的字符(只能用简体中文、英文字母、数字和常用符号),请换一个名称!",
         Control::Text3},  // GBK cannot hold it
        {true, "5", "0", "地图\U0001F40D", nullptr, Control::Text3},
        {true, "5", "0", "地图", nullptr, Control::Text4, "김"},
        {true, "5", "0", " temp ", nullptr, Control::Text3},  // its replay would be the live recording
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + "|" + c.score + "|" + c.name);
        editor.setCheck1(c.ticked);
        editor.setText(Control::Text2, c.limit);
        editor.setText(Control::Text1, c.score);
        editor.setText(Control::Text3, c.name);
        editor.setText(Control::Text4, c.holder);
        const int serial = editor.form().focusSerial;
        platform.messages.clear();
        editor.cmdSave_Click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(platform.messages[0].title, "YoulongEdit");
        if (c.message) {
            EXPECT_EQ(platform.messages[0].text, c.message);
        }
        if (c.focus == Control::None) {
            EXPECT_EQ(editor.form().focusSerial, serial);
        } else {
            EXPECT_GT(editor.form().focusSerial, serial);
            EXPECT_EQ(editor.form().focusRequest, c.focus);
        }
        EXPECT_TRUE(platform.questions.empty());
        EXPECT_FALSE(fs::exists(appDir / "Maps"));
    }
}

// Halves go to the even neighbour: 1.5 and 2.5 both become 2, while 3.5 becomes 4. Spaces around a
// number are accepted, and so is an exponent, as in "1e9".
TEST_F(EditorTest, RoundsAndStoresTheNumbers) {
    struct Case {
        bool ticked;
        const char* limit;
        const char* score;
        int32_t timeLimit, highScore;
    };
    const Case cases[] = {
        {true, ".5", "0", 0, 0},   // the half goes to the even neighbour: no time limit
        {true, "-5", "0", -5, 0},  // no range check
        {true, "1.5", "2.5", 2, 2},
        {true, " 7", "3.5", 7, 4},
        {false, "45", "1e9", 0, 1000000000},  // switched off: 0 whatever Text2 holds
        {true, "99", " 12 ", 99, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + "|" + c.score);
        // Every row saves under the same name. Without removing the folder, the second row would
        // meet an existing map and the question about replacing it.
        fs::remove_all(appDir / "Maps");
        editor.setCheck1(c.ticked);
        editor.setText(Control::Text2, c.limit);
        editor.setText(Control::Text1, c.score);
        editor.cmdSave_Click();
        EXPECT_TRUE(platform.messages.empty());
        const MapData map = readMap(mapPath("默认"));
        EXPECT_EQ(map.timeLimit, c.timeLimit);
        EXPECT_EQ(map.highScore, c.highScore);
        // The editor must keep the rounded numbers that went into the file, not the text that was
        // typed.
        EXPECT_EQ(editor.timeLimit(), c.timeLimit);
        EXPECT_EQ(editor.highScore(), c.highScore);
    }
}

// A number that does not fit a Long passes the check; the save goes on with the value of
// the previous save or open (0 after start-up) in its place, and says which it kept.
TEST_F(EditorTest, ANumberTooLargeForALongKeepsThePreviousValueAndSaysWhich) {
    struct Case {
        bool ticked;
        const char* limit;
        const char* score;
        int32_t timeLimit, highScore;
        const char* told;  // what the message names, or none
    };
    // In order: each save starts from the values the one before left.
    const Case cases[] = {
        {true, "5", "9e9", 5, 0, "最高成绩 9e9 超出了能保存的范围(-2147483648 到 2147483647),保存的是原来的值 0。"},
        {true, "30", "7", 30, 7, nullptr},
        {true, " 3e10 ", "8", 30, 8,
         "时间限制 3e10 超出了能保存的范围(-2147483648 到 2147483647),保存的是原来的值 30。"},
        {true, "2147483647.5", "-2147483649.5", 30, 8, "保存的是原来的值 8。"},
        {false, "3e10", "12", 0, 12, nullptr},  // switched off: 0, and nothing to tell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + "|" + c.score);
        fs::remove_all(appDir / "Maps");
        editor.setCheck1(c.ticked);
        editor.setText(Control::Text2, c.limit);
        editor.setText(Control::Text1, c.score);
        platform.messages.clear();
        editor.cmdSave_Click();
        const MapData map = readMap(mapPath("默认"));
        EXPECT_EQ(map.timeLimit, c.timeLimit);
        EXPECT_EQ(map.highScore, c.highScore);
        EXPECT_EQ(editor.timeLimit(), c.timeLimit);
        EXPECT_EQ(editor.highScore(), c.highScore);
        if (!c.told) {
            EXPECT_TRUE(platform.messages.empty());
            continue;
        }
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Warning);
        EXPECT_NE(platform.messages[0].text.find("地图 默认 已保存。"), std::string::npos);
        EXPECT_NE(platform.messages[0].text.find(c.told), std::string::npos) << platform.messages[0].text;
    }
}

// The previous value is also the one an open put there.
TEST_F(EditorTest, ATooLargeScoreAfterAnOpenKeepsTheOpenedMapsScore) {
    editor.setText(Control::Text1, "45");
    editor.setText(Control::Text3, "kept");
    editor.cmdSave_Click();
    editor.cmdNew_Click();
    editor.cmdRead_Click();
    editor.cmdOK_Click();
    ASSERT_EQ(editor.highScore(), 45);
    editor.setText(Control::Text1, "1e999");
    editor.setText(Control::Text3, "again");
    editor.cmdSave_Click();
    EXPECT_EQ(readMap(mapPath("again")).highScore, 45);
}

// Only the map's name is trimmed, and the file name is built from what remains, so three spaces
// give ".8H". The holder is replaced by "qox" only when it is empty; a single space is stored
// unchanged.
TEST_F(EditorTest, TrimsTheNameAndKeepsTheHolderAsTyped) {
    struct Case {
        const char* typed;
        const char* file;
        const char* holder;
        const char* stored;
    };
    // Each row leads to a different file name, so no row runs into the map saved by an earlier
    // one.
    const Case cases[] = {
        {"  迷宫 ", "迷宫.8H", " ", " "},  // a holder of one space is not "qox"
        {"   ", ".8H", "", "qox"},         // a name of spaces passes the check
        {"一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四五六.8H", "张三", "张三"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        editor.setText(Control::Text3, c.typed);
        editor.setText(Control::Text4, c.holder);
        editor.cmdSave_Click();
        EXPECT_TRUE(platform.messages.empty());
        ASSERT_TRUE(fs::exists(appDir / "Maps" / c.file));
        EXPECT_EQ(readMap(appDir / "Maps" / c.file).holderName, c.stored);
    }
}

// Starts each test with a map on disk and a form that differs from it, so that keeping the old map
// and replacing it give different files. A fatal failure in SetUp skips the test body.
class ReplaceTest : public EditorTest {
protected:
    // An existing map carrying the game's records after N + 5.
    void SetUp() override {
        editor.lbl_MouseDown(2, LeftButton, 0);
        editor.setText(Control::Text1, "5");
        editor.cmdSave_Click();
        ASSERT_TRUE(writeSoloRecord(mapPath("默认"), 1, 12, "abc"));
        ASSERT_TRUE(writeReplayLength(mapPath("默认"), 1, 8));
        ASSERT_TRUE(writeMapPairRecord(mapPath("默认"), 1, PairRecord{"甲", "乙", 3, 4, 3}));
        // The snapshot is taken after the game's records are added, so comparing against it also
        // proves that those records survive.
        before = fileBytes(mapPath("默认"));
        // From here the form holds a second block and a score of 7, none of it saved yet. A
        // replacement would therefore show in the bytes.
        editor.lbl_MouseDown(3, LeftButton, 0);
        editor.setText(Control::Text1, "7");
    }
    std::vector<unsigned char> before;
};

TEST_F(ReplaceTest, AsksAndKeepsTheMapOnNo) {
    platform.answerYes = false;
    editor.cmdSave_Click();
    ASSERT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(platform.questions[0].text, "地图 默认 已经存在,要替换吗?");
    EXPECT_EQ(platform.questions[0].title, "YoulongEdit");
    EXPECT_EQ(fileBytes(mapPath("默认")), before);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(editor.form().status, "") << "nothing was saved";
}

// The new file is built from the form alone: blocks 2 and 3 give x = 600 and 900, and the replay
// and pair records return to their empty values instead of being carried over.
TEST_F(ReplaceTest, ReplacesOnYesAndDropsTheGameRecords) {
    platform.answerYes = true;
    editor.cmdSave_Click();
    ASSERT_EQ(platform.questions.size(), 1u);
    const MapData map = readMap(mapPath("默认"));
    EXPECT_EQ(map.blockPoints, (std::vector<MapPoint>{{600, 0}, {900, 0}}));
    EXPECT_EQ(map.highScore, 7);
    EXPECT_EQ(map.holderName, "qox");
    EXPECT_EQ(map.hasReplay, 0);
    EXPECT_EQ(map.replayLength, 0);
    EXPECT_EQ(map.pairRecord, PairRecord{});
    EXPECT_EQ(listMapFiles(appDir / "Maps"), std::vector<std::string>{"默认.8H"});
}

TEST_F(ReplaceTest, AFullDiskIsSaidAsSuchAndKeepsTheOldMap) {
    platform.answerYes = true;
    {
        FullDiskCalls disk;
        UsingFileCalls using_(disk);
        editor.cmdSave_Click();
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("保存失败:磁盘已满"), std::string::npos) << platform.messages[0].text;
    EXPECT_EQ(editor.form().status, "");
    EXPECT_EQ(fileBytes(mapPath("默认")), before);
    EXPECT_EQ(listMapFiles(appDir / "Maps"), std::vector<std::string>{"默认.8H"});
}

TEST_F(ReplaceTest, AFailedWriteKeepsTheOldMapAndSaysSo) {
    // The new file cannot be written: the old map stays as it was.
    fs::create_directories(temporaryMapPath(appDir / "Maps") / "inside");
    // The temporary path is now a folder, which cannot be opened as a file for writing. The entry
    // inside it also keeps a plain remove from clearing it away.
    platform.answerYes = true;
    editor.cmdSave_Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    EXPECT_NE(platform.messages[0].text.find("保存失败"), std::string::npos);
    EXPECT_EQ(fileBytes(mapPath("默认")), before);
    // The obstacle has to go before the second half, which needs the temporary file to be written
    // and only the final move to fail.
    fs::remove_all(temporaryMapPath(appDir / "Maps"));

    // A folder where the map would go: written, but it cannot take the folder's place.
    platform.messages.clear();
    fs::create_directories(appDir / "Maps" / "blocked.8H" / "inside");
    editor.setText(Control::Text3, "blocked");
    platform.answerYes = true;
    editor.cmdSave_Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    EXPECT_NE(platform.messages[0].text.find("保存失败"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(appDir / "Maps" / "blocked.8H" / "inside"));
    EXPECT_EQ(fileBytes(mapPath("默认")), before);
    EXPECT_EQ(listMapFiles(appDir / "Maps"), std::vector<std::string>{"默认.8H"});  // no temporary file left
    // listMapFiles leaves out the folder blocked.8H, so it may leave out other entries too. The
    // raw count must be 2, the old map and that folder, which rules out a leftover temporary file.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(appDir / "Maps")) ++entries;
    EXPECT_EQ(entries, 2u);
}

TEST_F(EditorTest, CreatesAMissingMapFolderAndReportsOneThatCannotBe) {
    editor.cmdSave_Click();
    EXPECT_TRUE(fs::exists(mapPath("默认")));

    // A plain file now has the folder's name, so the folder cannot be created. The save must
    // report this and leave that file in place.
    fs::remove_all(appDir / "Maps");
    { std::ofstream(appDir / "Maps") << "not a folder"; }
    editor.cmdSave_Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(fs::is_regular_file(appDir / "Maps"));
}

TEST_F(EditorTest, StartUpRemovesEveryTemporaryFileNobodyHoldsWhateverIdItsNameCarries) {
    // A child that has ended stands for an editor killed mid-save; a live process's id,
    // this editor's own among them, stands for an id handed on to another program or the
    // same id in another PID namespace: a file nobody holds is a leftover all the same.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const fs::path maps = appDir / "Maps";
    fs::create_directories(maps);
    auto leftover = [&](const std::string& middle) { return maps / (".youlongedit-" + middle + ".saving"); };
    const std::vector<fs::path> stale = {
        leftover(std::to_string(gone)),
        leftover(std::to_string(::getppid())),                        // a running process's
        temporaryMapPath(maps),                                       // this editor's own id, not held
        maps / (".迷宫.8H." + std::to_string(::getpid()) + ".part"),  // a map's rewrite cut short
        leftover("12ab"),
    };
    const std::vector<fs::path> kept = {maps / "迷宫.8H", maps / ".youlongedit-.saving"};
    for (const fs::path& p : stale) std::ofstream(p) << "half a map";
    for (const fs::path& p : kept) std::ofstream(p) << "x";
    // Being written by another editor right now: held, so it stays.
    const fs::path writing = leftover("99999");
    const int held = createHeld(writing);
    ASSERT_GE(held, 0);

    MapEditor another(platform, appDir);
    another.Form_Load();
    for (const fs::path& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::exists(writing));
    EXPECT_TRUE(platform.messages.empty());
    ::close(held);
}

}  // namespace
}  // namespace youlong::editor::testing
