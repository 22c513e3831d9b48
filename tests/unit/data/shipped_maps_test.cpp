// The maps that ship: every level clearable on 4:3 and 16:9 screens, the samples playable, a whole challenge won.
#include <deque>
#include <optional>

#include "data/maps/shipped_maps.h"
#include "game/records/hero_list.h"
#include "game/records/settings_file.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {

// Test names and failures show the map by its file name.
void PrintTo(const ShippedMap& m, std::ostream* os) { *os << m.fileName; }

namespace {

constexpr int kMaxLength = 50;  // the length bar's top

// The playfield as the game built it from a map: which cells hold an obstacle, and the start cell.
struct Field {
    int cols = 0, rows = 0;
    std::vector<bool> blocked;
    int startCol = 0, startRow = 0;

    bool free(int col, int row) const {
        col = (col % cols + cols) % cols;
        row = (row % rows + rows) % rows;
        return !blocked[static_cast<size_t>(row * cols + col)];
    }

    // Cells reachable from the start, the field wrapping round at its edges.
    int reachable(int& freeCells) const {
        std::vector<bool> seen(blocked.size());
        std::deque<int> queue{startRow * cols + startCol};
        seen[static_cast<size_t>(queue.front())] = true;
        int count = 0;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            ++count;
            const int c = at % cols, r = at / cols;
            for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nc = (c + dc + cols) % cols, nr = (r + dr + rows) % rows;
                const int n = nr * cols + nc;
                if (!blocked[static_cast<size_t>(n)] && !seen[static_cast<size_t>(n)]) {
                    seen[static_cast<size_t>(n)] = true;
                    queue.push_back(n);
                }
            }
        }
        freeCells = static_cast<int>(std::count(blocked.begin(), blocked.end(), false));
        return count;
    }
};

Field fieldOf(const Game& g) {
    Field f;
    f.cols = g.grid.cols;
    f.rows = g.grid.rows;
    f.blocked.assign(static_cast<size_t>(f.cols * f.rows), false);
    for (int i = 0; i <= g.playfield.Block.ubound(); ++i) {
        if (!g.playfield.Block[i].visible) continue;
        const int c = static_cast<int>(std::lround(g.playfield.Block[i].left / static_cast<float>(g.grid.cellSize)));
        const int r = static_cast<int>(std::lround(g.playfield.Block[i].top / static_cast<float>(g.grid.cellSize)));
        if (c >= 0 && c < f.cols && r >= 0 && r < f.rows) f.blocked[static_cast<size_t>(r * f.cols + c)] = true;
    }
    f.startCol = g.grid.start1X / g.grid.cellSize;
    f.startRow = g.grid.start1Y / g.grid.cellSize;
    return f;
}

// The start cell free, and three free cells ahead whichever way the first key points,
// so a player has time to turn before the first obstacle.
void expectRoomToSetOff(const Field& f) {
    EXPECT_TRUE(f.free(f.startCol, f.startRow));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(f.free(f.startCol + k, f.startRow)) << k << " right";
        EXPECT_TRUE(f.free(f.startCol - k, f.startRow)) << k << " left";
        EXPECT_TRUE(f.free(f.startCol, f.startRow + k)) << k << " down";
        EXPECT_TRUE(f.free(f.startCol, f.startRow - k)) << k << " up";
    }
}

// A program folder of its own holding the shipped maps, staged afresh as the build
// stages them: never the player's build/app, where records and maps of their own live.
class Shipped : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        std::filesystem::remove_all(app / "Maps");
        std::string error;
        ASSERT_TRUE(stageShippedMaps(app / "Maps", error)) << error;
    }
};

struct Screen {
    const char* name;
    int w, h;  // twips
    int rows;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class ShippedLevel : public Shipped, public ::testing::WithParamInterface<std::tuple<Screen, int>> {};

// Clearable: the start cell free with room to set off in every direction, every free
// cell reachable from it (food never falls where the snake cannot go), and room for
// the target and the longest snake the level can grow.
TEST_P(ShippedLevel, IsClearable) {
    const auto [screen, level] = GetParam();
    platform.screenW = screen.w;
    platform.screenH = screen.h;
    settings(80, 5, 0, 2);
    game.Form_Load();
    game.challenge.level = level;
    game.challenge.lives = 3;
    start();
    ASSERT_TRUE(game.inGame) << "level " << level << " did not start";
    ASSERT_EQ(game.grid.rows, screen.rows);
    if (level == 1) {
        EXPECT_EQ(game.playfield.mapTimeLimit, 60);
    }

    const Field f = fieldOf(game);
    expectRoomToSetOff(f);
    int freeCells = 0;
    const int reached = f.reachable(freeCells);
    EXPECT_EQ(reached, freeCells) << "a pocket of free cells the snake cannot reach";
    const int target = game.highScore;
    // Level 1 is always played with length 5; later ones with up to 50, whose score
    // starts at 25, so the snake is at most 50 + target - 25 long when the target falls.
    const int longest = level == 1 ? 5 + target - 2 : kMaxLength + target - kMaxLength / 2;
    EXPECT_GE(reached, target + longest);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ShippedLevel,
                         ::testing::Combine(::testing::Values(Screen{"4:3", 15360, 11520, 18},
                                                              Screen{"16:9", 15360, 8640, 14}),
                                            ::testing::Range(1, kLevelCount + 1)));

// Targets and time limits ramp up: each level asks for more points and gives no more
// time than the one before (no limit counting as the most time).
TEST_F(Shipped, LevelsAskMoreLevelByLevel) {
    const auto levels = challengeLevels();
    ASSERT_EQ(levels.size(), 10u);
    for (size_t i = 2; i < 9; ++i) {
        SCOPED_TRACE(levels[i].fileName);
        EXPECT_GT(levels[i].map.highScore, levels[i - 1].map.highScore);
        const auto time = [](const MapData& m) { return m.timeLimit == 0 ? INT32_MAX : m.timeLimit; };
        EXPECT_LE(time(levels[i].map), time(levels[i - 1].map));
        EXPECT_GE(levels[i].map.blockCount, levels[i - 1].map.blockCount);
    }
    EXPECT_GE(levels[9].map.blockCount, levels[8].map.blockCount);
    EXPECT_EQ(readMap(app / "Maps" / "Ggzj" / "05.8H"), levels[4].map);  // the staged file is the design
}

class ShippedSample : public Shipped, public ::testing::WithParamInterface<std::tuple<Screen, ShippedMap>> {};

TEST_P(ShippedSample, PlaysWithItsRecordAndEveryFreeCellReachable) {
    const auto [screen, sample] = GetParam();
    platform.screenW = screen.w;
    platform.screenH = screen.h;
    settings(80, 5, 0, 1, sample.fileName);
    game.Form_Load();
    start();
    ASSERT_TRUE(game.inGame);
    EXPECT_EQ(game.lbl[kLblHolder].caption, "(" + sample.map.holderName + ")");
    EXPECT_GT(game.highScore, 0);
    EXPECT_EQ(game.lbl[kLblTimeLeft].visible, sample.map.timeLimit != 0);
    const Field f = fieldOf(game);
    EXPECT_TRUE(f.free(f.startCol, f.startRow));
    int freeCells = 0;
    EXPECT_EQ(f.reachable(freeCells), freeCells);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ShippedSample,
                         ::testing::Combine(::testing::Values(Screen{"4:3", 15360, 11520, 18},
                                                              Screen{"16:9", 15360, 8640, 14}),
                                            ::testing::ValuesIn(sampleMaps())));

TEST_F(Shipped, StagingRewritesLevelsAndKeepsASampleThePlayerHasPlayed) {
    const auto maps = app / "Maps";
    const auto sample = maps / sampleMaps()[0].fileName;
    ASSERT_TRUE(writeSoloRecord(sample, sampleMaps()[0].map.blockCount, 99, "我"));
    std::filesystem::resize_file(maps / "Ggzj" / "03.8H", 10);
    std::filesystem::remove(maps / sampleMaps()[1].fileName);
    std::string error;
    ASSERT_TRUE(stageShippedMaps(maps, error)) << error;
    EXPECT_EQ(readMap(sample).holderName, "我");
    EXPECT_EQ(readMap(maps / "Ggzj" / "03.8H"), challengeLevels()[2].map);
    EXPECT_EQ(readMap(maps / sampleMaps()[1].fileName), sampleMaps()[1].map);

    // A folder in a level's place: the level cannot be put there.
    std::filesystem::remove(maps / "Ggzj" / "07.8H");
    std::filesystem::create_directories(maps / "Ggzj" / "07.8H" / "inside");
    EXPECT_FALSE(stageShippedMaps(maps, error));
    EXPECT_NE(error.find("07.8H"), std::string::npos);
}

// Steers snake 1 along a shortest way to the food, round obstacles and its own body,
// one step at a time as a player on the arrow keys would.
class Steering {
public:
    explicit Steering(Game& g) : g_(g) {}

    void step() {
        const int dir = choose();
        if (dir != g_.snakes[0].dir) g_.Form_KeyDown(dir);  // a turn steps at once
        else g_.clock.advanceTo(g_.snakes[0].stepTimer.due());
    }

private:
    int cellOf(float twips) const {
        return static_cast<int>(std::lround(twips / static_cast<float>(g_.grid.cellSize)));
    }

    int choose() const {
        const int cols = g_.grid.cols, rows = g_.grid.rows;
        std::vector<bool> blocked = fieldOf(g_).blocked;
        for (int i = 1; i <= g_.snakes[0].body.ubound(); ++i) {
            const int c = cellOf(g_.snakes[0].body[i].left), r = cellOf(g_.snakes[0].body[i].top);
            if (c >= 0 && c < cols && r >= 0 && r < rows) blocked[static_cast<size_t>(r * cols + c)] = true;
        }
        const int head = cellOf(g_.snakes[0].body[0].top) * cols + cellOf(g_.snakes[0].body[0].left);
        const int food = cellOf(g_.imgFood.top) * cols + cellOf(g_.imgFood.left);
        const std::pair<int, int> moves[] = {{kKeyLeft, -1}, {kKeyRight, 1}, {kKeyUp, -cols}, {kKeyDown, cols}};
        auto next = [&](int at, int key) {
            const int c = at % cols, r = at / cols;
            if (key == kKeyLeft) return r * cols + (c + cols - 1) % cols;
            if (key == kKeyRight) return r * cols + (c + 1) % cols;
            if (key == kKeyUp) return ((r + rows - 1) % rows) * cols + c;
            return ((r + 1) % rows) * cols + c;
        };
        // Breadth first from the head; the first move of the way to the food.
        std::vector<int> firstMove(blocked.size(), 0);
        std::deque<int> queue;
        for (auto [key, unused] : moves) {
            (void)unused;
            if (key == reverse(g_.snakes[0].dir)) continue;
            const int n = next(head, key);
            if (blocked[static_cast<size_t>(n)] || firstMove[static_cast<size_t>(n)]) continue;
            firstMove[static_cast<size_t>(n)] = key;
            queue.push_back(n);
        }
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            if (at == food) return firstMove[static_cast<size_t>(at)];
            for (auto [key, unused] : moves) {
                (void)unused;
                const int n = next(at, key);
                if (blocked[static_cast<size_t>(n)] || firstMove[static_cast<size_t>(n)]) continue;
                firstMove[static_cast<size_t>(n)] = firstMove[static_cast<size_t>(at)];
                queue.push_back(n);
            }
        }
        // No way to the food: any free cell next to the head, or straight on.
        for (auto [key, unused] : moves) {
            (void)unused;
            if (key != reverse(g_.snakes[0].dir) && !blocked[static_cast<size_t>(next(head, key))]) return key;
        }
        return g_.snakes[0].dir ? g_.snakes[0].dir : kKeyRight;
    }

    static int reverse(int dir) {
        switch (dir) {
        case kKeyLeft: return kKeyRight;
        case kKeyRight: return kKeyLeft;
        case kKeyUp: return kKeyDown;
        case kKeyDown: return kKeyUp;
        default: return 0;
        }
    }

    Game& g_;
};

// A whole challenge through the handlers on the shipped levels, as a player would play
// it: level 1 until its minute is up, each next level through the panel's Enter, lost
// lives restarted with Enter, up to the last level's win and the "蛇王" entry.
TEST_F(Shipped, AWholeChallengeIsWonFromLevelOneToTheSnakeKing) {
    settings(80, 5, 0, 2);
    game.Form_Load();
    start();
    ASSERT_EQ(game.challenge.level, 1);
    Steering player(game);
    std::vector<int> levelsSeen{1};
    int livesWon = 0;
    for (int moves = 0; moves < 200000 && !game.nameBoxes.picShow[0].visible; ++moves) {
        if (game.challenge.nextLevel.Picture3.visible) {
            if (game.challenge.level == 1) livesWon = game.challenge.lives;
            game.challenge.nextLevel.Picture3_KeyPress(kKeyEnter, game.lblC);
            levelsSeen.push_back(game.challenge.level);
            continue;
        }
        if (!game.roundLive) {
            ASSERT_GT(game.challenge.lives, 0) << "the run was lost on level " << game.challenge.level;
            game.Form_KeyDown(kKeyEnter);
            continue;
        }
        player.step();
    }
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(levelsSeen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_GE(livesWon, 2) << "level 1's minute should win a steady player some lives";
    EXPECT_EQ(game.lblC[kCapSoloTitle].caption, "荣登榜首!");
    EXPECT_EQ(game.challenge.level, 11);
    type(game.nameBoxes.Text1, "龙王");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    const HeroList heroes = [&] {
        GameSettings s;
        readAllSettings(ini(), s);
        return s.heroList1;
    }();
    EXPECT_EQ(heroes.names[0], "龙王");
    EXPECT_EQ(heroes.levels[0], 11);     // shown as "蛇王"
    EXPECT_EQ(game.challenge.level, 1);  // the challenge begins again
    EXPECT_TRUE(game.roundLive);
}

}  // namespace
}  // namespace youlong
