// "Youlong --export-replay" as a player runs it: the picture written, or exit status 2
// with the reason; nothing else written either way, and the picture renamed in whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mapfile/map_file.h"
#include "tests/support/recorded_games.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes running at the same time out of each other's
// folders. run() puts its output files directly in here, and each test's own folder lies one level
// below.
const fs::path kTmp = fs::path(YOULONG_TEST_TMP) / ("export-command-" + std::to_string(::getpid()));

// status is the exit code, -1 if the program was ended by a signal, or 127 if it could not be
// started at all.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// The real program, with no display; fileSizeLimit > 0 makes every write past that many bytes fail.
Outcome run(const std::vector<std::string>& args, long fileSizeLimit = 0) {
    // open() below creates files but no folders, so the folder has to be there first; one that
    // already exists is no error. Both output files lie outside the test's own folder, so
    // contents() never counts them as something the command wrote.
    fs::create_directories(kTmp);
    const fs::path out = kTmp / "stdout.txt", err = kTmp / "stderr.txt";
    std::vector<std::string> all = {YOULONG_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    // execv wants a null-terminated array of writable pointers. They point into the strings of
    // `all`, which must not change or go away before the call.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        if (fileSizeLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
            // The limit counts for each file separately, so a short message on stderr still fits.
            // Limit and ignored signal both survive execv, and with the hard limit set too the
            // program cannot simply raise it again.
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Outcome r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Waiting comes before reading, so both files are complete by now. The exit code means
    // something only after a normal exit.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream o(out), e(err);
    r.out.assign(std::istreambuf_iterator<char>(o), {});
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    return r;
}

// Every file under a folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
    // Keyed by the path relative to the folder, so two snapshots are equal only if names and bytes
    // all agree. Folders themselves are not recorded: an empty one leaves no trace here.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()].assign(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The members are public because the case table's functions reach them through an ExportCommand
// reference, from outside the class.
class ExportCommand : public ::testing::Test {
public:
    void SetUp() override {
        for (const RecordedGame& g : recordedGames())
            if (g.name == "Corner") game = g;
        ASSERT_FALSE(game.name.empty());
        // One folder for each test, named after it, with the program's files in "app" and the
        // pictures in "out", so that either can be compared alone.
        folder = kTmp / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        makeProgramFolder(game, folder / "app");
        fs::create_directories(folder / "out");
    }
    std::string map() const { return (folder / "app" / "Maps" / "Corner.8H").string(); }
    std::string target() const { return (folder / "out" / "Corner.gif").string(); }

    RecordedGame game;
    fs::path folder;
};

TEST_F(ExportCommand, WritesThePictureAndSaysWhatItHolds) {
    const auto before = contents(folder / "app");
    // A quarter of 1024x768 is 256x192, the size expected in the message below.
    const Outcome r = run({"--export-replay", map(), target(), "--scale", "0.25"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("wrote " + target()), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("256x192 pixels"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1024x768 screen"), std::string::npos) << r.out;
    // The GIF alone, nothing beside it, and the program folder as it was.
    const auto out = contents(folder / "out");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.begin()->second.substr(0, 6), "GIF89a");
    EXPECT_EQ(contents(folder / "app"), before);
}

// Each case spoils one thing; the command refuses with status 2 and a reason, and writes nothing.
TEST_F(ExportCommand, RefusesWithTheReasonAndWritesNothing) {
    // spoil runs first and args afterwards, both on the live fixture; reason is a piece of text
    // that stderr must contain.
    struct Case {
        const char* what;
        std::function<void(ExportCommand&)> spoil;
        std::function<std::vector<std::string>(const ExportCommand&)> args;
        const char* reason;
    };
    auto standard = [](const ExportCommand& t) {
        return std::vector<std::string>{"--export-replay", t.map(), t.target()};
    };
    // Both captures are copies, since the returned function is called long after this call has
    // ended. with({"--scale", "1.5"}) gives the standard three arguments followed by these two.
    auto with = [standard](const std::vector<std::string>& extra) {
        return [standard, extra](const ExportCommand& t) {
            auto a = standard(t);
            a.insert(a.end(), extra.begin(), extra.end());
            return a;
        };
    };
    auto none = [](ExportCommand&) {};
    const Case cases[] = {
        {"no map", [](ExportCommand& t) { fs::remove(t.map()); }, standard, "there is no map"},
        {"no replay kept",
         [](ExportCommand& t) {
             // Block count, score and holder come from the map itself; the last argument is 0 here
             // and 1 in the next case, which gets as far as comparing the replay.
             const MapData m = readMap(t.map());
             ASSERT_TRUE(writeSoloRecord(t.map(), m.blockCount, clampScore(m.highScore), m.holderName, 0));
         },
         standard, "keeps no replay"},
        {"record no longer the replay's",
         [](ExportCommand& t) {
             // The replay stays, but the score becomes 99, which the recorded game does not reach.
             const MapData m = readMap(t.map());
             ASSERT_TRUE(writeSoloRecord(t.map(), m.blockCount, 99, m.holderName, 1));
         },
         standard, "does not repeat its record game on a 1024x768 screen"},
        {"replay files missing", [](ExportCommand& t) { fs::remove(t.folder / "app" / "Movies" / "Corner.fod"); },
         standard, "not both there"},
        {"direction file cut short",
         [](ExportCommand& t) { fs::resize_file(t.folder / "app" / "Movies" / "Corner.mov", 130); }, standard,
         "damaged"},
        {"recorded on another screen", none, with({"--screen", "800x600"}), "800x600"},
        {"scale out of range", none, with({"--scale", "1.5"}), "usage"},
        {"scale not a number", none, with({"--scale", "half"}), "usage"},
        {"screen not a size", none, with({"--screen", "1024x"}), "usage"},
        {"no output named", none,
         [](const ExportCommand& t) {
             return std::vector<std::string>{"--export-replay", t.map()};
         },
         "usage"},
        {"unknown option", none, with({"--fast"}), "usage"},
        {"output folder missing", none,
         [](const ExportCommand& t) {
             // Nothing creates "gone", so the target's parent folder does not exist.
             return std::vector<std::string>{"--export-replay", t.map(),
                                             (t.folder / "out" / "gone" / "a.gif").string()};
         },
         "cannot write"},
        {"output is a folder", [](ExportCommand& t) { fs::create_directories(t.target()); }, standard, "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case, so that the program folder is set up anew after the previous
        // spoiling. SetUp() itself removes nothing from "out", which is why the case that turns
        // the target into a folder stands last.
        SetUp();
        c.spoil(*this);
        // Taken after the spoiling, so that only changes made by the command itself can show up as
        // a difference.
        const auto app = contents(folder / "app"), out = contents(folder / "out");
        const Outcome r = run(c.args(*this));
        EXPECT_EQ(r.status, 2) << r.out << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(contents(folder / "app"), app);
        EXPECT_EQ(contents(folder / "out"), out) << "something was written";
    }
}

// A picture that cannot be written whole (here: the disk takes only its first 4 KB)
// leaves the earlier picture as it was and no part of the new one.
TEST_F(ExportCommand, APictureThatCannotBeWrittenWholeLeavesTheOldOneAndNoPart) {
    { std::ofstream(target()) << "the earlier picture"; }
    // The picture has to be larger than 4096 bytes for this to fail partway through.
    const Outcome r = run({"--export-replay", map(), target()}, 4096);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.err.find("cannot write " + target()), std::string::npos) << r.err;
    const auto out = contents(folder / "out");
    // A partial file under any name would make this two.
    ASSERT_EQ(out.size(), 1u) << "a part was left beside the picture";
    EXPECT_EQ(out.at("Corner.gif"), "the earlier picture");

    // Written whole, it replaces the earlier one.
    EXPECT_EQ(run({"--export-replay", map(), target()}).status, 0);
    EXPECT_EQ(contents(folder / "out").at("Corner.gif").substr(0, 6), "GIF89a");
}

}  // namespace
}  // namespace youlong
