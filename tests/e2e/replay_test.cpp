// A record set on a custom map as a player would, kept as the map's replay, and proven by playing it back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "tests/e2e/support/xvfb_session.h"

extern char** environ;

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// At 1024 x 768 a cell is 640 twips, 42.67 pixels; the field is 24 x 18 cells.
constexpr double kCellPixels = 640.0 / 15.0;
constexpr int kCols = 24;
constexpr int kRows = 18;
constexpr unsigned kHead = 0x00FF00;
constexpr unsigned kFood = 0xFF80FF;
constexpr unsigned kBlue = 0x0000FF;

struct Cell {
    int col = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

unsigned cellColour(const QImage& shot, Cell c) {
    return shot.pixel(static_cast<int>((c.col + 0.5) * kCellPixels), static_cast<int>((c.row + 0.5) * kCellPixels)) &
           0xFFFFFFu;
}

std::vector<Cell> cellsOf(const QImage& shot, unsigned colour) {
    std::vector<Cell> found;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (cellColour(shot, {c, r}) == colour) found.push_back({c, r});
    return found;
}

bool anyPixel(const QImage& shot, unsigned colour, QRect area) {
    area = area.intersected(shot.rect());
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            if ((shot.pixel(x, y) & 0xFFFFFFu) == colour) return true;
    return false;
}

// Runs a program to its end and gives its exit status and what it printed.
std::pair<int, std::string> run(const std::vector<std::string>& args) {
    const fs::path out = fs::path(YOULONG_TEST_TMP) / "replay_e2e_command.txt";
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.ok()) << "no Xvfb";
        app = freshAppDir("replay");
        home = app / "home";
        fs::create_directories(home);
        // A map of the test's own: no obstacles, record 0, so one meal sets a record.
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        m.holderName = "qox";
        ASSERT_TRUE(writeMap(app / "Maps" / "E2E.8H", m));
        // The slowest speed gives a steering player 150 ms a cell.
        GameSettings s;
        s.speedSetting = 10;
        s.initLength = 5;
        s.gameMode = 1;
        s.mapFile = "E2E.8H";
        ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", s));
        game.emplace(x, app / "Youlong", app,
                     std::map<std::string, std::string>{{"HOME", home.string()},
                                                        {"XDG_CONFIG_HOME", (home / ".config").string()}});
        ASSERT_TRUE(waitFor([&] { return anyPixel(x.screenshot(), kBlue, QRect(312, 190, 400, 110)); }))
            << "the title never showed";
    }

    std::optional<Cell> head() const {
        auto cells = cellsOf(x.screenshot(), kHead);
        if (cells.size() != 1) return std::nullopt;
        return cells.front();
    }

    // "开始" at 30 per cent of the screen's height, under the pointer.
    void startGame() {
        const QPoint word(512, static_cast<int>(768 * 0.3) + 6);
        x.moveMouse(20, 20);
        x.moveMouse(word.x(), word.y());
        ASSERT_TRUE(waitFor([&] {
            x.click(word.x(), word.y());
            return waitFor([&] { return cellColour(x.screenshot(), {11, 8}) == kHead; }, 2s);
        })) << "no green head on column 11, row 8";
    }

    // Down column 11 to the food's row, then right along it to the food; then clockwise
    // turns into the body until the name box shows. Returns the heading at the meal.
    void setRecord() {
        const auto foods = cellsOf(x.screenshot(), kFood);
        ASSERT_EQ(foods.size(), 1u);
        const Cell food = foods.front();
        std::string heading = "Down";
        if (food.row == 8) {
            heading = "Right";
            x.key(heading);
        } else {
            x.key(heading);
            if (food.col != 11) {
                ASSERT_TRUE(waitFor([&] { return head() == Cell{11, food.row}; }, 10s, 2ms));
                heading = "Right";
                x.key(heading);
            }
        }
        ASSERT_TRUE(waitFor([&] { return head() == food; }, 15s, 5ms)) << "the snake never reached the food";
        const auto nameBoxShown = [&] {
            const unsigned c = x.pixel(512 - 140, 384 + 90);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            return r > 190 && r == g && b >= r - 20 && b <= r + 20;
        };
        const std::vector<std::string> clockwise{"Right", "Down", "Left", "Up"};
        size_t i = static_cast<size_t>(std::find(clockwise.begin(), clockwise.end(), heading) - clockwise.begin());
        bool shown = false;
        for (int turn = 0; turn < 24 && !shown; ++turn) {
            i = (i + 1) % clockwise.size();
            x.key(clockwise[i]);
            shown = waitFor(nameBoxShown, 100ms, 10ms);
        }
        ASSERT_TRUE(shown || waitFor(nameBoxShown, 2s)) << "no name box";
    }

    XvfbSession x{1024, 768};
    fs::path app, home;
    std::optional<Program> game;
};

TEST_F(ReplayTest, ARecordSetInRealTimeIsKeptAndItsReplayRepeatsIt) {
    startGame();
    setRecord();
    x.type("abc");
    x.key("Return");
    const fs::path map = app / "Maps" / "E2E.8H";
    ASSERT_TRUE(waitFor([&] { return readMap(map).holderName == "abc"; })) << "the record was never stored";
    const MapData stored = readMap(map);
    EXPECT_EQ(stored.hasReplay, 1);
    EXPECT_EQ(stored.replayLength, 5);
    EXPECT_GE(stored.highScore, 3);
    EXPECT_TRUE(fs::exists(app / "Movies" / "E2E.mov"));
    EXPECT_TRUE(fs::exists(app / "Movies" / "E2E.fod"));

    // The game played at the pace of a real clock and keys; its replay, played on the
    // model's own clock, ends with the record's score.
    const auto [status, text] =
        run({(app / "Youlong").string(), "--verify-replay", map.string(), "--screen", "1024x768"});
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("score " + std::to_string(stored.highScore) + ","), std::string::npos) << text;
}

} // namespace
} // namespace youlong::e2e
