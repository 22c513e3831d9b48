// The test set-up startFreePlay against the real start (Form_Load, then "开始" from a
// settings file), so the set-up the other tests build on cannot drift from the game.
#include <sstream>

#include "tests/support/free_play.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

// What a started game is, written out; the cells the random draws give (the food, and
// snake 2's head) only as being free cells, since the two set-ups draw in another order.
std::string startedState(Game& g) {
    std::ostringstream s;
    s << "timers";
    for (int n = 1; n <= 6; ++n) s << " " << g.clock.timer(n).enabled() << "/" << g.clock.timer(n).interval();
    s << "\nflags live" << g.roundLive << " in" << g.inGame << " play" << g.playScreen << " crashed" << g.crashed
      << " challenge" << g.challenge.challengeMode << " penalty" << g.pausePenaltyTaken << " replaying"
      << g.recorder.replaying() << " record" << g.newRecord << " parked" << g.food.parked;
    s << "\nfigures pair" << g.pairScore << " best" << g.highScore << " time" << g.timeLeft << "/"
      << g.playfield.mapTimeLimit << " tick" << g.recorder.tick() << " food" << g.imgFood.visible << "/"
      << g.imgFood.fillColour;
    for (int n : {1, 2}) {
        const SnakeState& sn = g.snakes[static_cast<size_t>(n - 1)];
        s << "\nsnake" << n << " tail" << sn.tail << " ring" << sn.ring << " dir" << sn.dir << "/" << sn.wantDir
          << " armed" << sn.armed << " score" << sn.score << " elements" << sn.body.ubound();
        const Shape& head = sn.body[0];
        s << " head" << head.visible << "/" << head.fillColour << "/" << static_cast<int>(head.kind) << "/"
          << head.width;
        const bool onField = head.left >= 0 && head.top >= 0;
        if (n == 1 || !onField) s << " at " << head.left << "," << head.top;
        for (int i = 1; i <= sn.body.ubound(); ++i) {
            const Shape& e = sn.body[i];
            s << " [" << e.visible << " " << e.fillColour << (e.left == head.left && e.top == head.top ? " on" : " off")
              << "]";
        }
    }
    const Shape& b = g.playfield.Block[0];
    s << "\nblocks " << g.playfield.Block.ubound() << " " << b.visible << " " << b.left << "," << b.top;
    s << "\nlabels";
    for (FormLabel i : {kLblTimeLeft, kLblScore, kLblPairScore, kLblPairScore1, kLblPairScore2})
        s << " " << i << "=" << g.lbl[i].caption << (g.lbl[i].visible ? "+" : "-");
    return s.str();
}

// The random cells of a start: on the grid's food cells, apart from each other and from snake 1.
void expectFreeCells(const Game& g) {
    auto onFoodCell = [&](const Shape& s) {
        const int32_t x = static_cast<int32_t>(s.left), y = static_cast<int32_t>(s.top);
        return x % g.grid.cellSize == 0 && y % g.grid.cellSize == 0 && x >= 0 && y >= 0 &&
               x < (g.grid.cols - 1) * g.grid.cellSize && y < (g.grid.rows - 1) * g.grid.cellSize;
    };
    EXPECT_TRUE(onFoodCell(g.imgFood));
    EXPECT_FALSE(g.grid.WithinHalfCell(g.imgFood, g.snakes[0].body[0]));
    if (!g.settings.twoPlayer) return;
    EXPECT_TRUE(onFoodCell(g.snakes[1].body[0]));
    EXPECT_FALSE(g.grid.WithinHalfCell(g.snakes[1].body[0], g.snakes[0].body[0]));
    EXPECT_FALSE(g.grid.WithinHalfCell(g.snakes[1].body[0], g.imgFood));
}

struct StartCase {
    bool twoPlayer;
    int speed;
    int length;
    int timeLimit;  // seconds; a game with one plays a map of that limit, without obstacles
};

class FreePlayFixture : public FlowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FreePlayFixture, StartsTheGameTheRealStartStarts) {
    const StartCase c = GetParam();
    // The real start: settings written as the panel writes them, the program started,
    // "开始" clicked. A time limit comes with a map whose start is the free-play cell.
    if (c.timeLimit > 0) {
        writeMapFile(app / "Maps" / "limit.8H", c.timeLimit, 0);
        settings(c.speed, c.length, 0, 1, "limit.8H", c.twoPlayer ? 1 : 0);
    } else {
        settings(c.speed, c.length, 0, 0, "", c.twoPlayer ? 1 : 0);
    }
    game.Form_Load();
    start();
    ASSERT_FALSE(HasFailure());

    FakePlatform p;
    Game fixture(p);
    startFreePlay(fixture, p,
                  {.speed = c.speed,
                   .length = c.length,
                   .twoPlayer = c.twoPlayer,
                   .timeLimit = c.timeLimit,
                   .gameMode = c.timeLimit > 0 ? GameType::CustomMap : GameType::FreePlay});

    EXPECT_EQ(startedState(fixture), startedState(game));
    {
        SCOPED_TRACE("the real start");
        expectFreeCells(game);
    }
    {
        SCOPED_TRACE("the test set-up");
        expectFreeCells(fixture);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, FreePlayFixture,
                         ::testing::Values(StartCase{false, 80, 5, 0}, StartCase{false, 100, 50, 0},
                                           StartCase{false, 10, 17, 0}, StartCase{true, 80, 5, 0},
                                           StartCase{true, 60, 33, 0}, StartCase{false, 80, 8, 25},
                                           StartCase{true, 90, 5, 40}));

}  // namespace
}  // namespace youlong
