// Custom maps and level files loaded into the playfield: obstacles, start cell, countdown, records, refusals.
#include "game/records/settings_file.h"
#include "mapfile/record_file.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

class MapLoading : public FlowTest {
protected:
    std::filesystem::path map(const std::string& name) const { return app / "Maps" / name; }

    void startOn(const MapData& m, const std::string& name = "m.8H") {
        ASSERT_TRUE(writeMap(map(name), m));
        settings(80, 5, 0, 1, name);
        game.Form_Load();
        start();
    }

    static MapData cells(MapPoint start, const std::vector<MapPoint>& blocks = {}, int timeLimit = 0, int score = 0) {
        MapData m;
        m.startPoint = {start.x * 300, start.y * 300};
        for (auto b : blocks) m.blockPoints.push_back({b.x * 300, b.y * 300});
        m.blockCount = static_cast<int32_t>(m.blockPoints.size());
        m.timeLimit = timeLimit;
        m.highScore = score;
        return m;
    }

    bool atTitle() const {
        return !game.inGame && !game.playScreen && game.lbl[kLblStart].visible && game.lbl[kLblTitleYoulong].visible &&
               !game.snakes[0].stepTimer.enabled() && !game.snakes[0].watchTimer.enabled() && !game.imgFood.visible &&
               platform.cursorCount == 0;
    }
};

TEST_F(MapLoading, NoObstaclesKeepTheParkedElementAndTheRecordsFollowInRecordFive) {
    MapData m = cells({11, 8});
    m.holderName = "";
    ASSERT_TRUE(writeMap(map("m.8H"), m));
    ASSERT_TRUE(writeMapPairRecord(map("m.8H"), 0, PairRecord{"甲", "乙", 9, 7, 7}));
    settings(80, 5, 0, 1, "m.8H", 1);
    game.Form_Load();
    start();
    EXPECT_EQ(game.playfield.Block.ubound(), 0);
    EXPECT_FALSE(game.playfield.Block[0].visible);
    EXPECT_EQ(game.playfield.Block[0].left, -10 * cell());
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(qox)");
    // The map's pair record, not the settings file's, is the pair's score to beat.
    EXPECT_EQ(game.lbl[kLblPairHolder1].caption, "(甲)");
    EXPECT_EQ(game.lbl[kLblPairBest].caption, "007");
    EXPECT_EQ(game.highScore, 7);
}

TEST_F(MapLoading, ThreeObstaclesPutHolderReplayLengthAndPairRecordAfterThem) {
    MapData m = cells({11, 8}, {{0, 1}, {5, 5}, {23, 13}});
    m.holderName = "abc";
    ASSERT_TRUE(writeMap(map("m.8H"), m));
    ASSERT_TRUE(writeReplayLength(map("m.8H"), 3, 12));
    ASSERT_TRUE(writeMapPairRecord(map("m.8H"), 3, PairRecord{"x", "y", 4, 5, 4}));
    EXPECT_EQ(recordBytes(map("m.8H"), 8, 5), (std::vector<unsigned char>{3, 0, 'a', 'b', 'c'}));
    EXPECT_EQ(recordBytes(map("m.8H"), 10, 4), (std::vector<unsigned char>{12, 0, 0, 0}));
    EXPECT_EQ(recordBytes(map("m.8H"), 13, 3), (std::vector<unsigned char>{1, 0, 'x'}));

    // Replaying the record game: it begins with its own length, not the setting's 5.
    settings(80, 5, 0, 1, "m.8H");
    game.Form_Load();
    game.recorder.beginPlayback();
    start();
    ASSERT_EQ(game.playfield.Block.ubound(), 2);
    const std::vector<std::pair<float, float>> expected = {{0, 640}, {5 * 640, 5 * 640}, {23 * 640, 13 * 640}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(game.playfield.Block[i].visible);
        EXPECT_EQ(game.playfield.Block[i].width, 640);
        EXPECT_EQ(std::make_pair(game.playfield.Block[i].left, game.playfield.Block[i].top),
                  expected[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(abc)");
    EXPECT_EQ(game.playfield.replayLength, 12);
    EXPECT_EQ(game.snakes[0].body.ubound(), 11);
    EXPECT_EQ(game.lbl[kLblScore].caption, "006");
}

TEST_F(MapLoading, TheWorkedExampleOnA1024By768Screen) {
    MapData m;
    m.startPoint = {3300, 2400};
    m.blockPoints = {{0, 300}};
    m.blockCount = 1;
    startOn(m);
    EXPECT_EQ(game.snakes[0].body[0].left, 7040);
    EXPECT_EQ(game.snakes[0].body[0].top, 5120);
    EXPECT_EQ(game.playfield.Block[0].left, 0);
    EXPECT_EQ(game.playfield.Block[0].top, 640);
}

struct OffGrid {
    const char* what;
    int screenW, screenH;
    MapPoint start;  // map units
    int col, row;    // the cell the head starts in
};

void PrintTo(const OffGrid& c, std::ostream* os) { *os << c.what; }

class MapStart : public MapLoading, public ::testing::WithParamInterface<OffGrid> {};

// A start off this screen's cells, or off the field, is brought to the nearest cell on
// the field, where the step's wrap-around sees it: one step left wraps it to column 23.
TEST_P(MapStart, TakesTheNearestCellOnTheField) {
    const OffGrid c = GetParam();
    platform.screenW = c.screenW;
    platform.screenH = c.screenH;
    MapData m;
    m.startPoint = c.start;
    m.blockPoints = {{299, 600}};  // obstacles keep their exact places
    m.blockCount = 1;
    startOn(m);
    EXPECT_EQ(game.snakes[0].body[0].left, c.col * game.grid.cellSize) << c.what;
    EXPECT_EQ(game.snakes[0].body[0].top, c.row * game.grid.cellSize) << c.what;
    EXPECT_FLOAT_EQ(game.playfield.Block[0].left, static_cast<float>(299 / static_cast<double>(game.grid.mapScale)));
    for (int i = 0; i <= game.snakes[0].body.ubound(); ++i) game.snakes[0].body[i].left = 0;  // column 0 of its row
    game.Form_KeyDown(kKeyLeft);
    EXPECT_EQ(game.snakes[0].body[0].left, (game.grid.cols - 1) * game.grid.cellSize) << c.what;
    EXPECT_TRUE(game.roundLive);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapStart,
    ::testing::Values(OffGrid{"1366 wide: cells of 854 twips", 20490, 11520, {3300, 2400}, 11, 8},
                      OffGrid{"a damaged start far off", 15360, 11520, {1000000000, -1000000000}, 23, 0},
                      OffGrid{"below a 14-row field", 15360, 8640, {150, 7777}, 0, 13}));

TEST_F(MapLoading, ATimeLimitCountsDownAndNoneHidesTheCountdown) {
    startOn(cells({11, 8}, {}, 60));
    EXPECT_TRUE(game.lbl[kLblTimeLeft].visible);
    EXPECT_EQ(game.lbl[kLblTimeLeft].caption, "60");
    game.clock.advanceTo(game.clock.now() + 1000);
    EXPECT_EQ(game.lbl[kLblTimeLeft].caption, "59");

    game.Form_KeyDown(kKeyEsc);
    startOn(cells({11, 8}));
    EXPECT_FALSE(game.lbl[kLblTimeLeft].visible);
    EXPECT_EQ(game.timeLeft, 999);
    EXPECT_FALSE(game.countdownTimer.enabled());
}

TEST_F(MapLoading, ARecordScoreBeyondSixteenBitsIsClamped) {
    startOn(cells({11, 8}, {}, 0, 1000000000));
    EXPECT_EQ(game.highScore, 32767);
    EXPECT_EQ(game.lbl[kLblBest].caption, "32767");
}

// What stands under a refused map's name.
enum class Stands {
    Nothing,
    Folder,       // which cannot be read as a map
    SparseClaim,  // a 2 GiB sparse file whose record 1 claims 16,777,196 obstacles
    ShortClaim,   // a map of one obstacle whose record 1 claims three
};

struct Refusal {
    const char* what;
    int mode;          // 1 custom map, 2 level challenge
    const char* file;  // what stands in Maps/ (custom) or Maps/Ggzj/ (level 3)
    Stands stands;
    const char* named;  // the message names this
    const char* says;   // and says this of it
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.what; }

class MapRefused : public MapLoading, public ::testing::WithParamInterface<Refusal> {};

// A map that is not there or cannot be read: a message naming it, the title back, the
// pointer shown as before, and no file made.
TEST_P(MapRefused, SaysWhichMapAndGoesBackToTheTitle) {
    const Refusal c = GetParam();
    writeLevels();
    std::filesystem::remove(app / "Maps" / "Ggzj" / "03.8H");
    const auto folder = c.mode == 1 ? app / "Maps" : app / "Maps" / "Ggzj";
    const auto path = folder / c.file;
    if (c.stands == Stands::Folder) std::filesystem::create_directory(path);
    if (c.stands == Stands::ShortClaim) writeMapFile(path, 11, 8, {{1, 1}});
    if (c.stands == Stands::SparseClaim || c.stands == Stands::ShortClaim) {
        RecordData claim;
        ASSERT_TRUE(writeRecordAt(path, 1, claim.putLong(c.stands == Stands::ShortClaim ? 3 : 16777196)));
    }
    if (c.stands == Stands::SparseClaim) std::filesystem::resize_file(path, uintmax_t{2} << 30);
    settings(80, 5, 0, c.mode, c.mode == 1 ? c.file : "");
    game.Form_Load();
    game.challenge.level = 3;
    game.challenge.lives = 2;
    const auto before = std::distance(std::filesystem::directory_iterator(folder), {});
    start();
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(atTitle());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find(c.named), std::string::npos) << platform.messages[0].text;
    EXPECT_NE(platform.messages[0].text.find(c.says), std::string::npos) << platform.messages[0].text;
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), before);
    EXPECT_EQ(game.challenge.level, 3);
    EXPECT_EQ(game.challenge.lives, 2);
    // Esc at the title still quits.
    game.Form_KeyDown(kKeyEsc);
    EXPECT_TRUE(platform.ended);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapRefused,
    ::testing::Values(Refusal{"a custom map gone", 1, "gone.8H", Stands::Nothing, "gone.8H", "找不到"},
                      Refusal{"a custom map that is a folder", 1, "dir.8H", Stands::Folder, "dir.8H",
                              "不是一个普通文件"},
                      Refusal{"a custom map claiming more than any field", 1, "big.8H", Stands::SparseClaim, "big.8H",
                              "已经损坏：它记下的障碍数是 16777196，比任何场地的格子都多"},
                      Refusal{"a custom map claiming more than it holds", 1, "short.8H", Stands::ShortClaim, "short.8H",
                              "已经损坏：它记下的障碍数是 3，文件里却最多只有 2 个"},
                      Refusal{"a level file gone", 2, "03.8H", Stands::Nothing, "第03关", "找不到"},
                      Refusal{"a level file that is a folder", 2, "03.8H", Stands::Folder, "03.8H", "不是一个普通文件"},
                      Refusal{"a level file claiming more than any field", 2, "03.8H", Stands::SparseClaim, "03.8H",
                              "比任何场地的格子都多"}));

// The next-level command that finds the next level missing goes back to the title too,
// with the pointer where the title wants it.
TEST_F(MapLoading, ANextLevelThatIsMissingGoesBackToTheTitleFromThePanel) {
    writeLevels();
    std::filesystem::remove(app / "Maps" / "Ggzj" / "04.8H");
    settings(80, 5, 0, 2);
    game.Form_Load();
    game.challenge.level = 3;
    game.challenge.lives = 2;
    start();
    game.snakes[0].score = 5;
    eat();  // 6, the target
    ASSERT_TRUE(game.challenge.nextLevel.Picture3.visible);
    game.challenge.nextLevel.Picture3_KeyPress(kKeyEnter, game.lblC);
    EXPECT_TRUE(atTitle());
    EXPECT_FALSE(game.challenge.nextLevel.Picture3.visible);
    EXPECT_EQ(game.challenge.level, 4);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("04.8H"), std::string::npos);
}

// With no lives left, Esc runs the next-level command first; level 1 missing must not
// send it round again.
TEST_F(MapLoading, EscAfterTheLastLifeWithLevelOneMissingEndsAtTheTitleOnce) {
    writeLevels();
    settings(80, 5, 0, 2);
    ASSERT_TRUE(writeHeroList(ini(), 1, HeroList{{}, {9, 9, 9, 9, 9}}));  // no place on the list
    game.Form_Load();
    game.challenge.level = 5;
    game.challenge.lives = 1;
    start();
    std::filesystem::remove(app / "Maps" / "Ggzj" / "01.8H");
    crash();
    ASSERT_EQ(game.challenge.lives, 0);
    ASSERT_TRUE(game.lbl[kLblGameOver].visible);
    game.Form_KeyDown(kKeyEsc);
    EXPECT_TRUE(atTitle());
    EXPECT_EQ(game.challenge.level, 1);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(MapLoading, ALevelWithNoTargetTakesOne) {
    for (int target : {0, -5}) {
        SCOPED_TRACE(target);
        writeLevels(target);
        settings(80, 5, 0, 2);
        game.Form_Load();
        game.challenge.level = 4;
        game.challenge.lives = 2;
        start();
        EXPECT_EQ(game.highScore, 1);
        EXPECT_EQ(game.lbl[kLblBest].caption, "001");
        game.clock.advanceTo(game.clock.now() + 5000);  // standing still clears nothing
        EXPECT_FALSE(game.challenge.nextLevel.Picture3.visible);
        EXPECT_TRUE(game.roundLive);
        game.Form_KeyDown(kKeyEsc);
    }
}

}  // namespace
}  // namespace youlong
