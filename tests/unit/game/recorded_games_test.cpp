// The recorded games of tests/replays played back headless: each must repeat its record game exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/records/replay_check.h"
#include "game/records/settings_file.h"
#include "tests/support/fake_platform.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

// expected.txt: what the live record game showed.
struct Expected {
    int screenW = 0, screenH = 0, speed = 0, score = 0, end = 0;
    std::vector<ReplayCheck::Cell> heads;
};

Expected readExpected(const fs::path& file) {
    Expected e;
    std::ifstream in(file);
    std::string line, key;
    size_t count = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        words >> key;
        if (key == "screen") words >> e.screenW >> e.screenH;
        else if (key == "speed") words >> e.speed;
        else if (key == "score") words >> e.score;
        else if (key == "end") words >> e.end;
        else if (key == "heads") words >> count;
        else break;
    }
    ReplayCheck::Cell c;
    std::istringstream rest(line);
    if (rest >> c.col >> c.row) e.heads.push_back(c);
    while (in >> c.col >> c.row) e.heads.push_back(c);
    EXPECT_EQ(e.heads.size(), count) << file;
    return e;
}

TEST(RecordedGames, EachKeptReplayRepeatsItsRecordGameStepForStep) {
    const fs::path fixtures = fs::path(YOULONG_SOURCE_DIR) / "tests" / "replays";
    bool any = false;
    for (const auto& entry : fs::directory_iterator(fixtures)) {
        if (!fs::exists(entry.path() / "expected.txt")) continue;
        any = true;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const Expected want = readExpected(entry.path() / "expected.txt");

        // A program folder of the fixture's own, at the recorded speed.
        const fs::path app = fs::path(YOULONG_TEST_TMP) / "recorded" / name;
        fs::remove_all(app);
        fs::create_directories(app / "Maps");
        fs::create_directories(app / "Movies");
        for (const char* ext : {".8H", ".mov", ".fod"})
            fs::copy_file(entry.path() / (name + ext), app / (ext == std::string(".8H") ? "Maps" : "Movies") / (name + ext));
        GameSettings s;
        s.speedSetting = want.speed;
        s.initLength = 5;
        ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", s));

        FakePlatform platform;
        platform.screenW = want.screenW;
        platform.screenH = want.screenH;
        const ReplayCheck got = checkKeptReplay(platform, app, name + ".8H", true);
        EXPECT_EQ(got.status, ReplayCheck::Match) << describe(got);
        EXPECT_EQ(got.score, want.score);
        EXPECT_EQ(got.endStep, want.end);
        ASSERT_EQ(got.heads.size(), want.heads.size());
        for (size_t i = 0; i < want.heads.size(); ++i)
            ASSERT_EQ(got.heads[i], want.heads[i]) << "step " << i + 1;
    }
    EXPECT_TRUE(any) << "no recorded games in " << fixtures;
}

} // namespace
} // namespace youlong
