// The replay check as a command: it writes nothing anywhere, and a replay file of any size is answered at once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/support/command.h"
#include "tests/support/scratch_dir.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;

struct Entry {
    uintmax_t size = 0;
    int64_t modified = 0;  // nanoseconds
    std::string content;   // small files only
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Every file and folder under root, with its size, time and (small files) bytes.
std::map<std::string, Entry> snapshot(const fs::path& root) {
    std::map<std::string, Entry> all;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        Entry entry{static_cast<uintmax_t>(st.st_size), st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec, {}};
        if (S_ISREG(st.st_mode) && st.st_size < (1 << 20)) {
            std::ifstream in(e.path(), std::ios::binary);
            entry.content.assign(std::istreambuf_iterator<char>(in), {});
        }
        all[fs::relative(e.path(), root).string()] = entry;
    }
    return all;
}

class VerifyReplayCommand : public ::testing::Test {
protected:
    fs::path root = freshScratchDir("verify_replay_command");
    fs::path app = root / "app";
    fs::path home = root / "home";

    // A program folder holding only the Corner record game (made on a 1024 x 768 screen),
    // no Youlong.ini, and an empty home: whatever the command writes would show.
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(app / "Maps");
        fs::create_directories(app / "Movies");
        fs::create_directories(home);
        const fs::path fixture = fs::path(YOULONG_SOURCE_DIR) / "tests" / "replays" / "Corner";
        fs::copy_file(fixture / "Corner.8H", app / "Maps" / "Corner.8H");
        fs::copy_file(fixture / "Corner.mov", app / "Movies" / "Corner.mov");
        fs::copy_file(fixture / "Corner.fod", app / "Movies" / "Corner.fod");
    }

    // Runs the check without a display, HOME and the XDG folders in the empty home.
    std::pair<int, std::string> verify(const std::string& map) {
        const std::string program = std::string(YOULONG_APP_DIR) + "/Youlong";
        std::vector<std::string> env = {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
                                        "XDG_CACHE_HOME=" + (home / "cache").string(),
                                        "XDG_DATA_HOME=" + (home / "data").string(), "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        auto result = runCommand({program, "--verify-replay", (app / "Maps" / map).string(), "--screen", "1024x768"},
                                 envp.data());
        return result;
    }
};

TEST_F(VerifyReplayCommand, ItChecksTheReplayAndWritesNothingAnywhere) {
    const auto before = snapshot(root);
    const auto [status, text] = verify("Corner.8H");
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find(": match"), std::string::npos) << text;
    EXPECT_EQ(snapshot(root), before) << "the folder or the home changed";
    EXPECT_FALSE(fs::exists(app / "Youlong.ini"));
}

TEST_F(VerifyReplayCommand, AReplayFileLargerThanAnyGameIsDamagedAtOnce) {
    // Sparse files: the sizes cost no disk, and no check could read them in its time.
    for (const auto& [file, size] : {std::pair{"Corner.mov", int64_t{64} << 30},
                                     {"Corner.fod", int64_t{8} << 30},
                                     {"Corner.mov", (int64_t{16} << 20) + 128}}) {
        SCOPED_TRACE(file);
        SetUp();
        ASSERT_EQ(::truncate((app / "Movies" / file).c_str(), size), 0);
        const auto before = snapshot(root);
        const auto [status, text] = verify("Corner.8H");
        EXPECT_EQ(status, 2) << text;
        EXPECT_NE(text.find("larger than any game"), std::string::npos) << text;
        EXPECT_EQ(snapshot(root), before);
    }
}

TEST_F(VerifyReplayCommand, AMapThatIsNoPlainFileOrClaimsMoreThanAnyFieldIsNamedForWhatItIs) {
    // The map replaced by a FIFO, a folder, or a 2 GiB sparse file whose record 1 claims
    // 16,777,196 obstacles (every record the file could hold): each is answered at once,
    // the FIFO without waiting for a writer, and the claim is never read.
    const fs::path map = app / "Maps" / "Corner.8H";
    const struct {
        const char* what;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(map.c_str(), 0644), 0); }, "is not a plain file"},
        {"a folder", [&] { fs::create_directory(map); }, "is not a plain file"},
        {"a sparse map claiming millions",
         [&] {
             { std::ofstream(map, std::ios::binary).write("\xEC\xFF\xFF\x00", 4); }
             ASSERT_EQ(::truncate(map.c_str(), int64_t{2} << 30), 0);
         },
         "claims 16777196 obstacles, more than any field has cells"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fs::remove(map);
        c.make();
        const auto before = snapshot(root);
        const auto [status, text] = verify("Corner.8H");
        EXPECT_EQ(status, 2) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find("there is no map"), std::string::npos) << text;
        EXPECT_EQ(snapshot(root), before);
    }
}

}  // namespace
}  // namespace youlong::e2e
