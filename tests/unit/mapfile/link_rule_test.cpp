// Which symbolic links a record is written through: the player's own, leading inside the runtime folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "mapfile/file_error.h"
#include "mapfile/map_file.h"
#include "mapfile/whole_file.h"
#include "tests/unit/mapfile/temp_dir.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

class LinkRule : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing::freshTestDir();
        app = root / "app";
        fs::create_directories(app / "Maps");
        fs::create_directories(app / "kept");
        fs::create_directories(root / "elsewhere");
        setRuntimeTree(app);
    }
    void TearDown() override { setRuntimeTree({}); }

    // A map of one obstacle at `file`.
    static void makeMap(const fs::path& file) {
        MapData map;
        map.blockPoints = {{300, 0}};
        map.holderName = "qox";
        ASSERT_TRUE(writeMap(file, map));
    }

    static size_t entries(const fs::path& dir) {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
        return n;
    }

    fs::path root, app;
};

TEST_F(LinkRule, ARecordGoesThroughOnlyThePlayersOwnLinksIntoTheFolder) {
    const bool root_ = ::geteuid() == 0;  // only root can give a link to another user
    const fs::path map = app / "Maps" / "K.8H";
    const struct {
        const char* what;
        fs::path target;   // the file the link leads to
        bool foreignLink;  // the link belongs to another user
        bool written;      // the record goes into the target
    } cases[] = {
        {"the player's link to a map inside the folder", app / "kept" / "K.8H", false, true},
        {"the player's link out of the folder", root / "elsewhere" / "K.8H", false, false},
        {"another user's link inside the folder", app / "kept" / "K.8H", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.foreignLink && !root_) continue;
        fs::remove(map);
        fs::remove(c.target);
        makeMap(c.target);
        const auto before = readMap(c.target);
        fs::create_symlink(c.target, map);
        if (c.foreignLink) {
            ASSERT_EQ(::lchown(map.c_str(), 65534, 65534), 0);
        }
        const size_t beside = entries(c.target.parent_path());

        EXPECT_EQ(writeSoloRecord(map, 1, 12, "abc", 0), c.written);
        EXPECT_TRUE(fs::is_symlink(map)) << "the link stays a link";
        EXPECT_EQ(readMap(c.target).holderName, c.written ? "abc" : before.holderName);
        EXPECT_EQ(entries(c.target.parent_path()), beside) << "nothing left beside the target";
        if (!c.written) {
            EXPECT_EQ(lastFileError(), EXDEV);
            EXPECT_NE(fileErrorCause(lastFileError()).find(map.string()), std::string::npos)
                << fileErrorCause(lastFileError());
        }
    }
}

TEST_F(LinkRule, AReplacedFileNeverWritesThroughTheLinkItReplaces) {
    // A whole-file rewrite of a name that is a link (the editor's save, the staged
    // pair's rename) replaces the link: the file it led to stays as it was.
    const fs::path target = root / "elsewhere" / "note.txt";
    testing::writeBytes(target, testing::asBytes("the player's own"));
    fs::create_symlink(target, app / "Maps" / "K.8H");
    MapData map;
    map.holderName = "qox";
    ASSERT_TRUE(writeMap(app / "Maps" / "K.8H", map));
    EXPECT_FALSE(fs::is_symlink(app / "Maps" / "K.8H"));
    EXPECT_EQ(testing::readBytes(target), testing::asBytes("the player's own"));
}

}  // namespace
}  // namespace youlong
