// A record and its replay a kill cut apart, made one again by a game whose process id is the dead game's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mapfile/map_file.h"
#include "tests/e2e/support/command.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;

class Recovery : public ::testing::Test, protected GameSession {
protected:
    fs::path movies() const { return app / "Movies"; }

    // The Corner record game, kept by a game of process `pid` killed after the map took
    // its new record (the commit) and before the pair took its names: the new pair still
    // under its staged names, the journal beside it, an older pair in the kept names.
    void leaveACommittedKeep(long pid) {
        const fs::path fixture = fs::path(YOULONG_SOURCE_DIR) / "tests" / "replays" / "Corner";
        fs::copy_file(fixture / "Corner.8H", app / "Maps" / "Corner.8H", fs::copy_options::overwrite_existing);
        const std::string id = std::to_string(pid);
        fs::copy_file(fixture / "Corner.mov", movies() / (".Corner.mov." + id + ".part"));
        fs::copy_file(fixture / "Corner.fod", movies() / (".Corner.fod." + id + ".part"));
        const MapData map = readMap(app / "Maps" / "Corner.8H");
        ASSERT_EQ(map.hasReplay, 1);
        std::ofstream(movies() / (".Corner.8H." + id + ".keep"))
            << map.blockCount << ' ' << map.highScore << ' ' << map.replayLength << '\n';
        std::ofstream(movies() / "Corner.mov") << "an earlier record game's moves";
        std::ofstream(movies() / "Corner.fod") << "an earlier record game's food";
    }

    std::vector<std::string> hiddenInMovies() const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(movies()))
            if (e.path().filename().string().front() == '.') found.push_back(e.path().filename().string());
        return found;
    }

    // The game started as `args` run it, left at its title with Esc once it shows.
    void playToTheTitleAndLeave(const std::string& exe, const std::vector<std::string>& args) {
        game.emplace(x, exe, app, homeEnvironment(home), args);
        ASSERT_TRUE(waitFor([&] { return titleShown(x); })) << "the title never showed";
        x.key("Escape");
        EXPECT_EQ(game->waitForExit(), 0);
    }

    std::pair<int, std::string> verifyCorner() {
        return runCommand({(app / "Youlong").string(), "--verify-replay", (app / "Maps" / "Corner.8H").string(),
                           "--screen", "1024x768"});
    }
};

// Started in a PID namespace of its own, as sandboxes start programs, the game is process
// 1 at every start: the dead game's files carry its own id, yet they are finished.
TEST_F(Recovery, AGameInItsOwnPidNamespaceFinishesTheKeepOfTheDeadGameOfItsId) {
    prepareApp(currentTestName());
    if (runCommand({"/usr/bin/unshare", "--pid", "--fork", "/bin/true"}).first != 0)
        GTEST_SKIP() << "unshare --pid does not work here (needs root or user namespaces)";
    leaveACommittedKeep(1);
    ASSERT_NE(verifyCorner().first, 0) << "the old pair should not match the record";
    playToTheTitleAndLeave("/usr/bin/unshare", {"--pid", "--fork", "--kill-child", (app / "Youlong").string()});
    EXPECT_EQ(hiddenInMovies(), std::vector<std::string>{});
    const auto [status, text] = verifyCorner();
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find(": match"), std::string::npos) << text;
}

// The same files named with the id of a process that runs and is no game (here the
// test's parent): the game, holding the folder's lock, knows they are a dead game's.
TEST_F(Recovery, TheKeepOfADeadGameIsFinishedThoughAnotherProcessNowHasItsId) {
    prepareApp(currentTestName());
    leaveACommittedKeep(static_cast<long>(::getppid()));
    playToTheTitleAndLeave((app / "Youlong").string(), {});
    EXPECT_EQ(hiddenInMovies(), std::vector<std::string>{});
    const auto [status, text] = verifyCorner();
    EXPECT_EQ(status, 0) << text;
}

}  // namespace
}  // namespace youlong::e2e
