// The .8H map format: byte layouts, round trips, the game's record writers, and damaged,
// short and missing files.
#include "mapfile/map_file.h"

#include <gtest/gtest.h>

#include <random>

#include "mapfile/record_file.h"
#include "tests/support/killing_file_calls.h"
#include "tests/unit/mapfile/temp_dir.h"

namespace youlong {
namespace {

using testing::Bytes;
using testing::bytesAt;
using testing::readBytes;
using testing::writeBytes;

// Each test starts from its own fresh folder, and the map file is not created until a test writes
// it. The folder must stay declared before the file: members are initialised in declaration order,
// and the second is built from the first.
class MapFileTest : public ::testing::Test {
protected:
    std::filesystem::path dir = testing::freshTestDir();
    std::filesystem::path file = dir / "Park.8H";
};

// Bytes expected at an offset of a file.
struct At {
    size_t offset;
    Bytes bytes;
};

// Compares only the listed ranges. Bytes between them are not looked at, so a test that cares
// about the rest also checks the file's size or compares the whole content.
void expectBytes(const Bytes& content, const std::vector<At>& expected, const char* what) {
    for (const auto& e : expected)
        EXPECT_EQ(bytesAt(content, e.offset, e.bytes.size()), e.bytes) << what << " at byte " << e.offset;
}

// The block count stays unset: writeMap takes the number for record 1 from the obstacle list, as
// the leading 1 in the byte examples shows.
MapData oneObstacleMap() {
    MapData m;
    m.blockPoints = {{300, 0}};
    m.holderName = "qox";
    return m;
}

TEST_F(MapFileTest, ByteExamples) {
    // One obstacle in column 1 of row 0, start top-left, no limit, score 0, holder qox.
    ASSERT_TRUE(writeMap(file, oneObstacleMap()));
    Bytes editorMap = readBytes(file);
    // The holder's record starts at 640 and takes a 2-byte length and 3 letters, so the file ends
    // at 645: the last record is not padded to 128 bytes.
    EXPECT_EQ(editorMap.size(), 645u) << "nothing written after the holder's name";
    expectBytes(editorMap,
                {{0, {1, 0, 0, 0}},
                 {128, Bytes(8, 0)},
                 {256, {0, 0, 0, 0}},
                 {384, {0, 0, 0, 0}},
                 {512, {0x2C, 1, 0, 0, 0, 0, 0, 0}},
                 {640, {3, 0, 0x71, 0x6F, 0x78}}},
                "editor's map");

    // A record of 12 points by abc, who started with length 8, on a map of 3 obstacles:
    // written in the game's order, length first.
    MapData three;
    three.blockPoints = {{0, 300}, {300, 300}, {600, 300}};
    three.holderName = "qox";
    ASSERT_TRUE(writeMap(file, three));
    ASSERT_TRUE(writeReplayLength(file, 3, 8));
    ASSERT_TRUE(writeSoloRecord(file, 3, 12, "abc"));
    // Three obstacles move the holder to record 8, at 7 * 128. The length stored first must still
    // be 8 afterwards, as the solo record has to leave it alone while it sets the score, the name
    // and the replay flag.
    expectBytes(
        readBytes(file),
        {{3 * 128, {0x0C, 0, 0, 0}}, {7 * 128, {3, 0, 'a', 'b', 'c'}}, {8 * 128, {1, 0}}, {9 * 128, {8, 0, 0, 0}}},
        "after a one-player record");
    MapData back = readMap(file);
    EXPECT_EQ(back.highScore, 12);
    EXPECT_EQ(back.holderName, "abc");
    EXPECT_EQ(back.hasReplay, 1);
    EXPECT_EQ(back.replayLength, 8);
    EXPECT_EQ(back.blockPoints, three.blockPoints);
}

TEST_F(MapFileTest, NoObstaclesPutsTheRecordsFromRecordFive) {
    MapData m;
    m.holderName = "qox";
    ASSERT_TRUE(writeMap(file, m));
    ASSERT_TRUE(writeReplayLength(file, 0, 20));
    ASSERT_TRUE(writeSoloRecord(file, 0, 33, "游龙"));
    // The pair record packs its fields without gaps: length 2, "ab", length 1, "c", then three
    // 2-byte numbers. That makes 2 + 2 + 2 + 1 + 6 = 13 bytes, the tail in the size check below.
    ASSERT_TRUE(writeMapPairRecord(file, 0, PairRecord{"ab", "c", 9, 7, 7}));
    expectBytes(readBytes(file),
                {{0, {0, 0, 0, 0}},
                 {4 * 128, {4, 0, 0xD3, 0xCE, 0xC1, 0xFA}},
                 {5 * 128, {1, 0}},
                 {6 * 128, {20, 0, 0, 0}},
                 {9 * 128, {2, 0, 'a', 'b', 1, 0, 'c', 9, 0, 7, 0, 7, 0}}},
                "map without obstacles");
    EXPECT_EQ(readBytes(file).size(), 9u * 128 + 13);
}

TEST_F(MapFileTest, FreshMapRoundTripsAndShowsNoGameRecords) {
    MapData m;
    m.startPoint = {900, 600};
    m.timeLimit = 120;
    m.highScore = 1000000000;  // the editor's box accepts 1e9
    // 432 obstacles fill 18 rows of 24 cells, 300 units apart: i = 25 gives column 1 of row 1, the
    // point {300, 300}.
    for (int32_t i = 0; i < 432; ++i) m.blockPoints.push_back({300 * (i % 24), 300 * (i / 24)});
    m.holderName = "蛇王七个字的名";
    ASSERT_TRUE(writeMap(file, m));

    MapData back = readMap(file);
    // Reading fills in the count that the written map left unset, so the expected value needs it
    // before the two can be compared whole.
    m.blockCount = 432;
    EXPECT_EQ(back, m);
    EXPECT_EQ(back.hasReplay, 0);
    EXPECT_EQ(back.replayLength, 0);
    EXPECT_EQ(back.pairRecord, PairRecord{});
}

TEST_F(MapFileTest, WriteMapReplacesTheWholeEarlierFile) {
    MapData big = oneObstacleMap();
    big.blockPoints.resize(20);
    ASSERT_TRUE(writeMap(file, big));
    // With 20 obstacles the pair record lies at 29 * 128 = 3712, far past the end of the small
    // map. A rewrite in place would leave these old bytes behind, so the size check catches it.
    ASSERT_TRUE(writeMapPairRecord(file, 20, PairRecord{"a", "b", 5, 5, 5}));
    ASSERT_TRUE(writeMap(file, oneObstacleMap()));
    EXPECT_EQ(readBytes(file).size(), 645u);
    EXPECT_EQ(readMap(file).pairRecord, PairRecord{});
}

TEST_F(MapFileTest, ReplayLengthIsALongReadBackAsAnInteger) {
    ASSERT_TRUE(writeMap(file, oneObstacleMap()));
    // The file keeps all four bytes, low byte first, but the reader takes only the low 16 bits:
    // 0x10005 comes back as 5.
    ASSERT_TRUE(writeReplayLength(file, 1, 0x10005));
    EXPECT_EQ(bytesAt(readBytes(file), 7 * 128, 4), (Bytes{5, 0, 1, 0}));
    EXPECT_EQ(readMap(file).replayLength, 5);
}

TEST_F(MapFileTest, GameWritersChangeNothingButTheirRecords) {
    MapData m = oneObstacleMap();
    m.timeLimit = 60;
    m.highScore = 10;
    ASSERT_TRUE(writeMap(file, m));
    Bytes before = readBytes(file);
    ASSERT_TRUE(writeMapPairRecord(file, 1, PairRecord{"甲", "乙", 40, 30, 30}));
    Bytes after = readBytes(file);
    // The pair record of a one-obstacle map starts at 10 * 128 = 1280, past the old end at 645.
    // The file grows, and the old bytes must remain its exact beginning.
    EXPECT_EQ(bytesAt(after, 0, before.size()), before);
    EXPECT_EQ(readMap(file).pairRecord, (PairRecord{"甲", "乙", 40, 30, 30}));
}

TEST_F(MapFileTest, GameWritersRefuseAMissingOrChangedMap) {
    // Zero is the count a missing file reads as, so agreement on the count must not be enough to
    // let a writer create the file.
    EXPECT_FALSE(writeSoloRecord(file, 0, 5, "abc"));
    EXPECT_FALSE(writeReplayLength(file, 0, 5));
    EXPECT_FALSE(writeMapPairRecord(file, 0, {}));
    EXPECT_FALSE(std::filesystem::exists(file)) << "no stray map created";

    // The editor replaced the map with one of 3 obstacles while the game played the old
    // one of 1: the game's record must not land on an obstacle.
    MapData replaced = oneObstacleMap();
    replaced.blockPoints = {{0, 0}, {300, 0}, {600, 0}};
    ASSERT_TRUE(writeMap(file, replaced));
    Bytes before = readBytes(file);
    // For a count of 1 the holder's name belongs at byte 640, which in the new map is the second
    // of three obstacles. The writer compares the caller's count with the file's and refuses.
    EXPECT_FALSE(writeSoloRecord(file, 1, 50, "abc"));
    EXPECT_FALSE(writeMapPairRecord(file, -1, {}));
    EXPECT_EQ(readBytes(file), before);
}

TEST_F(MapFileTest, MissingFileReadsAsZerosAndCreatesNothing) {
    EXPECT_EQ(readMap(file), MapData{});
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(readMap(dir / "no-folder" / "x.8H"), MapData{});
    EXPECT_EQ(readMap(dir), MapData{}) << "a folder is no map";
}

TEST_F(MapFileTest, ShortAndEmptyFilesReadWhatTheyHold) {
    writeBytes(file, {});
    EXPECT_EQ(readMap(file), MapData{});

    // Records 1 to 3 only, the last one cut short: a time limit of 0x0102 in 2 bytes.
    Bytes content(256, 0);
    content[128] = 0x2C;
    content[129] = 0x01;
    content.push_back(0x02);
    content.push_back(0x01);
    writeBytes(file, content);
    // The file is 258 bytes long. The two bytes present form the low half of the time limit, and
    // the records beyond the end read as zero or empty.
    MapData m = readMap(file);
    EXPECT_EQ(m.startPoint, (MapPoint{300, 0}));
    EXPECT_EQ(m.timeLimit, 0x0102);
    EXPECT_EQ(m.highScore, 0);
    EXPECT_EQ(m.holderName, "");
}

// The 645 bytes make 6 records, the last one partial, and 4 come before the obstacles, so at most
// 2 can be read. A claim of 2 fits and is accepted; INT32_MAX is cut to 2, which no longer equals
// record 1, so writing is refused.
TEST_F(MapFileTest, ObstacleCountIsBoundedByTheFile) {
    // The editor's map of one obstacle (6 records in the file), record 1 damaged in
    // different ways. The game's writers accept only a count the file really has.
    const struct {
        const char* what;
        int32_t declared;
        size_t blocks;
        bool writable;
    } cases[] = {
        {"true count", 1, 1, true},
        {"negative", -5, 0, false},
        {"most negative", INT32_MIN, 0, false},
        {"one more: the holder's record reads as an obstacle", 2, 2, true},
        {"huge", INT32_MAX, 2, false},
    };
    for (const auto& c : cases) {
        // Every case starts from a whole map again, because the previous one damaged record 1 and
        // may have added a record.
        ASSERT_TRUE(writeMap(file, oneObstacleMap()));
        RecordData d;
        ASSERT_TRUE(writeRecordAt(file, 1, d.putLong(c.declared)));
        MapData m = readMap(file);
        EXPECT_EQ(m.blockPoints.size(), c.blocks) << c.what;
        EXPECT_EQ(m.blockCount, static_cast<int32_t>(m.blockPoints.size())) << c.what;
        EXPECT_EQ(writeSoloRecord(file, m.blockCount, 1, "x"), c.writable) << c.what;
        EXPECT_EQ(readMap(file).blockPoints.size(), c.blocks) << c.what;
    }
    ASSERT_TRUE(writeMap(file, oneObstacleMap()));
    EXPECT_EQ(readMap(file).holderName, "qox");
}

TEST_F(MapFileTest, AClaimBeyondAnyFieldIsDamagedAndReadNoFurtherThanAFieldHolds) {
    // Record 1 against what the file holds, sparse files standing for large ones: the
    // readers make a bounded number of calls and never make room for the claim.
    const struct {
        const char* what;
        int32_t declared;
        int64_t fileBytes;
        size_t blocks;
        MapFileState state;
    } cases[] = {
        {"every cell of the largest field", kMaxBlockCount, (kMaxBlockCount + 5) * 128, kMaxBlockCount,
         MapFileState::Read},
        {"one more than any field, all in the file", kMaxBlockCount + 1, (kMaxBlockCount + 6) * 128, kMaxBlockCount,
         MapFileState::Damaged},
        {"16,777,196 in a 2 GiB file that could hold them", 16777196, int64_t{2} << 30, kMaxBlockCount,
         MapFileState::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        RecordData count;
        ASSERT_TRUE(writeRecordAt(file, 1, count.putLong(c.declared)));
        std::filesystem::resize_file(file, static_cast<uintmax_t>(c.fileBytes));
        KillingFileCalls counting;
        // Starts as a state no case expects, so a reader that forgot to set it would fail the
        // check.
        MapFileState state = MapFileState::Missing;
        MapData map;
        {
            UsingFileCalls using_(counting);
            counting.arm();
            map = readMap(file, state);
        }
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(map.blockPoints.size(), c.blocks);
        // Capacity is checked as well as size, since reserving for the claim first and trimming
        // later would still take the memory. The call limit allows about one call per obstacle and
        // a few for the rest.
        EXPECT_LE(map.blockPoints.capacity(), static_cast<size_t>(kMaxBlockCount));
        EXPECT_LT(counting.calls(), kMaxBlockCount + 20);
        MapFileState holderState = MapFileState::Missing;
        readMapHolder(file, holderState);
        EXPECT_EQ(holderState, c.state);
        EXPECT_EQ(mapDamage(file).empty(), c.state == MapFileState::Read) << mapDamage(file);
        // The game's writers refuse a map read as damaged (its count is not record 1).
        if (c.state == MapFileState::Damaged) {
            EXPECT_FALSE(writeSoloRecord(file, map.blockCount, 1, "x"));
        }
    }
}

TEST_F(MapFileTest, RandomGarbageNeverFails) {
    // The fixed seed gives the same 200 files on every run, so a failure can be repeated.
    std::mt19937 rng(12345);
    for (int round = 0; round < 200; ++round) {
        Bytes junk(rng() % 4000);
        for (auto& b : junk) b = static_cast<uint8_t>(rng());
        writeBytes(file, junk);
        MapData m = readMap(file);
        ASSERT_GE(m.blockCount, 0);
        ASSERT_LE(m.blockPoints.size(), junk.size() / 128);
        ASSERT_EQ(m.blockCount, static_cast<int32_t>(m.blockPoints.size()));
    }
}

TEST_F(MapFileTest, OverlongNamesAreShortenedWithinTheirRecord) {
    MapData m = oneObstacleMap();
    // The record has 126 bytes left after its 2-byte length. The 101 single-byte letters make that
    // limit fall inside the thirteenth Chinese character, so only twelve stay: 101 + 24 = 125
    // bytes.
    m.holderName = std::string(1, 'a') + std::string(100, 'b') + "游龙无双游龙无双游龙无双游";  // 127 bytes in GBK
    ASSERT_TRUE(writeMap(file, m));
    EXPECT_EQ(readMap(file).holderName, std::string(1, 'a') + std::string(100, 'b') + "游龙无双游龙无双游龙无双")
        << "cut at a character boundary";

    PairRecord pair{std::string(100, 'x'), std::string(100, 'y'), 1, 2, 1};
    ASSERT_TRUE(writeMapPairRecord(file, 1, pair));
    PairRecord back = readMap(file).pairRecord;
    // Two lengths and three numbers take 10 of the 128 bytes, leaving 118 for both names, here 59
    // each. Without the cut the numbers would run past the record.
    EXPECT_EQ(back.name1.size() + back.name2.size(), 118u);
    EXPECT_EQ(back.name1, std::string(59, 'x'));
    EXPECT_EQ(back.name2, std::string(59, 'y'));
    EXPECT_EQ(back.pairScore, 1);
}

TEST_F(MapFileTest, UnwritablePlacesReportFailure) {
    EXPECT_FALSE(writeMap(dir / "no-folder" / "x.8H", oneObstacleMap()));
    EXPECT_FALSE(writeMap("/proc/youlong-test.8H", oneObstacleMap()));
    ASSERT_TRUE(writeMap(file, oneObstacleMap()));
    const bool held = testing::withReadOnlyFolder(dir, [&] {
        EXPECT_EQ(readMap(file).holderName, "qox") << "a read-only map still reads";
        // The existing map cannot be changed either: a record is saved by writing a new file in
        // the folder and renaming it over the old one, which needs a writable folder.
        EXPECT_FALSE(writeSoloRecord(file, 1, 9, "abc"));
        EXPECT_FALSE(writeMap(file, MapData{}));
        EXPECT_FALSE(writeMap(dir / "new.8H", MapData{}));
        EXPECT_EQ(readMap(file).holderName, "qox");
    });
    EXPECT_TRUE(held) << "checks in the read-only folder";
}

// A plain cast would keep only the low 16 bits and turn 32768 into -32768 and 1000000000 into
// -13824. The cases sit on both limits and one step beyond each.
TEST(ClampScore, KeepsIntegerScoresAndClampsTheRest) {
    const struct {
        int32_t in;
        int16_t out;
    } cases[] = {{0, 0},           {32767, 32767},   {32768, 32767},      {1000000000, 32767},
                 {-32768, -32768}, {-32769, -32768}, {INT32_MIN, -32768}, {-5, -5}};
    for (const auto& c : cases) EXPECT_EQ(clampScore(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace youlong
