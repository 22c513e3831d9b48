// The map listing both programs share, and how a reader reports the file it found.
#include "mapfile/map_listing.h"

#include <gtest/gtest.h>

#include "mapfile/map_file.h"
#include "mapfile/record_file.h"
#include "mapfile/text_codec.h"
#include "tests/unit/mapfile/temp_dir.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

TEST(MapListing, RegularFilesEndingInTheExtensionInByteOrder) {
    const fs::path dir = testing::freshTestDir();
    for (const char* name :
         {"默认.8H", "b.8H", "B.8H", "a b.8H", "a.8H", ".8H", "lower.8h", "x.8H.bak", "8H", "notes.txt"})
        testing::writeBytes(dir / name, {});
    fs::create_directory(dir / "Ggzj");
    fs::create_directory(dir / "folder.8H");
    fs::create_symlink(dir / "nowhere", dir / "dangling.8H");

    const std::vector<std::string> expected{".8H", "B.8H", "a b.8H", "a.8H", "b.8H", "默认.8H"};
    EXPECT_EQ(listMapFiles(dir), expected);
    EXPECT_EQ(listMapFiles(dir), expected);  // the same on every run
}

// What the game could not show or find again is not listed: every listed name is playable.
TEST(MapListing, NamesThatCannotBeShownOrStoredAreLeftOut) {
    const fs::path dir = testing::freshTestDir();
    const std::string fits = std::string(123, 'a') + ".8H";     // 126 GBK bytes: the most
    const std::string tooLong = std::string(124, 'a') + ".8H";  // 127
    std::string chinese;  // 61 Chinese characters and ".8H": 125 GBK bytes, 186 UTF-8 bytes
    for (int i = 0; i < 61; ++i) chinese += "龙";
    chinese += ".8H";
    const std::string gbkBytes = "\xd3\xce\xc1\xfa.8H";  // 游龙 as GBK bytes, not UTF-8
    const std::string korean = "한글.8H";                // UTF-8 that GBK cannot hold
    for (const std::string& name : {fits, tooLong, chinese, gbkBytes, korean, std::string(255 - 3, 'z') + ".8H"})
        testing::writeBytes(dir / name, {});
    EXPECT_EQ(listMapFiles(dir), (std::vector<std::string>{fits, chinese}));
    for (const std::string& name : listMapFiles(dir)) EXPECT_LE(toGbk(name).size(), 126u);
}

TEST(MapListing, AFolderThatCannotBeListedListsNothing) {
    const fs::path dir = testing::freshTestDir();
    testing::writeBytes(dir / "file.8H", {});
    EXPECT_TRUE(listMapFiles(dir / "missing").empty());
    EXPECT_TRUE(listMapFiles(dir / "file.8H").empty());  // a file, not a folder
    EXPECT_TRUE(listMapFiles("").empty());
}

TEST(MapFileState, TellsReadMissingUnreadableAndDamagedApart) {
    const fs::path dir = testing::freshTestDir();
    MapData m;
    m.blockPoints = {{300, 0}, {600, 0}};
    m.blockCount = 2;
    m.holderName = "abc";
    ASSERT_TRUE(writeMap(dir / "whole.8H", m));
    ASSERT_TRUE(writeMap(dir / "many.8H", m));
    RecordFile(dir / "many.8H").write(1, RecordData().putLong(4));  // two more than it holds
    ASSERT_TRUE(writeMap(dir / "negative.8H", m));
    RecordFile(dir / "negative.8H").write(1, RecordData().putLong(-2));
    testing::writeBytes(dir / "empty.8H", {});  // every record never written
    fs::create_directory(dir / "folder.8H");

    struct Case {
        const char* file;
        MapFileState state;
        const char* holder;
    } cases[] = {
        {"whole.8H", MapFileState::Read, "abc"}, {"empty.8H", MapFileState::Read, ""},
        {"gone.8H", MapFileState::Missing, ""},  {"folder.8H", MapFileState::Unreadable, ""},
        {"many.8H", MapFileState::Damaged, ""},  {"negative.8H", MapFileState::Damaged, ""},
    };
    for (const Case& c : cases) {
        MapFileState full = MapFileState::Read, holderOnly = MapFileState::Read;
        const MapData read = readMap(dir / c.file, full);
        EXPECT_EQ(full, c.state) << c.file;
        EXPECT_EQ(readMapHolder(dir / c.file, holderOnly), read.holderName) << c.file;
        EXPECT_EQ(holderOnly, c.state) << c.file;
        if (c.state != MapFileState::Damaged) {
            EXPECT_EQ(read.holderName, c.holder) << c.file;
        }
    }
    EXPECT_FALSE(fs::exists(dir / "gone.8H"));
}

}  // namespace
}  // namespace youlong
