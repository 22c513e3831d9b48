// Youlong.ini: the byte layout of each record, the defaults, which records each operation
// touches, overlong names and files that cannot be opened.
#include "game/records/settings_file.h"

#include <gtest/gtest.h>

#include "mapfile/record_file.h"
#include "tests/unit/mapfile/temp_dir.h"

namespace youlong {
namespace {

using testing::asBytes;
using testing::Bytes;
using testing::bytesAt;
using testing::readBytes;
using testing::writeBytes;

// Checks Youlong.ini from both sides: the exact bytes each write leaves in the file, and the
// values the readers make of them. The file is a row of 128-byte records, record n starting at (n
// - 1) * 128, and the tests look at those offsets directly so that a matching mistake in reader
// and writer cannot hide. Each test starts with a new folder and no file, so it has to write what
// it wants to read. Fields an operation should leave alone are filled with marker values first,
// which shows whether they were touched.
class SettingsFileTest : public ::testing::Test {
protected:
    std::filesystem::path dir = testing::freshTestDir();
    // Built from dir, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    std::filesystem::path ini = dir / "Youlong.ini";
};

// Lets an expected record be written as its parts, such as a length, the text and the padding.
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(SettingsFileTest, MissingFileGivesTheDefaultsAndIsCreatedEmpty) {
    GameSettings s;
    // With no record to read, speed and length come out as 80 and 5, and the other fields as their
    // zero or empty values. Opening the file is what creates it; reading must not store the
    // defaults, so its size stays 0.
    readPanelSettings(ini, s);
    EXPECT_EQ(s.speedSetting, 80);
    EXPECT_EQ(s.initLength, 5);
    EXPECT_EQ(s.segmentShape, SegmentShape::Square);
    EXPECT_EQ(s.gameMode, GameType::FreePlay);
    EXPECT_EQ(s.mapIndex, 0);
    EXPECT_EQ(s.mapFile, "");
    EXPECT_FALSE(s.twoPlayer);
    EXPECT_EQ(s.heroList1, HeroList{});
    EXPECT_EQ(s.heroList2, HeroList{});
    ASSERT_TRUE(std::filesystem::exists(ini));
    EXPECT_EQ(std::filesystem::file_size(ini), 0u);
}

TEST_F(SettingsFileTest, PanelOkWritesRecordsOneToSixAndEight) {
    GameSettings s;
    s.speedSetting = 90;
    s.initLength = 12;
    s.segmentShape = SegmentShape::Round;
    s.gameMode = GameType::CustomMap;
    s.mapIndex = 2;
    s.mapFile = "Park.8H";
    s.twoPlayer = true;
    // Set in memory only to show that saving the panel leaves the hero lists and the pair record
    // out of the file.
    s.heroList1.names[0] = "not written";
    s.pairRecord.name1 = "not written";
    ASSERT_TRUE(writeGameSettings(ini, s));
    Bytes file = readBytes(ini);
    // Speed and length take four bytes, low byte first: 90 is 5A 00 00 00. Shape, type, map index
    // and the two-player flag take two. A text has a two-byte length before it, so Park.8H is 07
    // 00 and then seven bytes.
    const struct {
        size_t offset;
        Bytes bytes;
    } expected[] = {
        {0, {0x5A, 0, 0, 0}}, {128, {0x0C, 0, 0, 0}}, {256, {1, 0}},
        {384, {1, 0}},        {512, {2, 0}},          {640, concat({{7, 0}, asBytes("Park.8H")})},
        {768, Bytes(128, 0)},  // record 7 untouched: the gap reads as zeros
        {896, {1, 0}},
    };
    for (const auto& e : expected) EXPECT_EQ(bytesAt(file, e.offset, e.bytes.size()), e.bytes) << "byte " << e.offset;
    // Record 8 starts at 7 * 128 = 896 and holds two bytes, so the file ends at 898 and is not
    // padded to a full record.
    EXPECT_EQ(file.size(), 898u) << "records 9 and 10 not written";

    // A file holding only records 1 to 8 reads 9 and 10 as never written.
    GameSettings back;
    // An old value in the target must be cleared when the file has no record 9, not left standing.
    back.pairRecord.name1 = "old";
    readAllSettings(ini, back);
    EXPECT_EQ(back.speedSetting, 90);
    EXPECT_EQ(back.initLength, 12);
    EXPECT_EQ(back.segmentShape, SegmentShape::Round);
    EXPECT_EQ(back.gameMode, GameType::CustomMap);
    EXPECT_EQ(back.mapIndex, 2);
    EXPECT_EQ(back.mapFile, "Park.8H");
    EXPECT_TRUE(back.twoPlayer);
    EXPECT_EQ(back.pairRecord, PairRecord{});
    EXPECT_EQ(back.heroList2, HeroList{});
}

TEST_F(SettingsFileTest, HeroListLayout) {
    HeroList one;
    one.names[0] = "abc";
    one.levels[0] = 3;
    ASSERT_TRUE(writeHeroList(ini, 1, one));
    // Five names come first, each with its two-byte length, then five two-byte levels. Here that
    // is 2 + 3 for abc, 8 for four empty names, 2 for the level 3 and 8 for the other levels: 23
    // bytes.
    Bytes expected = concat({{3, 0, 'a', 'b', 'c'}, Bytes(8, 0), {3, 0}, Bytes(8, 0)});
    ASSERT_EQ(expected.size(), 23u);
    // List 1 is record 7, at byte 768. Asking for 200 bytes and getting 23 also shows that the
    // file ends with the record.
    EXPECT_EQ(bytesAt(readBytes(ini), 6 * 128, 200), expected);

    HeroList seven;
    seven.names[0] = "一二三四五六七";
    // List 2 goes to record 10, not to the record after list 1.
    ASSERT_TRUE(writeHeroList(ini, 2, seven));
    Bytes record10 = bytesAt(readBytes(ini), 9 * 128, 128);
    // The length counts bytes as stored, two for each Chinese character, and not the 21 bytes the
    // name takes as UTF-8 in memory. D2 BB is the first character in the GB encoding.
    EXPECT_EQ(bytesAt(record10, 0, 4), (Bytes{14, 0, 0xD2, 0xBB})) << "7 Chinese characters are 14 bytes";

    GameSettings s;
    readAllSettings(ini, s);
    EXPECT_EQ(s.heroList1, one);
    EXPECT_EQ(s.heroList2, seven);
    // There are lists 1 and 2; another number is refused with false.
    EXPECT_FALSE(writeHeroList(ini, 3, one));
}

TEST_F(SettingsFileTest, DefaultsApplyOnlyToZero) {
    const struct {
        int32_t speed, length;
        int32_t readSpeed, readLength;
    } cases[] = {{0, 0, 80, 5}, {10, 3, 10, 3}, {100, 50, 100, 50}, {-7, 0, -7, 5}};
    for (const auto& c : cases) {
        ASSERT_TRUE(writeLevelSettings(ini, c.speed, c.length, SegmentShape::Round));
        GameSettings all, panel, level;
        readAllSettings(ini, all);
        readPanelSettings(ini, panel);
        readLevelSettings(ini, level);
        // The three readers must agree, or the same file would start a game with different speeds
        // depending on which of them was used.
        for (const GameSettings* s : {&all, &panel, &level}) {
            EXPECT_EQ(s->speedSetting, c.readSpeed) << c.speed;
            EXPECT_EQ(s->initLength, c.readLength) << c.length;
            EXPECT_EQ(s->segmentShape, SegmentShape::Round);
        }
    }
}

TEST_F(SettingsFileTest, EachOperationTouchesOnlyItsRecords) {
    // Fill records 1 to 10 with recognisable values, then check what each reader takes.
    GameSettings full;
    // Every value here differs from what a missing record would give, so a reader that skips a
    // record cannot pass by luck.
    full.speedSetting = 30;
    full.initLength = 20;
    full.segmentShape = SegmentShape::Round;
    full.gameMode = GameType::Challenge;
    full.mapIndex = 4;
    full.mapFile = "a.8H";
    full.twoPlayer = true;
    ASSERT_TRUE(writeGameSettings(ini, full));
    HeroList h;
    h.names = {"a", "b", "c", "d", "e"};
    h.levels = {11, 9, 7, 5, 3};
    ASSERT_TRUE(writeHeroList(ini, 1, h));
    ASSERT_TRUE(writeHeroList(ini, 2, h));
    PairRecord pair{"甲", "乙", 40, 35, 35};
    ASSERT_TRUE(writePairRecord(ini, pair));

    GameSettings panel;
    panel.pairRecord.name1 = "kept";
    readPanelSettings(ini, panel);
    EXPECT_EQ(panel.pairRecord.name1, "kept") << "the panel does not read record 9";
    EXPECT_EQ(panel.heroList1, h);
    EXPECT_EQ(panel.heroList2, h);

    GameSettings level;
    // Differs from the Challenge stored in record 4, so it survives only if the reader stops
    // before that record.
    level.gameMode = GameType::CustomMap;  // the file holds the challenge
    readLevelSettings(ini, level);
    EXPECT_EQ(level.speedSetting, 30);
    EXPECT_EQ(level.gameMode, GameType::CustomMap) << "only records 1 to 3";

    GameSettings index;
    readMapIndex(ini, index);
    EXPECT_EQ(index.mapIndex, 4);
    // The speed is still 0 and not 80: the default comes from the readers that take record 1, not
    // from GameSettings itself.
    EXPECT_EQ(index.speedSetting, 0);

    GameSettings pairOnly;
    readPairRecord(ini, pairOnly);
    EXPECT_EQ(pairOnly.pairRecord, pair);

    // Writing the game settings again leaves 7, 9 and 10 as they are.
    Bytes before = readBytes(ini);
    // Changes a value, so the second write really alters the file while the other records are
    // compared.
    full.speedSetting = 40;
    ASSERT_TRUE(writeGameSettings(ini, full));
    Bytes after = readBytes(ini);
    EXPECT_EQ(bytesAt(after, 6 * 128, 128), bytesAt(before, 6 * 128, 128));
    // 256 bytes from 8 * 128 cover records 9 and 10 together.
    EXPECT_EQ(bytesAt(after, 8 * 128, 256), bytesAt(before, 8 * 128, 256));
}

// Records 3, 4 and 8 read as the choices they stand for; a shape or two-player number no
// choice stores (a damaged file) reads as the game takes it and is written back as that
// choice, a game type is kept as stored.
TEST_F(SettingsFileTest, StoredChoicesReadAsTheirTypes) {
    // The two flags treat odd numbers differently: a shape other than 0 reads as Round, so 7 and
    // -1 do, while two-player is true for 1 alone, so 5 and -1 read as false.
    const struct {
        int16_t shape, type, two;
        SegmentShape readShape;
        GameType readType;
        bool readTwo;
    } cases[] = {
        {0, 0, 0, SegmentShape::Square, GameType::FreePlay, false},
        {1, 1, 1, SegmentShape::Round, GameType::CustomMap, true},
        {0, 2, 0, SegmentShape::Square, GameType::Challenge, false},
        {7, 9, 5, SegmentShape::Round, static_cast<GameType>(9), false},  // a type kept as stored
        {-1, -1, -1, SegmentShape::Round, static_cast<GameType>(-1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shape << " " << c.type << " " << c.two);
        {
            // Writes the records directly, since the settings functions cannot store a shape of 7.
            // The inner block ends the file object's life before the readers open the same path.
            RecordFile f(ini);
            f.write(3, RecordData().putInteger(c.shape));
            f.write(4, RecordData().putInteger(c.type));
            f.write(8, RecordData().putInteger(c.two));
        }
        GameSettings all, panel;
        readAllSettings(ini, all);
        readPanelSettings(ini, panel);
        for (const GameSettings* s : {&all, &panel}) {
            EXPECT_EQ(s->segmentShape, c.readShape);
            EXPECT_EQ(s->gameMode, c.readType);
            EXPECT_EQ(s->twoPlayer, c.readTwo);
        }
        ASSERT_TRUE(writeGameSettings(ini, all));
        const Bytes file = readBytes(ini);
        // The odd number is gone after a save: a shape of 7 was read as Round and is written back
        // as 1.
        EXPECT_EQ(bytesAt(file, 2 * 128, 2), (Bytes{c.readShape == SegmentShape::Round ? uint8_t{1} : uint8_t{0}, 0}));
        // The type goes back with both bytes as they were: 9 is 09 00 and -1 is FF FF.
        EXPECT_EQ(bytesAt(file, 3 * 128, 2), (Bytes{static_cast<uint8_t>(c.type), static_cast<uint8_t>(c.type >> 8)}));
        EXPECT_EQ(bytesAt(file, 7 * 128, 2), (Bytes{c.readTwo ? uint8_t{1} : uint8_t{0}, 0}));
    }
}

TEST_F(SettingsFileTest, IntegersAreStoredAtTheirWidths) {
    // mapIndex -1 (nothing selected) is FF FF in record 5; record 6 starts right at 640.
    GameSettings s;
    s.mapIndex = -1;
    ASSERT_TRUE(writeGameSettings(ini, s));
    Bytes file = readBytes(ini);
    // The two zeros after FF FF show that the index is stored in two bytes; a four-byte write
    // would give FF four times.
    EXPECT_EQ(bytesAt(file, 512, 4), (Bytes{0xFF, 0xFF, 0, 0}));
    GameSettings back;
    readAllSettings(ini, back);
    // The two bytes must be read as a signed number, or nothing selected would come back as 65535.
    EXPECT_EQ(back.mapIndex, -1);
}

TEST_F(SettingsFileTest, MapFileThatIsNoPlainNameMeansNoMapSelected) {
    // A name with a slash, a backslash or just two dots could lead out of the maps folder, so it
    // reads as empty and the index as -1. An empty name is different: it is a normal stored value
    // and leaves the index at 3.
    const struct {
        std::string stored;
        std::string mapFile;
        int16_t mapIndex;
    } cases[] = {
        {"Park.8H", "Park.8H", 3}, {"游龙.8H", "游龙.8H", 3}, {"", "", 3},    {"../Youlong.ini", "", -1},
        {"/etc/passwd", "", -1},   {"..\\x.8H", "", -1},      {"..", "", -1},
    };
    for (const auto& c : cases) {
        GameSettings s;
        // Stored as 3 in each row, so a -1 that comes back can only be due to the name.
        s.mapIndex = 3;
        s.mapFile = c.stored;
        ASSERT_TRUE(writeGameSettings(ini, s));
        GameSettings all, panel;
        readAllSettings(ini, all);
        readPanelSettings(ini, panel);
        for (const GameSettings* r : {&all, &panel}) {
            EXPECT_EQ(r->mapFile, c.mapFile) << c.stored;
            EXPECT_EQ(r->mapIndex, c.mapIndex) << c.stored;
        }
    }
}

TEST_F(SettingsFileTest, OverlongRecordsAreShortenedAndNeverSpill) {
    // Record 10 with five pairs of 7-character names: 180 bytes wanted.
    HeroList pairs;
    for (int i = 0; i < 5; ++i) {
        // Each name takes 14 + 4 + 14 = 32 bytes as stored, with its length 34. Five of them make
        // 170, and the ten bytes of levels bring it to 180, which is 52 more than a record holds.
        pairs.names[static_cast<size_t>(i)] = "一二三四五六七 和 甲乙丙丁戊己庚";
        // The levels run 11, 10, 9, 8, 7, all different, so one that slipped to another place
        // would show.
        pairs.levels[static_cast<size_t>(i)] = static_cast<int16_t>(11 - i);
    }
    ASSERT_TRUE(writeGameSettings(ini, GameSettings{}));
    RecordData marker;
    // Record 11 begins right where record 10 ends, so the first byte written too far would land on
    // this marker.
    ASSERT_TRUE(writeRecordAt(ini, 11, marker.putLong(0x11223344)));
    ASSERT_TRUE(writeHeroList(ini, 2, pairs));
    EXPECT_EQ(bytesAt(readBytes(ini), 10 * 128, 4), (Bytes{0x44, 0x33, 0x22, 0x11})) << "record 11 intact";

    GameSettings s;
    readAllSettings(ini, s);
    for (size_t i = 0; i < 5; ++i) {
        // rfind from position 0 asks whether the full name starts with the one read back. A
        // character cut in half would decode to something else and fail.
        EXPECT_EQ(pairs.names[i].rfind(s.heroList2.names[i], 0), 0u) << "a prefix of the name";
        // Needed beside the prefix check, because an empty name is a prefix of anything.
        EXPECT_FALSE(s.heroList2.names[i].empty());
        EXPECT_EQ(s.heroList2.levels[i], pairs.levels[i]) << "levels keep their place";
    }

    // A map file name over 126 bytes keeps its first 126.
    GameSettings longName;
    // A record has 128 bytes and the length takes two, which leaves 126 for the text.
    longName.mapFile = std::string(200, 'm');
    ASSERT_TRUE(writeGameSettings(ini, longName));
    GameSettings back;
    readAllSettings(ini, back);
    EXPECT_EQ(back.mapFile, std::string(126, 'm'));
    EXPECT_EQ(bytesAt(readBytes(ini), 768, 128), Bytes(128, 0)) << "record 7 untouched";
}

TEST_F(SettingsFileTest, DamagedFileReadsWithoutFailing) {
    // Record 6 claims 60000 bytes, the hero lists hold garbage, values out of range.
    Bytes junk(10 * 128 + 7);
    // A fixed pattern rather than random bytes, so a failure can be repeated.
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<uint8_t>(i * 37 + 11);
    // The low byte comes first: 60 EA is 0xEA60, or 60000, far more than the 126 bytes that can
    // follow.
    junk[640] = 0x60;
    junk[641] = 0xEA;
    writeBytes(ini, junk);
    GameSettings s;
    readAllSettings(ini, s);
    // A stored byte may become up to three bytes of UTF-8, which gives the limit of 3 * 126.
    EXPECT_LE(s.mapFile.size(), 3u * 126) << "no more than the record's bytes, decoded";
    for (const auto& n : s.heroList1.names) EXPECT_LE(n.size(), 3u * 126);
    EXPECT_EQ(readBytes(ini), junk) << "reading changes nothing";
}

TEST_F(SettingsFileTest, UnusableFolderGivesDefaultsAndFailedWrites) {
    // The folder itself does not exist, so the file can be neither opened nor created.
    auto missing = dir / "missing" / "Youlong.ini";
    GameSettings s;
    readAllSettings(missing, s);
    EXPECT_EQ(s.speedSetting, 80);
    EXPECT_EQ(s.initLength, 5);
    EXPECT_FALSE(writeGameSettings(missing, s));
    EXPECT_FALSE(writeHeroList(missing, 1, s.heroList1));
    EXPECT_FALSE(writePairRecord(missing, s.pairRecord));
    EXPECT_FALSE(writeLevelSettings(missing, 10, 10, SegmentShape::Square));
    // A failed write must not create the folder on the way.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

    GameSettings stored;
    // Differs from the default of 80, so reading 50 below shows that the file was really read.
    stored.speedSetting = 50;
    ASSERT_TRUE(writeGameSettings(ini, stored));
    const bool held = testing::withReadOnlyFolder(dir, [&] {
        GameSettings r;
        readAllSettings(ini, r);
        EXPECT_EQ(r.speedSetting, 50) << "a read-only file still reads";
        EXPECT_FALSE(writeGameSettings(ini, r));
        GameSettings none;
        // This file does not exist and cannot be created in a read-only folder; the reader must
        // still fill in the defaults.
        readAllSettings(dir / "other.ini", none);
        EXPECT_EQ(none.speedSetting, 80);
    });
    EXPECT_TRUE(held) << "checks in the read-only folder";
}

}  // namespace
}  // namespace youlong
