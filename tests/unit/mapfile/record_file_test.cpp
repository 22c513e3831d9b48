// Record files: encodings, reads past the end, writes that extend, the 128-byte limit, and
// files that cannot be opened.
#include "mapfile/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "mapfile/text_codec.h"
#include "tests/unit/mapfile/temp_dir.h"

namespace youlong {
namespace {

using testing::Bytes;
using testing::bytesAt;
using testing::readBytes;
using testing::writeBytes;

// Exercises the layer that reads and writes numbered 128-byte records, counted from 1. RecordData
// collects members and encodes them on bytes(), shortening strings when they exceed one record;
// RecordFile puts those bytes at the record's place, and a RecordReader takes members out again.
// Nothing in a record marks where a member starts or what type it has, so the get calls must
// follow the order and types of the put calls. Missing bytes read as zero, whereas a write that
// cannot be done reports false.
class RecordFileTest : public ::testing::Test {
protected:
    std::filesystem::path dir = testing::freshTestDir();
    // Built from dir, so it has to be declared after it. No file exists at this path until a test
    // makes one.
    std::filesystem::path file = dir / "records.dat";
};

TEST_F(RecordFileTest, EncodesMembersLittleEndianOneAfterAnother) {
    const struct {
        const char* what;
        RecordData data;
        Bytes bytes;
    } cases[] = {
        {"Long", RecordData().putLong(90), {0x5A, 0, 0, 0}},
        {"negative Long", RecordData().putLong(-2), {0xFE, 0xFF, 0xFF, 0xFF}},
        {"Integer", RecordData().putInteger(-1), {0xFF, 0xFF}},
        {"Integer 300", RecordData().putInteger(300), {0x2C, 0x01}},
        {"String", RecordData().putString("qox"), {3, 0, 'q', 'o', 'x'}},
        {"empty String", RecordData().putString(""), {0, 0}},
        {"Chinese String in GBK", RecordData().putString("游龙"), {4, 0, 0xD3, 0xCE, 0xC1, 0xFA}},
        {"compound", RecordData().putString("a").putInteger(3).putLong(1), {1, 0, 'a', 3, 0, 1, 0, 0, 0}},
    };
    // Members are packed without alignment: in the compound case the string ends after byte 2, so
    // the Integer begins at the odd byte 3 and the Long at byte 5.
    for (const auto& c : cases) EXPECT_EQ(c.data.bytes(), c.bytes) << c.what;
}

TEST_F(RecordFileTest, ReadsBackWhatWasWritten) {
    RecordFile f(file);
    ASSERT_TRUE(f.isWritable());
    RecordData d;
    d.putLong(-123456).putInteger(-300).putString("游龙无双").putInteger(7);
    ASSERT_TRUE(f.write(3, d));
    auto r = f.read(3);
    ASSERT_TRUE(r);
    // Each get call moves on to the next member, so these four follow the order in which the
    // values were put.
    EXPECT_EQ(r->getLong(), -123456);
    EXPECT_EQ(r->getInteger(), -300);
    EXPECT_EQ(r->getString(), "游龙无双");
    EXPECT_EQ(r->getInteger(), 7);
}

TEST_F(RecordFileTest, ReadsPastTheEndGiveZeroBytes) {
    // One record and the first 5 bytes of record 2: the string count there says 3 but
    // only one byte of it is in the file.
    Bytes content(128, 0);
    content[0] = 9;
    for (uint8_t b : Bytes{3, 0, 'a', 'b', 'c'}) content.push_back(b);
    // Drops the last two of the five bytes, leaving the count of 3 and the letter a.
    content.resize(128 + 3);
    writeBytes(file, content);

    RecordFile f(file, OpenMode::ReadOnly);
    auto partly = f.read(2);
    ASSERT_TRUE(partly);
    // The string keeps its stated length of 3, with zero bytes in place of the two that are not in
    // the file.
    EXPECT_EQ(partly->getString(), std::string("a\0\0", 3));
    EXPECT_EQ(partly->getLong(), 0);
    auto wholly = f.read(1000);
    ASSERT_TRUE(wholly);
    EXPECT_EQ(wholly->getLong(), 0);
    EXPECT_EQ(wholly->getString(), "");
    // A record that is only begun counts as one, so 131 bytes make two records. Reading record
    // 1000 did not extend the file.
    EXPECT_EQ(f.recordCount(), 2);
}

TEST_F(RecordFileTest, WritePastTheEndExtendsToItsLastByteWithZeroGap) {
    RecordFile f(file);
    RecordData d;
    ASSERT_TRUE(f.write(3, d.putInteger(0x0102)));
    Bytes content = readBytes(file);
    // Record 3 starts at byte 256 and the Integer takes two bytes, so the file ends at 258 and not
    // at a full 384.
    ASSERT_EQ(content.size(), 2u * 128 + 2);
    EXPECT_EQ(bytesAt(content, 0, 256), Bytes(256, 0));
    EXPECT_EQ(bytesAt(content, 256, 2), (Bytes{0x02, 0x01}));
}

TEST_F(RecordFileTest, WriteReplacesOnlyItsOwnBytes) {
    // Records 1 and 2 full of 0xAA; writing a 2-byte Integer to record 1 leaves the
    // other 126 bytes of it and all of record 2 as they were.
    writeBytes(file, Bytes(256, 0xAA));
    RecordFile f(file);
    RecordData d;
    ASSERT_TRUE(f.write(1, d.putInteger(0)));
    // Little more than the two bytes of the Integer is at stake here: comparing the whole file
    // also catches padding of the record with zeros.
    Bytes expected(256, 0xAA);
    expected[0] = expected[1] = 0;
    EXPECT_EQ(readBytes(file), expected);
}

TEST_F(RecordFileTest, HeldOpenFileReadsEachRecordJustWritten) {
    // The replay files: one record written, read back, the next written, and so on.
    RecordFile f(file);
    for (int i = 1; i <= 50; ++i) {
        RecordData d;
        // Reading the record back through the same object right after the write shows that written
        // data is visible without closing the file, and that reads and writes do not upset each
        // other's position.
        ASSERT_TRUE(f.write(i, d.putInteger(static_cast<int16_t>(37 + i % 4)).putInteger(static_cast<int16_t>(i * 3))));
        auto r = f.read(i);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->getInteger(), 37 + i % 4);
        EXPECT_EQ(r->getInteger(), i * 3);
    }
    EXPECT_EQ(readBytes(file).size(), 49u * 128 + 4);
}

TEST_F(RecordFileTest, OverlongDataIsShortenedLongestStringFirst) {
    // Five 34-byte pair names and five levels: 180 bytes, over by 52.
    RecordData d;
    std::string pair = "一二三四五六七 和 甲乙丙丁戊己庚";  // 14 + 4 + 14 = 32 GBK bytes
    for (int i = 0; i < 5; ++i) d.putString(pair);
    for (int i = 0; i < 5; ++i) d.putInteger(static_cast<int16_t>(i + 1));
    Bytes bytes = d.bytes();
    // Five string counts and five Integers take 20 bytes, which leaves 108 for the names, about 21
    // each of their 32.
    EXPECT_LE(bytes.size(), 128u);

    // Starts as zeros, so that data shorter than a record leaves zero bytes behind it, as a read
    // from a file would.
    RecordBytes record{};
    std::copy(bytes.begin(), bytes.end(), record.begin());
    RecordReader r(record);
    size_t total = 0;
    size_t shortest = SIZE_MAX, longest = 0;
    for (int i = 0; i < 5; ++i) {
        std::string name = r.getString();
        std::string gbk = toGbk(name);
        // These three bytes are the UTF-8 replacement character, which decoding half a GBK
        // character would give.
        EXPECT_EQ(name.find("\xEF\xBF\xBD"), std::string::npos) << "cut inside a character";
        EXPECT_EQ(pair.rfind(name, 0), 0u) << "kept a prefix of the name";
        total += gbk.size();
        shortest = std::min(shortest, gbk.size());
        longest = std::max(longest, gbk.size());
    }
    // Chinese characters take two GBK bytes and are cut whole, so names of equal length can end up
    // that far apart.
    EXPECT_LE(longest - shortest, 2u) << "shortened evenly, the longest first";
    // Of the 108 bytes available up to 5 may stay unused, one for each name, where a whole
    // character no longer fits.
    EXPECT_GE(total, 128u - 10 - 10 - 5) << "no more cut than needed";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.getInteger(), i + 1) << "numbers keep their place";
}

TEST_F(RecordFileTest, OnlyTheLongStringIsShortenedWhenThatIsEnough) {
    RecordData d;
    d.putString("short").putString(std::string(500, 'x')).putInteger(42);
    Bytes bytes = d.bytes();
    ASSERT_EQ(bytes.size(), 128u);
    RecordBytes record{};
    std::copy(bytes.begin(), bytes.end(), record.begin());
    RecordReader r(record);
    EXPECT_EQ(r.getString(), "short");
    // The short string takes 7 bytes with its count, the long one's count 2 and the Integer 2, so
    // 117 letters remain and the record is exactly full.
    EXPECT_EQ(r.getString(), std::string(128 - 7 - 2 - 2, 'x'));
    EXPECT_EQ(r.getInteger(), 42);
}

TEST_F(RecordFileTest, DataThatFitsExactlyIsNotTouched) {
    RecordData d;
    d.putString(std::string(126, 'y'));
    EXPECT_EQ(d.bytes().size(), 128u);
    RecordData chinese;
    chinese.putString(std::string(62, 'a') + std::string("中"));  // 2 + 62 + 2 = 66
    EXPECT_EQ(chinese.bytes().size(), 66u);
}

TEST_F(RecordFileTest, WrittenOverlongRecordNeverReachesTheNextRecord) {
    writeBytes(file, Bytes(3 * 128, 0x55));
    RecordFile f(file);
    RecordData d;
    ASSERT_TRUE(f.write(1, d.putString(std::string(1000, 'z'))));
    Bytes content = readBytes(file);
    // The stored count is the shortened length, 126, and not the 1000 that was put, so a reader
    // finds the string's true end.
    EXPECT_EQ(bytesAt(content, 0, 2), (Bytes{126, 0}));
    EXPECT_EQ(bytesAt(content, 128, 256), Bytes(256, 0x55));
}

TEST_F(RecordFileTest, DamagedStringCountStopsAtTheRecordEnd) {
    // Record 2 is filled with the same letter, so a read that ran on past record 1 would show up
    // as a string longer than 126.
    Bytes content(256, 'q');
    content[0] = 0xFF;
    content[1] = 0xFF;  // 65535 bytes claimed
    writeBytes(file, content);
    auto r = readRecordAt(file, 1);
    EXPECT_EQ(r.getString(), std::string(126, 'q'));
    EXPECT_EQ(r.getInteger(), 0) << "members after the record's end read as zero";
}

TEST_F(RecordFileTest, RecordNumbersOutsideTheRangeAreRefused) {
    RecordFile f(file);
    RecordData d;
    d.putLong(1);
    // Zero and below lie before the first record, and the other two above the largest number. For
    // INT64_MAX the byte offset would not even fit into 64 bits.
    for (int64_t n : {int64_t{0}, int64_t{-1}, kMaxRecordNumber + 1, INT64_MAX}) {
        // A refused number gives no record at all, unlike a valid number past the end, which gives
        // one of zeros.
        EXPECT_FALSE(f.read(n)) << n;
        EXPECT_FALSE(f.write(n, d)) << n;
    }
    // Opening created the file empty, and the refused writes left it that way.
    EXPECT_EQ(f.size(), 0);
}

TEST_F(RecordFileTest, OpenModesCreateOnlyWhereAsked) {
    {
        // The inner blocks end each file's life before the folder is examined, so what is checked
        // is the state after closing.
        RecordFile f(dir / "a", OpenMode::ReadOnly);
        EXPECT_FALSE(f.isOpen());
    }
    {
        RecordFile f(dir / "b", OpenMode::ExistingOnly);
        EXPECT_FALSE(f.isOpen());
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
    EXPECT_FALSE(std::filesystem::exists(dir / "b"));
    {
        RecordFile f(dir / "c");
        EXPECT_TRUE(f.isWritable());
    }
    EXPECT_EQ(std::filesystem::file_size(dir / "c"), 0u) << "created empty";

    writeBytes(file, Bytes(300, 1));
    {
        RecordFile f(file, OpenMode::Replace);
        EXPECT_TRUE(f.isWritable());
    }
    EXPECT_EQ(std::filesystem::file_size(file), 0u) << "replaced by an empty file";
}

TEST_F(RecordFileTest, UnopenableFileReadsAsNeverWrittenAndRefusesWrites) {
    std::filesystem::create_directory(dir / "folder");
    const std::filesystem::path places[] = {
        dir / "missing" / "Youlong.ini",  // missing folder
        dir / "folder",                   // a folder, not a file
        "/proc/youlong-test.dat",         // a place nobody may create files
    };
    for (const auto& p : places) {
        RecordFile f(p);
        EXPECT_FALSE(f.isOpen()) << p;
        auto r = f.read(1);
        // Having no open file is not the same as a bad record number: the read still yields a
        // record, filled with zeros, so callers may use it without checking isOpen first.
        ASSERT_TRUE(r) << p;
        EXPECT_EQ(r->getLong(), 0);
        RecordData d;
        EXPECT_FALSE(f.write(1, d.putLong(5))) << p;
        // The helpers that open a file for a single record behave the same way, giving false for a
        // write and zeros for a read.
        EXPECT_FALSE(writeRecordAt(p, 1, d)) << p;
        EXPECT_EQ(readRecordAt(p, 1).getLong(), 0) << p;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(RecordFileTest, ReadOnlyFolderStillReadsItsFiles) {
    RecordData d;
    ASSERT_TRUE(writeRecordAt(file, 2, d.putLong(77)));
    const bool held = testing::withReadOnlyFolder(dir, [&] {
        // The default mode asks for writing but settles for reading when the file exists and may
        // not be written. Callers therefore have to look at isWritable, since isOpen alone does
        // not promise that a write will succeed.
        RecordFile f(file);
        EXPECT_TRUE(f.isOpen());
        EXPECT_FALSE(f.isWritable());
        EXPECT_EQ(f.read(2)->getLong(), 77);
        EXPECT_FALSE(f.write(2, d));
        RecordFile fresh(dir / "new.dat");
        // Here there is nothing to fall back on: the file does not exist and the folder does not
        // let it be created.
        EXPECT_FALSE(fresh.isOpen());
        EXPECT_EQ(fresh.read(1)->getLong(), 0);
    });
    EXPECT_TRUE(held) << "checks in the read-only folder";
    EXPECT_FALSE(std::filesystem::exists(dir / "new.dat"));
}

TEST_F(RecordFileTest, MovedFileKeepsItsDescriptor) {
    RecordFile a(file);
    RecordFile b = std::move(a);
    EXPECT_FALSE(a.isOpen());  // NOLINT(bugprone-use-after-move): the moved-from file is what is tested
    RecordData d;
    // The target of the move can write at once, so it took over the open file and its right to
    // write.
    EXPECT_TRUE(b.write(1, d.putLong(1)));
    a = std::move(b);
    EXPECT_TRUE(a.isWritable());
    a.close();
    EXPECT_FALSE(a.write(1, d));
    // The four bytes written through b are still there after the move back, the close and the
    // refused write.
    EXPECT_EQ(readBytes(file), (Bytes{1, 0, 0, 0}));
}

}  // namespace
}  // namespace youlong
