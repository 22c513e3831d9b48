// Every whole-file rewrite is flushed before its rename and its folder after, so a power loss keeps old or new.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "mapfile/file_calls.h"
#include "mapfile/map_file.h"
#include "mapfile/whole_file.h"
#include "tests/support/using_file_calls.h"
#include "tests/unit/mapfile/temp_dir.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

// The system's calls, each noted as "open F", "fsync F", "rename F -> T", F and T the
// file names (a folder's name for a folder).
class NotingCalls : public FileCalls {
public:
    std::vector<std::string> log;

    int open(const char* path, int flags, mode_t mode) override {
        const int fd = FileCalls::open(path, flags, mode);
        if (fd >= 0) names_[fd] = fs::path(path).filename().string();
        return fd;
    }
    int fsync(int fd) override {
        log.push_back("fsync " + names_[fd]);
        return FileCalls::fsync(fd);
    }
    int rename(const char* from, const char* to) override {
        log.push_back("rename " + fs::path(from).filename().string() + " -> " + fs::path(to).filename().string());
        return FileCalls::rename(from, to);
    }

    // Where an entry stands in the log; the log's size when it is not there.
    size_t at(const std::string& entry) const {
        return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
    }

private:
    std::map<int, std::string> names_;
};

TEST(DurableWrites, EachRewriteFlushesTheFileBeforeItsRenameAndTheFolderAfter) {
    const fs::path dir = testing::freshTestDir();
    const fs::path map = dir / "Park.8H";
    MapData data;
    data.blockPoints = {{300, 0}};
    data.holderName = "qox";
    ASSERT_TRUE(writeMap(map, data));
    const struct {
        const char* what;
        std::function<bool()> write;
        std::string file;  // the name renamed into place
    } cases[] = {
        {"a whole-file rewrite (Youlong.ini)",
         [&] {
             return replaceWhole(dir / "Youlong.ini", {1, 2, 3}, 0644);
         },
         "Youlong.ini"},
        {"the editor's save of a map", [&] { return writeMap(map, data, dir / ".youlongedit-1.saving"); }, "Park.8H"},
        {"a map's record", [&] { return writeSoloRecord(map, 1, 5, "abc", 0); }, "Park.8H"},
        {"a map's pair record",
         [&] {
             return writeMapPairRecord(map, 1, PairRecord{"a", "b", 1, 2, 1});
         },
         "Park.8H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotingCalls calls;
        {
            UsingFileCalls using_(calls);
            ASSERT_TRUE(c.write());
        }
        const auto rename = std::find_if(calls.log.begin(), calls.log.end(),
                                         [&](const std::string& e) { return e.starts_with("rename "); });
        ASSERT_NE(rename, calls.log.end());
        ASSERT_TRUE(rename->ends_with(" -> " + c.file)) << *rename;
        const std::string part = rename->substr(7, rename->find(" -> ") - 7);
        const size_t renamed = static_cast<size_t>(rename - calls.log.begin());
        EXPECT_LT(calls.at("fsync " + part), renamed) << "the new content flushed before it takes the name";
        const size_t folder = calls.at("fsync " + dir.filename().string());
        EXPECT_GT(folder, renamed) << "the folder flushed after the rename";
        EXPECT_LT(folder, calls.log.size());
    }
}

}  // namespace
}  // namespace youlong
