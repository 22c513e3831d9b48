// Which folder a run uses, and what a first start puts into a per-user folder.
#include "mapfile/runtime_folder.h"

#include <gtest/gtest.h>

#include "tests/support/full_disk_calls.h"
#include "tests/unit/mapfile/temp_dir.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;
using testing::asBytes;
using testing::readBytes;
using testing::writeBytes;

// An installed tree (bin/ without data, share/youlong/ with the shipped files) and an
// empty home, all under one test folder.
class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing::freshTestDir();
        fs::create_directories(root / "prefix" / "bin");
        fs::create_directories(shipped() / "Maps" / "Ggzj");
        fs::create_directories(shipped() / "Sounds");
        writeBytes(shipped() / "Maps" / "Sample.8H", asBytes("sample"));
        writeBytes(shipped() / "Maps" / "Ggzj" / "01.8H", asBytes("level 1"));
        writeBytes(shipped() / "Maps" / "Ggzj" / "02.8H", asBytes("level 2"));
        fs::create_directories(root / "home");
        sources = {root / "prefix" / "bin", shipped(), "", (root / "home").string()};
    }
    fs::path shipped() const { return root / "prefix" / "share" / "youlong"; }
    fs::path perUser() const { return root / "home" / ".local" / "share" / "Youlong"; }

    fs::path root;
    RuntimeSources sources;
};

TEST_F(RuntimeFolderTest, AWritableProgramFolderWithMapsIsUsedAsItIs) {
    fs::create_directories(sources.programDir / "Maps");
    const RuntimeFolder folder = findRuntimeFolder(sources);
    EXPECT_EQ(folder.error, "");
    EXPECT_EQ(folder.appDir, sources.programDir);
    EXPECT_EQ(folder.soundsDir, sources.programDir / "Sounds");
    EXPECT_FALSE(fs::exists(root / "home" / ".local"));
}

TEST_F(RuntimeFolderTest, AnInstalledCopyMakesThePerUserFolderWithTheShippedMaps) {
    const RuntimeFolder folder = findRuntimeFolder(sources);
    EXPECT_EQ(folder.error, "");
    EXPECT_EQ(folder.appDir, perUser());
    EXPECT_EQ(folder.soundsDir, shipped() / "Sounds");
    EXPECT_EQ(readBytes(perUser() / "Maps" / "Sample.8H"), asBytes("sample"));
    EXPECT_EQ(readBytes(perUser() / "Maps" / "Ggzj" / "02.8H"), asBytes("level 2"));
    EXPECT_TRUE(fs::is_directory(perUser() / "Movies"));
    EXPECT_FALSE(fs::exists(perUser() / "Sounds"));
    // Nothing was written beside the program or into the shipped data.
    EXPECT_TRUE(fs::is_empty(sources.programDir));
    EXPECT_EQ(std::distance(fs::directory_iterator(shipped() / "Maps"), fs::directory_iterator()), 2);
}

TEST_F(RuntimeFolderTest, XdgDataHomeIsTakenOnlyWhenAbsolute) {
    sources.xdgDataHome = (root / "xdg").string();
    EXPECT_EQ(findRuntimeFolder(sources).appDir, root / "xdg" / "Youlong");
    sources.xdgDataHome = "relative/xdg";
    EXPECT_EQ(findRuntimeFolder(sources).appDir, perUser());
}

// A later start keeps what the player did to the maps, which hold records: edited and
// deleted maps stay so. The levels hold no player data: a missing one comes back, and
// one that differs from the shipped level (an upgrade changed it) is replaced.
TEST_F(RuntimeFolderTest, ALaterStartKeepsThePlayersMapsAndFollowsTheShippedLevels) {
    ASSERT_EQ(findRuntimeFolder(sources).error, "");
    fs::remove(perUser() / "Maps" / "Sample.8H");
    writeBytes(perUser() / "Maps" / "Mine.8H", asBytes("mine"));
    writeBytes(shipped() / "Maps" / "Mine.8H", asBytes("shipped mine"));
    fs::remove(perUser() / "Maps" / "Ggzj" / "02.8H");
    writeBytes(shipped() / "Maps" / "Ggzj" / "01.8H", asBytes("level 1, upgraded"));
    writeBytes(shipped() / "Maps" / "Ggzj" / "03.8H", asBytes("level 3"));

    ASSERT_EQ(findRuntimeFolder(sources).error, "");
    EXPECT_FALSE(fs::exists(perUser() / "Maps" / "Sample.8H"));
    EXPECT_EQ(readBytes(perUser() / "Maps" / "Mine.8H"), asBytes("mine"));
    EXPECT_EQ(readBytes(perUser() / "Maps" / "Ggzj" / "01.8H"), asBytes("level 1, upgraded"));
    EXPECT_EQ(readBytes(perUser() / "Maps" / "Ggzj" / "02.8H"), asBytes("level 2"));
    EXPECT_EQ(readBytes(perUser() / "Maps" / "Ggzj" / "03.8H"), asBytes("level 3"));
    EXPECT_FALSE(fs::exists(perUser() / "Maps" / "Ggzj" / "01.8H.part"));

    // A level that already matches is left as it is, not copied again.
    fs::last_write_time(perUser() / "Maps" / "Ggzj" / "02.8H", fs::file_time_type{});
    ASSERT_EQ(findRuntimeFolder(sources).error, "");
    EXPECT_EQ(fs::last_write_time(perUser() / "Maps" / "Ggzj" / "02.8H"), fs::file_time_type{});
}

TEST_F(RuntimeFolderTest, LocatingTheFolderWritesNothing) {
    EXPECT_EQ(locateRuntimeFolder(sources).appDir, perUser());
    EXPECT_FALSE(fs::exists(root / "home" / ".local"));
    fs::create_directories(sources.programDir / "Maps");
    EXPECT_EQ(locateRuntimeFolder(sources).appDir, sources.programDir);
}

// A copy unpacked where it cannot write still runs: it plays its own data from a
// per-user folder.
TEST_F(RuntimeFolderTest, AReadOnlyProgramFolderWithDataGoesToThePerUserFolder) {
    const fs::path unpacked = root / "unpacked";
    fs::create_directories(unpacked / "Maps" / "Ggzj");
    writeBytes(unpacked / "Maps" / "Ggzj" / "01.8H", asBytes("own level"));
    sources.programDir = unpacked;
    fs::permissions(root / "home", fs::perms::all);  // the checks may run as "nobody"
    // The player's own files of that folder: a map with its record, the settings with
    // the hero lists and pair record, a kept replay.
    writeBytes(unpacked / "Maps" / "Mine.8H", asBytes("my map and its record"));
    const auto ini = asBytes(std::string("\x50\0\0\0", 4) + " hero lists and a pair record" + std::string("\0\x7f", 2));
    writeBytes(unpacked / "Youlong.ini", ini);
    fs::create_directories(unpacked / "Movies");
    writeBytes(unpacked / "Movies" / "Mine.mov", asBytes("moves"));
    writeBytes(unpacked / "Movies" / "Mine.fod", asBytes("food"));
    const bool held = testing::withReadOnlyFolder(unpacked, [&] {
        const RuntimeFolder folder = findRuntimeFolder(sources);
        EXPECT_EQ(folder.error, "");
        EXPECT_EQ(folder.appDir, perUser());
        EXPECT_EQ(folder.soundsDir, unpacked / "Sounds");
        EXPECT_EQ(readBytes(perUser() / "Maps" / "Ggzj" / "01.8H"), asBytes("own level"));
        EXPECT_EQ(readBytes(perUser() / "Maps" / "Mine.8H"), asBytes("my map and its record"));
        EXPECT_EQ(readBytes(perUser() / "Youlong.ini"), ini);
        EXPECT_EQ(readBytes(perUser() / "Movies" / "Mine.mov"), asBytes("moves"));
        EXPECT_EQ(readBytes(perUser() / "Movies" / "Mine.fod"), asBytes("food"));
        // Said once, naming both folders.
        EXPECT_NE(folder.notice.find(unpacked.string()), std::string::npos) << folder.notice;
        EXPECT_NE(folder.notice.find(perUser().string()), std::string::npos) << folder.notice;

        // Later starts play on from the per-user files: nothing is copied over them again.
        writeBytes(perUser() / "Youlong.ini", asBytes("played since"));
        const RuntimeFolder later = findRuntimeFolder(sources);
        EXPECT_EQ(later.error, "");
        EXPECT_EQ(later.notice, "");
        EXPECT_EQ(readBytes(perUser() / "Youlong.ini"), asBytes("played since"));
    });
    EXPECT_TRUE(held);
}

TEST_F(RuntimeFolderTest, AnInstalledCopySaysNothingOfAMove) {
    const RuntimeFolder folder = findRuntimeFolder(sources);
    EXPECT_EQ(folder.error, "");
    EXPECT_EQ(folder.notice, "");
    EXPECT_FALSE(fs::exists(perUser() / "Youlong.ini"));
}

TEST_F(RuntimeFolderTest, AFolderThatCannotBeMadeIsReportedByItsPath) {
    sources.home.clear();
    EXPECT_NE(findRuntimeFolder(sources).error.find("HOME"), std::string::npos);

    // A file where the per-user folder should be.
    sources.home = (root / "home").string();
    fs::create_directories(perUser().parent_path());
    writeBytes(perUser(), asBytes("not a folder"));
    const RuntimeFolder folder = findRuntimeFolder(sources);
    EXPECT_NE(folder.error.find(perUser().string()), std::string::npos) << folder.error;
    EXPECT_EQ(readBytes(perUser()), asBytes("not a folder"));
}

// A first start on a disk with no room: the message says so, and no map stands half copied.
TEST_F(RuntimeFolderTest, AFirstStartOnAFullDiskSaysTheDiskIsFull) {
    RuntimeFolder folder;
    {
        FullDiskCalls disk;
        UsingFileCalls using_(disk);
        folder = findRuntimeFolder(sources);
    }
    EXPECT_NE(folder.error.find("无法复制地图"), std::string::npos) << folder.error;
    EXPECT_NE(folder.error.find("磁盘已满"), std::string::npos) << folder.error;
    for (const auto& entry : fs::recursive_directory_iterator(perUser() / "Maps"))
        EXPECT_TRUE(entry.is_directory()) << "left behind: " << entry.path();

    // With room again, a later start puts the levels in place.
    EXPECT_EQ(findRuntimeFolder(sources).error, "");
    EXPECT_EQ(readBytes(perUser() / "Maps" / "Ggzj" / "01.8H"), asBytes("level 1"));
}

}  // namespace
}  // namespace youlong
