// A record game on a custom map kept as its replay, then watched with the replay button and checked headless.
#include <fstream>

#include "game/records/replay_check.h"
#include "mapfile/record_file.h"
#include "mapfile/replay_file_name.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

using Cell = ReplayCheck::Cell;

// What a game showed: its end, the head's cell after every step and every food cell.
struct Played {
    int16_t score = 0;
    int endStep = 0;
    std::vector<Cell> heads;
    std::vector<Cell> foods;
};

class KeptReplay : public FlowTest {
protected:
    Played live;

    Cell cellOf(float left, float top) const {
        return {static_cast<int>(left / cell()), static_cast<int>(top / cell())};
    }
    Cell head() const { return cellOf(game.cmd[0].left, game.cmd[0].top); }

    // Notes the step's head and a food cell that changed since the last look.
    void look(Played& p, int& lastTick) {
        if (game.tickCount != lastTick && game.tickCount > 0) p.heads.push_back(head());
        lastTick = game.tickCount;
        const Cell food = cellOf(game.imgFood.left, game.imgFood.top);
        if (p.foods.empty() || !(p.foods.back() == food)) p.foods.push_back(food);
    }

    void press(int key) {
        game.handleEvent([&] { game.Form_KeyDown(key, 0); });
    }

    // The direction that brings the head nearer the target, never a reversal.
    int towards(Cell target) const {
        const Cell h = head();
        int want = game.dir1;
        if (h.col != target.col) want = target.col > h.col ? kKeyRight : kKeyLeft;
        else if (h.row != target.row) want = target.row > h.row ? kKeyDown : kKeyUp;
        if (game.dir1 != 0 && want == 76 + (game.dir1 % 2 == 0 ? 2 : 0) - game.dir1)
            want = (want == kKeyLeft || want == kKeyRight) ? (h.row < 8 ? kKeyDown : kKeyUp) : kKeyRight;
        return want;
    }

    // A one-player game on Park.8H (record 3, the only obstacle in the bottom-right
    // corner, where food never lies): 40 ticks of waiting, then the snake chases the
    // food with a refused reversal and a minute-long pause on the way, and after
    // `meals` meals runs into the obstacle.
    void playRecordGame(int meals) {
        int lastTick = 0;
        while (game.tickCount < 40) {
            game.advanceTo(game.Timer1.due());
            look(live, lastTick);
        }
        press(kKeyUp);
        look(live, lastTick);
        press(kKeyDown);  // a reversal: refused, one step still up
        look(live, lastTick);
        const int16_t goal = static_cast<int16_t>(game.score1 + meals);
        bool paused = false;
        while (!game.crashed && game.now() < 3'600'000) {
            if (!paused && game.score1 == goal - 1) {
                press(kKeySpace);
                game.advanceTo(game.now() + 60'000);
                press(game.dir1);  // the direction in force ends the pause, no step
                paused = true;
            }
            const Cell target = game.score1 >= goal ? Cell{23, 17} : cellOf(game.imgFood.left, game.imgFood.top);
            const int want = towards(target);
            if (want != game.dir1) press(want);
            else game.advanceTo(game.Timer1.due());
            look(live, lastTick);
        }
        live.score = game.score1;
        live.endStep = game.tickCount;
    }

    void startOnPark() {
        writeMapFile(app / "Maps" / "Park.8H", 0, 3, {{23, 17}});
        settings(100, 5, 0, 1, "Park.8H");
        game.Form_Load();
        start();
    }

    // The replay watched as the player does: name typed, back to the title, the button.
    Played watchWithTheButton() {
        type(game.Text1, "abc");
        game.Text1_KeyPress(kKeyEnter);
        press(kKeyEsc);
        game.cmdMovie_Click();
        EXPECT_TRUE(game.replaying);
        Played p;
        int lastTick = 0;
        look(p, lastTick);
        while (!game.crashed && game.now() < 7'200'000) {
            game.advanceTo(game.now() + 50);
            look(p, lastTick);
        }
        p.score = game.score1;
        p.endStep = game.tickCount;
        return p;
    }

    std::filesystem::path movies() const { return app / "Movies"; }
    std::vector<unsigned char> bytes(const std::string& name) const { return fileBytes(movies() / name); }
};

// With fresh files, and with an earlier run's longer recording left in the temporary
// files (a turn on every other step, food everywhere), which must not reach the replay.
class KeptReplayOverOldFiles : public KeptReplay, public ::testing::WithParamInterface<bool> {};

TEST_P(KeptReplayOverOldFiles, TheReplayButtonRepeatsTheRecordGameStepForStep) {
    if (GetParam()) {
        std::filesystem::create_directories(movies());
        RecordFile mov(movies() / "temp.mov"), fod(movies() / "temp.fod");
        for (int k = 1; k <= 300; ++k) {
            RecordData m, f;
            mov.write(k, m.putInteger(static_cast<int16_t>(k % 2 ? kKeyUp : kKeyRight)).putInteger(static_cast<int16_t>(2 * k)));
            fod.write(k, f.putLong(640 * (k % 20)).putLong(640 * (k % 15)));
        }
    }
    startOnPark();
    playRecordGame(4);
    ASSERT_TRUE(game.picShow[0].visible) << "the game set no record";

    // The kept pair is this game alone: the first turn after 40 ticks of waiting, no
    // direction record after the last turn's, no food record after the last food's.
    const auto mov = bytes("Park.mov");
    ASSERT_EQ(mov.size() % 128, 4u);
    EXPECT_EQ(recordBytes(movies() / "Park.mov", 1, 4), (std::vector<unsigned char>{38, 0, 41, 0}));
    EXPECT_EQ(bytes("Park.fod").size(), (live.foods.size() - 1) * 128 + 8);
    EXPECT_TRUE(platform.messages.empty());

    const Played replay = watchWithTheButton();
    EXPECT_EQ(replay.score, live.score);
    EXPECT_EQ(replay.endStep, live.endStep);
    EXPECT_EQ(replay.heads, live.heads);
    EXPECT_EQ(replay.foods, live.foods);
    // The record is reached, not passed: game over, no name box, nothing kept.
    EXPECT_TRUE(game.lbl[12].visible);
    EXPECT_FALSE(game.picShow[0].visible);
    EXPECT_EQ(bytes("Park.mov"), mov);

    const ReplayCheck check = checkKeptReplay(platform, app, "Park.8H", true);
    EXPECT_EQ(check.status, ReplayCheck::Match) << describe(check);
    EXPECT_EQ(check.score, live.score);
    EXPECT_EQ(check.endStep, live.endStep);
    EXPECT_EQ(check.heads, live.heads);
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, KeptReplayOverOldFiles, ::testing::Bool());

} // namespace
} // namespace youlong
