// The record's ghost beside a player's round: its steps against the headless replay, the play untouched, refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "game/core/game.h"
#include "game/core/record_ghost.h"
#include "tests/support/fake_platform.h"
#include "tests/support/food_chaser.h"
#include "tests/support/recorded_games.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) { return fs::path(YOULONG_TEST_TMP) / "ghost" / name; }

RecordedGame recorded(const std::string& name) {
    for (const RecordedGame& g : recordedGames())
        if (g.name == name) return g;
    ADD_FAILURE() << "no recorded game " << name;
    return {};
}

HeadCell cellOf(const Shape& s, int cellSize) {
    const double cs = cellSize;
    return {static_cast<int>(std::lround(s.left / cs)), static_cast<int>(std::lround(s.top / cs))};
}

// A player's game started from the title of a program folder, the option as the
// per-user store holds it, the ghost looking at the game after every event as the
// window has it do.
struct Race {
    Race(const fs::path& app, int screenW = 15360, int screenH = 11520, bool chosen = true) {
        p.folder = app;
        p.screenW = screenW;
        p.screenH = screenH;
        if (chosen) p.settings[{"Youlong", "Options", "RaceRecord"}] = "1";
        g.Form_Load();
        look();
        start();
    }
    void look() { ghost.follow(g, g.options.raceRecord); }
    void start() {
        g.lbl_Click(kLblStartLit);
        look();
    }
    void press(int key) {
        g.clock.handleEvent([&] { g.Form_KeyDown(key); });
        g.clock.advanceTo(g.clock.now());
        look();
    }
    void step() {
        g.clock.advanceTo(g.snakes[0].stepTimer.due());
        look();
    }
    HeadCell ghostHead() const { return cellOf(ghost.body().front(), g.grid.cellSize); }

    FolderPlatform p;
    Game g{p};
    RecordGhost ghost;
};

// Each recorded game raced by a player who runs right along the start row, which no
// fixture's obstacle or wall crosses: at every step the ghost's head is where the
// headless replay had it, counted from the player's first key.
TEST(RecordGhost, StepsAsTheHeadlessReplayFromThePlayersFirstKey) {
    struct Case {
        const char* game;
        int playerWait;  // the player's steps on the start cell before its first key
    };
    // Coil's record game runs to its time limit: a player who waited would run out first.
    for (const Case c : {Case{"Corner", 9}, Case{"Edge", 3}, Case{"Coil", 0}}) {
        SCOPED_TRACE(c.game);
        const RecordedGame want = recorded(c.game);
        const fs::path app = scratch(std::string("steps-") + c.game);
        makeProgramFolder(want, app);
        Race r(app, want.screenW, want.screenH);
        ASSERT_TRUE(r.ghost.onField()) << r.ghost.caption();
        const int lead = r.ghost.recordTick();  // the record game's wait, already played
        const HeadCell start = cellOf(r.g.snakes[0].body[0], r.g.grid.cellSize);
        for (int i = 0; i < c.playerWait; ++i) {
            r.step();
            EXPECT_EQ(r.ghost.recordTick(), lead);
            EXPECT_EQ(r.ghostHead(), start);
        }
        r.press(kKeyRight);
        int stepsTaken = 1;
        while (!r.ghost.ended()) {
            ASSERT_TRUE(r.g.roundLive) << "the player's life ended first, at ghost step " << r.ghost.recordTick();
            const int tick = r.ghost.recordTick();
            ASSERT_EQ(tick, lead + stepsTaken);
            ASSERT_GE(tick, 1);
            ASSERT_LE(static_cast<size_t>(tick), want.heads.size());
            ASSERT_EQ(r.ghostHead(), want.heads[static_cast<size_t>(tick - 1)]) << "ghost step " << tick;
            EXPECT_EQ(r.ghost.caption(), "纪录 " + format000(r.ghost.score()));
            r.step();
            ++stepsTaken;
        }
        EXPECT_EQ(r.ghost.recordTick(), want.end);
        EXPECT_EQ(r.ghost.score(), want.score);
        EXPECT_EQ(r.ghostHead(), want.heads.back());

        // Where it died it stays, fading over the player's next steps, then is gone;
        // its score stays on the board.
        double before = r.ghost.opacity();
        EXPECT_DOUBLE_EQ(before, 1.0);
        for (int i = 0; i < RecordGhost::kFadeSteps && r.g.roundLive; ++i) {
            r.step();
            EXPECT_LT(r.ghost.opacity(), before);
            EXPECT_EQ(r.ghostHead(), want.heads.back());
            before = r.ghost.opacity();
        }
        if (r.g.roundLive) {
            EXPECT_FALSE(r.ghost.onField());
        }
        EXPECT_EQ(r.ghost.caption(), "纪录 " + format000(want.score));
    }
}

// Every file of a folder, by its path inside it.
std::map<std::string, std::vector<unsigned char>> folderBytes(const fs::path& dir) {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = fileBytes(e.path());
    return files;
}

// The same scripted game on Corner, which beats its record, is played twice, once with
// the ghost racing it: the games, their recordings, the kept replay, the map's record and
// every other file come out byte for byte the same, and so does all the game asked of
// the machine.
TEST(RecordGhost, LeavesThePlayAndEveryFileAsWithoutIt) {
    const RecordedGame corner = recorded("Corner");
    struct Played {
        std::map<std::string, std::vector<unsigned char>> files;
        PlayedGame game;
        std::vector<std::string> sounds;
        int rndCalls = 0;
        std::map<std::tuple<std::string, std::string, std::string>, std::string> store;
        int ghostSteps = 0;
    };
    const auto play = [&](bool withGhost) {
        const fs::path app = scratch(withGhost ? "files-with" : "files-without");
        makeProgramFolder(corner, app);
        Race r(app, corner.screenW, corner.screenH, withGhost);
        r.p.seed(5);
        FoodChaser player(r.g);
        const auto alongside = [&] { r.look(); };
        player.look();
        player.eat(6, alongside);
        player.runInto({0, 0}, alongside);  // the record beaten, into its own body or the corner
        r.look();
        player.finish();
        const int ghostSteps = r.ghost.recordTick();
        EXPECT_TRUE(r.g.nameBoxes.picShow[0].visible) << "no record: score " << r.g.snakes[0].score;
        r.g.nameBoxes.Text1.setText("ghost");
        r.g.nameBoxes.Text1_KeyPress(kKeyEnter);
        r.look();
        auto store = r.p.settings;
        store.erase({"Youlong", "Options", "RaceRecord"});  // the option itself, put there by the test
        return Played{folderBytes(app), player.played, r.p.soundNames(), r.p.rndCalls, store, ghostSteps};
    };
    const Played without = play(false), with = play(true);
    EXPECT_EQ(without.ghostSteps, 0);
    EXPECT_GT(with.ghostSteps, 20) << "the ghost did not race";
    EXPECT_EQ(with.game.heads, without.game.heads);
    EXPECT_EQ(with.game.score, without.game.score);
    EXPECT_EQ(with.game.endStep, without.game.endStep);
    EXPECT_EQ(with.sounds, without.sounds);
    EXPECT_EQ(with.rndCalls, without.rndCalls);
    EXPECT_EQ(with.store, without.store);
    ASSERT_EQ(with.files.size(), without.files.size());
    for (const auto& [name, bytes] : without.files) {
        ASSERT_TRUE(with.files.count(name)) << name;
        EXPECT_TRUE(with.files.at(name) == bytes) << name << " differs";
    }
    // The kept replay is the new record game's, not the one the ghost played.
    EXPECT_NE(without.files.at("Movies/Corner.mov"), fileBytes(corner.dir / "Corner.mov"));
}

// Where there is no ghost: the option not chosen, another game than one player on a
// custom map, and a kept replay that does not repeat its record game here. A refusal
// is said once for its map, on the board; the next game on it says nothing.
TEST(RecordGhost, NoGhostWhereTheReplayCannotRaceAndSaidOnce) {
    const RecordedGame corner = recorded("Corner");
    const std::string kOtherScreen = "这张地图的纪录回放在本屏幕上放不出当时的对局，没有纪录同跑";
    struct Case {
        const char* name;
        std::function<void(const fs::path& app)> spoil;
        int screenW, screenH;
        bool chosen;
        std::string notice;  // empty: nothing said
    };
    const Case cases[] = {
        {"not chosen", [](const fs::path&) {}, 15360, 11520, false, ""},
        {"two players",
         [](const fs::path& app) {
             GameSettings s;
             readAllSettings(app / "Youlong.ini", s);
             s.twoPlayer = true;
             writeGameSettings(app / "Youlong.ini", s);
         },
         15360, 11520, true, ""},
        {"free play",
         [](const fs::path& app) {
             GameSettings s;
             readAllSettings(app / "Youlong.ini", s);
             s.gameMode = GameType::FreePlay;
             writeGameSettings(app / "Youlong.ini", s);
         },
         15360, 11520, true, ""},
        {"recorded on another screen", [](const fs::path&) {}, 19200, 15360, true, kOtherScreen},
        {"damaged direction file", [](const fs::path& app) { fs::resize_file(app / "Movies" / "Corner.mov", 130); },
         15360, 11520, true, kOtherScreen},
        {"food file gone", [](const fs::path& app) { fs::remove(app / "Movies" / "Corner.fod"); }, 15360, 11520, true,
         kOtherScreen},
        {"no replay kept",
         [](const fs::path& app) {
             MapData m = readMap(app / "Maps" / "Corner.8H");
             m.hasReplay = 0;
             writeMap(app / "Maps" / "Corner.8H", m);
         },
         15360, 11520, true, "这张地图还没有纪录回放，没有纪录同跑"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path app = scratch(std::string("refused-") + c.name);
        makeProgramFolder(corner, app);
        c.spoil(app);
        Race r(app, c.screenW, c.screenH, c.chosen);
        ASSERT_TRUE(r.g.inGame);
        EXPECT_FALSE(r.ghost.onField());
        EXPECT_EQ(r.ghost.caption(), c.notice);
        r.press(kKeyUp);
        r.step();
        EXPECT_FALSE(r.ghost.onField());
        EXPECT_EQ(r.ghost.caption(), c.notice);  // said the whole round

        r.press(kKeyEsc);
        EXPECT_EQ(r.ghost.caption(), "");
        r.start();
        EXPECT_FALSE(r.ghost.onField());
        EXPECT_EQ(r.ghost.caption(), "") << "said twice";
    }
}

// G switches the option between rounds only: the board says so, the store keeps it, and
// it takes effect from the next round on; the round that ended keeps its ghost where it
// stood. During a round G does nothing.
TEST(RecordGhost, GBetweenRoundsSwitchesTheOptionForTheNextRound) {
    const RecordedGame corner = recorded("Corner");
    const fs::path app = scratch("switched");
    makeProgramFolder(corner, app);
    Race r(app, corner.screenW, corner.screenH);
    const auto stored = [&] { return r.p.settings[{"Youlong", "Options", "RaceRecord"}]; };
    FoodChaser player(r.g);
    r.press(kKeyRight);
    r.press(kKeyG);
    EXPECT_TRUE(r.g.options.raceRecord) << "switched during a round";
    EXPECT_EQ(r.ghost.caption(), "纪录 002");
    player.coil();
    r.look();
    ASSERT_FALSE(r.g.roundLive);
    ASSERT_TRUE(r.ghost.onField());
    const int stoodAt = r.ghost.recordTick();

    r.press(kKeyG);
    EXPECT_FALSE(r.g.options.raceRecord);
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(r.ghost.caption(), "与纪录同跑：关（下一局起）");
    EXPECT_TRUE(r.ghost.onField());
    EXPECT_EQ(r.ghost.recordTick(), stoodAt);
    r.press(kKeyEnter);
    EXPECT_TRUE(r.g.roundLive);
    EXPECT_FALSE(r.ghost.onField());
    EXPECT_EQ(r.ghost.caption(), "");

    r.press(kKeyRight);
    player.coil();
    r.look();
    ASSERT_FALSE(r.g.roundLive);
    r.press(kKeyG);
    EXPECT_EQ(stored(), "1");
    EXPECT_EQ(r.ghost.caption(), "与纪录同跑：开（下一局起）");
    EXPECT_FALSE(r.ghost.onField());
    r.press(kKeyEnter);
    EXPECT_TRUE(r.ghost.onField());
    EXPECT_EQ(r.ghost.caption(), "纪录 002");
}

}  // namespace
}  // namespace youlong
