// The programs' command lines: --help and --version answer with no window, a wrong line
// is refused with the usage, and a missing display is said in one line, not by an abort.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/support/xvfb_session.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;

// Each test starts the real program as a child process with its two output streams sent to files,
// then judges it by exit status and text. The fixture builds a fresh runtime folder and a bare
// environment for each test, start() adds the test's own variables, and run() spawns, waits and
// reads the files back into this struct. Both programs go through the same tests, since the
// parameter is at once the executable's name and the name expected in its messages.
struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Runs the program with only these environment variables, to its end.
Outcome run(const fs::path& program, const std::vector<std::string>& args,
            const std::map<std::string, std::string>& env, const fs::path& dir) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    // The pointers lead into the strings of words, so that vector must be complete first: growing
    // it later could move them. vars and envp follow the same order.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> vars;
    for (const auto& [k, v] : env) vars.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int status = -1;
    // The wait has no time limit, so the arguments must make the program end by itself. A failed
    // spawn leaves status at -1, which WIFEXITED does not take for an exit.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    // Death by a signal also gives -1, outside the exit codes 0 to 255, so an abort cannot pass
    // for an expected status.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out.txt"), slurp(dir / "err.txt")};
}

// Counts newlines, so an unfinished last line is left out: "a\nb" gives 1.
size_t lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

class CommandLineTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        app = freshAppDir(std::string("command_line_") + GetParam());
        // The output files live beside, not in, the runtime folder: nothing may be written there.
        io = app.parent_path() / (app.filename().string() + "-io");
        fs::create_directories(io);
        // Made before a test lists the folder, so it is not taken for something the program wrote.
        fs::create_directories(app / "home");
        env = {{"HOME", (app / "home").string()}, {"PATH", "/usr/bin:/bin"}};
    }
    Outcome start(const std::vector<std::string>& args, std::map<std::string, std::string> extra = {}) {
        auto all = env;
        // insert keeps keys already present: extra can add DISPLAY but not replace HOME or PATH.
        all.insert(extra.begin(), extra.end());
        return run(app / GetParam(), args, all, io);
    }
    std::vector<fs::path> filesUnder(const fs::path& dir) {
        std::vector<fs::path> out;
        for (const auto& e : fs::recursive_directory_iterator(dir)) out.push_back(e.path());
        // Directory iteration has no fixed order; sorting lets two listings be compared. Only
        // paths are compared, not contents.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path app, io;
    std::map<std::string, std::string> env;
};

TEST_P(CommandLineTest, HelpAndVersionAnswerWithoutADisplayAndWriteNothing) {
    const std::string program = GetParam();
    const auto before = filesUnder(app);
    const Outcome help = start({"--help"});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.err, "");
    for (const std::string& word : {"usage: " + program, std::string("--help"), std::string("--version"),
                                    "Runtime folder: " + app.string(), std::string("README: ")})
        EXPECT_NE(help.out.find(word), std::string::npos) << word << " missing from:\n" << help.out;
    // Holds both ways: Youlong must offer the option and YoulongEdit must not mention it.
    EXPECT_EQ(help.out.find("--verify-replay") != std::string::npos, program == "Youlong") << help.out;

    const Outcome version = start({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, program + " 1.6\n");
    EXPECT_EQ(filesUnder(app), before) << "asking for help wrote into the runtime folder";
}

TEST_P(CommandLineTest, AWrongLineIsRefusedWithTheUsage) {
    // The wrong word stands last in each line, so args.back() is what the message must quote. In
    // the last one a valid --help comes first and still must not win.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--bogus"}, {"-x"}, {"stray"}, {"--help", "--bogus"}}) {
        SCOPED_TRACE(args.back());
        const Outcome o = start(args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(std::string(GetParam()) + ": "), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("'" + args.back() + "'"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("usage: "), std::string::npos) << o.err;
    }
}

TEST_P(CommandLineTest, NoDisplayIsSaidInOneLine) {
    // The empty map leaves DISPLAY out altogether, as the child inherits nothing from the test's
    // own environment.
    for (const auto& display : {std::map<std::string, std::string>{}, {{"DISPLAY", ":9997"}}}) {
        SCOPED_TRACE(display.empty() ? "DISPLAY unset" : "DISPLAY=:9997, no server");
        const Outcome o = start({}, display);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(lines(o.err), 1u) << o.err;
        EXPECT_NE(o.err.find("display"), std::string::npos) << o.err;
        // The word comes from Qt's own message when no platform plugin starts, which ends in an
        // abort.
        EXPECT_EQ(o.err.find("Reinstalling"), std::string::npos) << o.err;
    }
}

// The generator ends each test's name with the program's, such as /YoulongEdit, in place of an
// index; such names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Programs, CommandLineTest, ::testing::Values("Youlong", "YoulongEdit"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace youlong::e2e
