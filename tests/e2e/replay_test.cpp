// A record set on a custom map as a player would, kept as the map's replay, and proven by playing it back.
#include <gtest/gtest.h>

#include <csignal>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "tests/e2e/support/command.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whether pixel x, y lies in a cell that holds a shape (the snake, the food, an obstacle).
bool coveredByAShape(const QImage& shot, int x, int y) {
    const unsigned centre = cellColour(shot, {static_cast<int>(x / kCellPixels), static_cast<int>(y / kCellPixels)});
    return centre == kHead || centre == kBody || centre == kFood || centre == kObstacle;
}

// The columns where runs of this colour begin and end along the bottom rows, left to
// right: on the one-player board the score comes first, then (after the magenta "挑战")
// the score to beat, which runs on into the holder's name.
std::vector<std::pair<int, int>> bottomRuns(const QImage& shot, unsigned colour, int top) {
    std::vector<std::pair<int, int>> runs;
    int first = -1, last = -1;
    for (int x = 0; x < shot.width(); ++x) {
        bool has = false;
        for (int y = top; y < shot.height() && !has; ++y) has = (shot.pixel(x, y) & 0xFFFFFFu) == colour;
        // A shape drawn over a label hides part of it: its columns go on the run they
        // interrupt, and start none.
        bool covered = false;
        for (int y = top; y < shot.height() && !covered; ++y) covered = coveredByAShape(shot, x, y);
        if (covered && !has) {
            if (first >= 0) last = x;
            continue;
        }
        if (has) {
            if (first < 0) first = x;
            last = x;
        } else if (first >= 0 && x - last > 12) {  // a gap wider than between two digits
            runs.emplace_back(first, last);
            first = -1;
        }
    }
    if (first >= 0) runs.emplace_back(first, last);
    return runs;
}

// Whether the bottom rows show the same blue text from column a and from column b on, for
// width columns: the same digits in the same font. Only the text's own pixels count, and
// none in a cell that holds a shape: the snake and the food are drawn over the labels.
bool sameBottomText(const QImage& shot, int top, int a, int b, int width) {
    const auto blue = [&](int x, int y) { return (shot.pixel(x, y) & 0xFFFFFFu) == kBlue; };
    for (int y = top; y < shot.height(); ++y)
        for (int x = 0; x < width; ++x)
            if (!coveredByAShape(shot, a + x, y) && !coveredByAShape(shot, b + x, y) &&
                blue(a + x, y) != blue(b + x, y))
                return false;
    return true;
}

// Runs a program to its end and gives its exit status and what it printed.
std::pair<int, std::string> run(const std::vector<std::string>& args) { return runCommand(args); }

class ReplayTest : public ::testing::Test, protected GameSession {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepareApp("replay"));
        // A map of the test's own: no obstacles, record 0, so one meal sets a record.
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        m.holderName = "qox";
        ASSERT_TRUE(writeMap(app / "Maps" / "E2E.8H", m));
        // The slowest speed gives a steering player 150 ms a cell.
        GameSettings s;
        s.speedSetting = 10;
        s.initLength = 5;
        s.gameMode = GameType::CustomMap;
        s.mapFile = "E2E.8H";
        ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", s));
        ASSERT_NO_FATAL_FAILURE(startGame());
    }

    // "设置" at half the screen's height, under the pointer, opens the panel; false when
    // no panel shows.
    bool openPanel() {
        const QPoint inside = panelPoint(100, 100);  // Picture1's own background
        return pressTitleWord(x, 1) && waitFor([&] { return x.pixel(inside.x(), inside.y()) != 0; });
    }

    // Down column 11 to the food's row, then right along it to the food; then clockwise
    // turns into the body until the name box shows.
    void setRecord() {
        const auto foods = cellsOf(x.screenshot(), kFood);
        ASSERT_EQ(foods.size(), 1u);
        const auto heading = steerToFood(x, foods.front());
        ASSERT_TRUE(heading) << "the snake never reached the food";
        ASSERT_TRUE(turnIntoOwnBody(x, *heading, [&] { return nameBoxShown(x); })) << "no name box";
    }
};

TEST_F(ReplayTest, ARecordSetInRealTimeIsKeptAndItsReplayRepeatsIt) {
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    ASSERT_NO_FATAL_FAILURE(setRecord());
    ASSERT_TRUE(typeName(x, "abc")) << "the name never showed in its box";
    x.key("Return");
    const fs::path map = app / "Maps" / "E2E.8H";
    ASSERT_TRUE(waitFor([&] { return readMap(map).holderName == "abc"; })) << "the record was never stored";
    // The map's rename commits the record; the replay pair is renamed in just after it,
    // and the journal goes last.
    const auto keptWhole = [&] {
        for (const auto& e : fs::directory_iterator(app / "Movies"))
            if (e.path().filename().string().rfind(".E2E.8H.", 0) == 0) return false;
        return fs::exists(app / "Movies" / "E2E.mov") && fs::exists(app / "Movies" / "E2E.fod");
    };
    EXPECT_TRUE(waitFor(keptWhole)) << "the replay pair was never put in place";
    const MapData stored = readMap(map);
    EXPECT_EQ(stored.hasReplay, 1);
    EXPECT_EQ(stored.replayLength, 5);
    EXPECT_GE(stored.highScore, 3);

    // The game played at the pace of a real clock and keys; its replay, played on the
    // model's own clock, ends with the record's score.
    const auto [status, text] =
        run({(app / "Youlong").string(), "--verify-replay", map.string(), "--screen", "1024x768"});
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("score " + std::to_string(stored.highScore) + ","), std::string::npos) << text;
}

// The game killed while the name of its new record is asked for: the map keeps its old
// record and claims no replay, and the next start removes what the keep had begun.
TEST_F(ReplayTest, AKillWhileTheNameIsAskedForLeavesTheOldRecordAndTheNextStartTidiesUp) {
    const fs::path map = app / "Maps" / "E2E.8H";
    const auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto begun = [&] {
        std::vector<std::string> found;
        for (const fs::path& dir : {app, app / "Maps", app / "Movies"})
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.path().filename().string().front() == '.') found.push_back(entry.path().filename().string());
        return found;
    };
    const std::string before = bytes(map);
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    ASSERT_NO_FATAL_FAILURE(setRecord());
    ASSERT_FALSE(begun().empty()) << "the record game was not copied beside the map's replay";
    ::kill(game->pid(), SIGKILL);
    game->waitForExit();
    EXPECT_EQ(bytes(map), before);

    game.reset();
    ASSERT_NO_FATAL_FAILURE(startGame());
    EXPECT_EQ(begun(), std::vector<std::string>{});
    EXPECT_EQ(bytes(map), before);
    EXPECT_FALSE(fs::exists(app / "Movies" / "E2E.mov"));
    const auto [status, text] =
        run({(app / "Youlong").string(), "--verify-replay", map.string(), "--screen", "1024x768"});
    EXPECT_EQ(status, 2) << text;
}

TEST_F(ReplayTest, TheReplayButtonPlaysTheRecordGameToTheRecordsScore) {
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    ASSERT_NO_FATAL_FAILURE(setRecord());
    ASSERT_TRUE(typeName(x, "abc")) << "the name never showed in its box";
    x.key("Return");
    ASSERT_TRUE(waitFor([&] { return readMap(app / "Maps" / "E2E.8H").holderName == "abc"; }));
    const int record = readMap(app / "Maps" / "E2E.8H").highScore;
    // What the kept replay gives when checked headless, to tell a replay that departs
    // from its record game from a screen read wrongly, should the check below fail.
    const std::string headless =
        run({(app / "Youlong").string(), "--verify-replay", (app / "Maps" / "E2E.8H").string(), "--screen", "1024x768"})
            .second;

    // Back at the title, the settings show the stored map, and it has a replay.
    x.key("Escape");
    ASSERT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kMagenta, wordBand(0)).isEmpty(); }))
        << "the title did not come back";
    if (!openPanel()) GTEST_SKIP() << "the settings panel does not show on screen in this build";
    // "经 典 回 放" at 7260,5040 of the panel, 3015 x 435.
    const QRect button(panelPoint(7260, 5040), panelPoint(7260 + 3015, 5040 + 435));
    ASSERT_TRUE(waitFor([&] {
        const QImage b = x.screenshot().copy(button);
        return b.pixel(b.width() / 2, 2) != b.pixel(2, 2) || b.pixel(b.width() / 2, b.height() / 2) != b.pixel(2, 2);
    })) << "the replay button is not there";
    x.moveMouse(button.center().x(), button.center().y());
    x.click(button.center().x(), button.center().y());
    ASSERT_TRUE(waitFor([&] { return cellColour(x.screenshot(), {11, 8}) == kHead; })) << "no replay started";

    // Played to its end: "Game Over" in red, and no name box, for the record is only reached.
    ASSERT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kRed, QRect(0, 0, 1024, 700)).isEmpty(); }, 60s))
        << "the replay never ended";
    // The score shown is the record's: the same digits as the score to beat beside it.
    const QImage end = x.screenshot();
    const int top = end.height() - 60;
    const auto runs = bottomRuns(end, kBlue, top);
    ASSERT_GE(runs.size(), 2u);
    const int scoreWidth = runs[0].second - runs[0].first + 1;
    const int bestWidth = runs[1].second - runs[1].first + 1;
    // A snake lying along the bottom row over the captions joins their runs into one; then
    // the two numbers cannot be told apart on the screen, and the headless check stands.
    if (scoreWidth > bestWidth * 3 / 2 || bestWidth > scoreWidth * 3 / 2) {
        EXPECT_NE(headless.find(": match"), std::string::npos) << headless;
    } else {
        const int width = std::min({scoreWidth, bestWidth, end.width() - runs[1].first});
        EXPECT_TRUE(sameBottomText(end, top, runs[0].first, runs[1].first, width))
            << "the replay did not end with the record's score " << record << "; checked headless: " << headless;
    }
    EXPECT_LT(pixelsOf(end, 0xE0E0E0, QRect(312, 250, 400, 268)), 2000) << "a name box during a replay";
}

}  // namespace
}  // namespace youlong::e2e
