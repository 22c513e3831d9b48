// A record game on a custom map kept as its replay, then watched with the replay button and checked headless.
#include <cstring>
#include <fstream>
#include <optional>

#include "game/core/replay_check.h"
#include "game/platform/headless_platform.h"
#include "mapfile/map_file.h"
#include "mapfile/record_file.h"
#include "mapfile/replay_file_name.h"
#include "tests/support/food_chaser.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

class KeptReplay : public FlowTest {
protected:
    FoodChaser player{game};
    PlayedGame& live = player.played;

    void press(int key) { player.press(key); }

    // A one-player game on Park.8H (record 3, the only obstacle in the bottom-right
    // corner, where food never lies): 40 ticks of waiting, Up, a refused reversal, then
    // the snake chases the food with a minute-long pause before the last meal and
    // runs into the obstacle.
    void playRecordGame(int meals) {
        player.waitSteps(40);
        press(kKeyUp);
        press(kKeyDown);
        player.eat(meals - 1);
        press(kKeySpace);
        game.clock.advanceTo(game.clock.now() + 60'000);
        press(game.snakes[0].dir);  // the direction in force ends the pause, with no step
        player.eat(1);
        player.runInto({23, 17});
        player.finish();
    }

    void startOnPark() {
        writeMapFile(app / "Maps" / "Park.8H", 0, 3, {{23, 17}});
        settings(100, 5, 0, 1, "Park.8H");
        game.Form_Load();
        start();
    }

    void storeName() {
        type(game.nameBoxes.Text1, "abc");
        game.nameBoxes.Text1_KeyPress(kKeyEnter);
    }

    // The replay watched as the player does: name typed, back to the title, the button.
    PlayedGame watchWithTheButton() {
        if (game.nameBoxes.picShow[0].visible) storeName();
        press(kKeyEsc);
        game.settingsPanel.OpenSettingsPanel();
        EXPECT_TRUE(game.settingsPanel.cmdMovie.visible) << "the panel offers no replay of the stored map";
        game.settingsPanel.cmdMovie_Click();
        EXPECT_TRUE(game.recorder.replaying());
        FoodChaser watcher(game);
        watcher.look();
        while (!game.crashed && game.clock.now() < 7'200'000) {
            game.clock.advanceTo(game.clock.now() + 50);  // less than a step: every step is seen
            watcher.look();
        }
        watcher.finish();
        return watcher.played;
    }

    void selectMap(const std::string& name) {
        game.mapBrowser.refreshMapList();
        game.mapBrowser.File1.listIndex =
            static_cast<int>(std::find(game.mapBrowser.File1.items.begin(), game.mapBrowser.File1.items.end(), name) -
                             game.mapBrowser.File1.items.begin());
        game.mapBrowser.File1_Click();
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
            mov.write(
                k,
                m.putInteger(static_cast<int16_t>(k % 2 ? kKeyUp : kKeyRight)).putInteger(static_cast<int16_t>(2 * k)));
            fod.write(k, f.putLong(640 * (k % 20)).putLong(640 * (k % 15)));
        }
    }
    startOnPark();
    playRecordGame(4);
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible) << "the game set no record";
    EXPECT_FALSE(std::filesystem::exists(movies() / "Park.mov")) << "kept before the record is stored";
    EXPECT_EQ(readMap(app / "Maps" / "Park.8H").hasReplay, 0);
    storeName();

    // The kept pair is this game alone: the first turn after 40 ticks of waiting, no
    // direction record after the last turn's, no food record after the last food's.
    const auto mov = bytes("Park.mov");
    ASSERT_EQ(mov.size() % 128, 4u);
    EXPECT_EQ(recordBytes(movies() / "Park.mov", 1, 4), (std::vector<unsigned char>{38, 0, 41, 0}));
    EXPECT_EQ(bytes("Park.fod").size(), (live.foods.size() - 1) * 128 + 8);
    EXPECT_TRUE(platform.messages.empty());

    const PlayedGame replay = watchWithTheButton();
    EXPECT_EQ(replay.score, live.score);
    EXPECT_EQ(replay.endStep, live.endStep);
    EXPECT_EQ(replay.heads, live.heads);
    EXPECT_EQ(replay.foods, live.foods);
    // The record is reached, not passed: game over, no name box, nothing kept.
    EXPECT_TRUE(game.lbl[kLblGameOver].visible);
    EXPECT_FALSE(game.nameBoxes.picShow[0].visible);
    EXPECT_EQ(bytes("Park.mov"), mov);

    const ReplayCheck check = checkKeptReplay(platform, app, "Park.8H", true);
    EXPECT_EQ(check.status, ReplayCheck::Match) << describe(check);
    EXPECT_EQ(check.score, live.score);
    EXPECT_EQ(check.endStep, live.endStep);
    EXPECT_EQ(check.heads, live.heads);
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, KeptReplayOverOldFiles, ::testing::Bool());

TEST_F(KeptReplay, ARecordGameThatRanOutOfTimeEndsAtItsOwnStepInTheReplay) {
    // The live countdown loses time to the waits before the steps keys make; the
    // replay's has none, and still ends where the record game did.
    writeMapFile(app / "Maps" / "Park.8H", 20, 3, {{23, 17}});
    settings(100, 5, 0, 1, "Park.8H");
    game.Form_Load();
    start();
    player.eat(3);
    player.zigzag();
    player.finish();
    ASSERT_EQ(game.timeLeft, 0);
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible);

    const PlayedGame replay = watchWithTheButton();
    EXPECT_EQ(replay.endStep, live.endStep);
    EXPECT_EQ(replay.score, live.score);
    EXPECT_EQ(replay.heads, live.heads);
    EXPECT_EQ(game.timeLeft, 0);
    EXPECT_EQ(checkKeptReplay(platform, app, "Park.8H").status, ReplayCheck::Match);
}

// On a wide screen with the whole map, the record game is kept on the 4:3 area and the
// replay button plays it back there; without the option the button says how to play it.
TEST_F(KeptReplay, AReplayRecordedOnTheWholeMapPlaysBackWithIt) {
    platform.screenW = 1920 * 15;
    platform.screenH = 1080 * 15;
    platform.settings[{"Youlong", "Options", "WholeMap"}] = "1";
    startOnPark();  // its obstacle in the bottom-right cell (23, 17), off a 16:9 screen's 14 rows
    ASSERT_EQ(game.grid.rows, 18);
    playRecordGame(4);
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible) << "the game set no record";

    const PlayedGame replay = watchWithTheButton();
    EXPECT_EQ(replay.score, live.score);
    EXPECT_EQ(replay.endStep, live.endStep);
    EXPECT_EQ(replay.heads, live.heads);
    HeadlessPlatform area(1440 * 15, 1080 * 15, app);
    EXPECT_EQ(checkKeptReplay(area, app, "Park.8H").status, ReplayCheck::Match);

    press(kKeyEsc);
    game.settingsPanel.OpenSettingsPanel();
    game.settingsPanel.cmdOptions_Click();
    const auto& rows = optionRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (std::string(rows[i].storeKey) == "WholeMap") game.optionsPanel.chkOption_Click(static_cast<int>(i));
    game.optionsPanel.cmdClose_Click();
    ASSERT_FALSE(game.options.wholeMap);
    platform.messages.clear();
    game.settingsPanel.cmdMovie_Click();
    EXPECT_FALSE(game.recorder.replaying());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("选上它就能放"), std::string::npos) << platform.messages[0].text;
}

// ---- keeping that fails, and the map that keeps none ----

class KeepingFails : public KeptReplay {
protected:
    // A kept pair of an earlier record game by "old", with its length 7.
    void keepOldPair() {
        std::filesystem::create_directories(movies());
        std::ofstream(movies() / "Park.mov") << "old moves";
        std::ofstream(movies() / "Park.fod") << "old food";
        ASSERT_TRUE(writeReplayLength(app / "Maps" / "Park.8H", 1, 7));
        ASSERT_TRUE(writeSoloRecord(app / "Maps" / "Park.8H", 1, 3, "old", 1));
    }
    std::string text(const std::string& name) const {
        std::ifstream in(movies() / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Eats just past the record and crashes; the first time, starts the game.
    void setRecord() {
        if (!game.inGame) start();
        eat(std::max(1, game.highScore - game.snakes[0].score + 1));
        crash();
        ASSERT_TRUE(game.nameBoxes.picShow[0].visible);
    }
    void typeName() {
        type(game.nameBoxes.Text1, "new");
        game.nameBoxes.Text1_KeyPress(kKeyEnter);
    }
};

TEST_F(KeepingFails, APairThatCannotTakeItsNamesLeavesTheRecordWithoutAReplay) {
    writeMapFile(app / "Maps" / "Park.8H", 0, 3, {{23, 17}});
    settings(80, 9, 0, 1, "Park.8H");
    keepOldPair();
    // A folder where the new food file must go: found only once the record is stored.
    std::filesystem::remove(movies() / "Park.fod");
    std::filesystem::create_directories(movies() / "Park.fod" / "in the way");
    game.Form_Load();
    setRecord();
    EXPECT_TRUE(platform.messages.empty());
    const auto map = app / "Maps" / "Park.8H";
    EXPECT_EQ(recordBytes(map, 1 + 7, 4), (std::vector<unsigned char>{7, 0, 0, 0}));  // the old length
    EXPECT_EQ(recordBytes(map, 1 + 6, 2), (std::vector<unsigned char>{1, 0}));        // the old flag, for now

    // The new record is stored; no replay belongs to it, and the player hears why.
    typeName();
    EXPECT_EQ(readMap(map).holderName, "new");
    EXPECT_EQ(readMap(map).highScore, game.highScore);
    EXPECT_EQ(readMap(map).hasReplay, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("无法保存这局的回放"), std::string::npos) << platform.messages[0].text;
    EXPECT_NE(platform.messages[0].text.find("不是一个普通文件"), std::string::npos) << platform.messages[0].text;
    EXPECT_NE(platform.messages[0].text.find("新纪录已经保存，但没有回放；这张地图以前的回放不再提供"),
              std::string::npos)
        << platform.messages[0].text;
    EXPECT_TRUE(game.replayFiles.recording());
    for (const auto& entry : std::filesystem::directory_iterator(movies()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();

    // Still in the way at the next record: stored the same way, told only once.
    setRecord();
    typeName();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(readMap(map).hasReplay, 0);

    // Once the folder lets it, the pair is kept and the flag says so again.
    std::filesystem::remove_all(movies() / "Park.fod");
    setRecord();
    typeName();
    EXPECT_EQ(bytes("Park.mov").size() % 128, 4u);
    EXPECT_EQ(readMap(map).hasReplay, 1);
    EXPECT_EQ(readMap(map).replayLength, 9);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(KeepingFails, AMapSavedAgainWhileTheNameBoxIsOpenKeepsItsRecordAndItsPair) {
    // The editor saves another layout with the same obstacle count under the map's name
    // while the name box waits: the record and the replay belong to the layout played.
    writeMapFile(app / "Maps" / "Park.8H", 0, 3, {{23, 17}});
    settings(80, 9, 0, 1, "Park.8H");
    keepOldPair();
    game.Form_Load();
    setRecord();
    writeMapFile(app / "Maps" / "Park.8H", 0, 3, {{0, 17}}, "editor");
    const auto saved = fileBytes(app / "Maps" / "Park.8H");
    typeName();
    EXPECT_EQ(fileBytes(app / "Maps" / "Park.8H"), saved);
    EXPECT_EQ(text("Park.mov"), "old moves");
    EXPECT_EQ(text("Park.fod"), "old food");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("地图文件在游戏开始后被改动"), std::string::npos)
        << platform.messages[0].text;
    for (const auto& entry : std::filesystem::directory_iterator(movies()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();

    // The game's own records do not count as a change: the next game on the new layout
    // keeps two records in a row with their replays.
    game.Form_KeyDown(kKeyEsc);
    platform.messages.clear();
    start();
    setRecord();
    typeName();
    setRecord();
    typeName();
    EXPECT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    EXPECT_EQ(readMap(app / "Maps" / "Park.8H").holderName, "new");
    EXPECT_EQ(readMap(app / "Maps" / "Park.8H").hasReplay, 1);
    EXPECT_EQ(bytes("Park.mov").size() % 128, 4u) << "the pair of the last record game";
}

TEST_F(KeepingFails, ARecordingThatCouldNotBeWrittenWholeIsNotKept) {
    writeMapFile(app / "Maps" / "Park.8H", 0, 3, {{23, 17}});
    settings(80, 5, 0, 1, "Park.8H");
    keepOldPair();
    game.Form_Load();
    // The disk fills up under the recording: its food file takes no more records.
    game.replayFiles.closeRecording();
    makeFull(movies() / "temp.fod");
    game.replayFiles.openRecording(movies());
    setRecord();
    EXPECT_EQ(text("Park.mov"), "old moves");
    ASSERT_EQ(platform.messages.size(), 1u);
    // Said before the name is given: what the record will be stored with.
    EXPECT_NE(platform.messages[0].text.find("新纪录照样保存，但没有回放；这张地图以前的回放不再提供"),
              std::string::npos)
        << platform.messages[0].text;
    typeName();
    EXPECT_EQ(readMap(app / "Maps" / "Park.8H").hasReplay, 0);
    EXPECT_EQ(readMap(app / "Maps" / "Park.8H").holderName, "new");
}

TEST_F(KeepingFails, RecordingFilesThatAreLinksNeverEmptyOrWriteWhatTheyLeadTo) {
    writeMapFile(app / "Maps" / "Park.8H", 0, 3, {{23, 17}});
    settings(80, 5, 0, 1, "Park.8H");
    keepOldPair();
    // temp.mov leads out of the folder, temp.fod to a file inside it: neither is written.
    const auto outside = app.parent_path() / (app.filename().string() + "-outside.txt");
    const auto inside = app / "notes.txt";
    for (const auto& [link, target] : {std::pair{movies() / "temp.mov", outside}, {movies() / "temp.fod", inside}}) {
        { std::ofstream(target) << "the player's own"; }
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
    }
    game.Form_Load();
    setRecord();
    typeName();
    setRecord();  // a second round starts over the files
    for (const auto& target : {outside, inside}) {
        std::ifstream in(target);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own") << target;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(movies() / "temp.mov"));
    EXPECT_EQ(text("Park.mov"), "old moves");
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_NE(platform.messages[0].text.find("temp.mov 或 temp.fod 是一个链接"), std::string::npos)
        << platform.messages[0].text;
    std::filesystem::remove(outside);
}

TEST_F(KeepingFails, AMapNamedTempKeepsNoReplayOverTheLiveRecording) {
    writeMapFile(app / "Maps" / "temp.8H", 0, 3, {{23, 17}});
    settings(80, 5, 0, 1, "temp.8H");
    game.Form_Load();
    setRecord();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("temp"), std::string::npos);
    EXPECT_TRUE(game.replayFiles.recording());
    typeName();
    const MapData map = readMap(app / "Maps" / "temp.8H");
    EXPECT_EQ(map.holderName, "new");
    EXPECT_EQ(map.hasReplay, 0);
    EXPECT_EQ(map.replayLength, 0);
    EXPECT_TRUE(isLiveRecordingName("temp.8H"));
    EXPECT_FALSE(isLiveRecordingName("Temp.8H"));
    EXPECT_FALSE(isLiveRecordingName("temp8H.8H"));
}

// ---- the replay button ----

TEST_F(KeptReplay, TheButtonPlaysTheSelectedMapsReplayWhoseKeysDoNothing) {
    startOnPark();
    playRecordGame(4);
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible) << "the game set no record";
    type(game.nameBoxes.Text1, "abc");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    press(kKeyEsc);
    writeMapFile(app / "Maps" / "Other.8H", 0, 3);
    settings(80, 5, 0, 1, "Other.8H");
    game.settingsPanel.OpenSettingsPanel();
    selectMap("Park.8H");
    game.settingsPanel.cmdMovie_Click();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(movies() / "Other.mov"));
    EXPECT_EQ(game.settings.mapFile, "Park.8H");
    EXPECT_FALSE(game.settingsPanel.Picture1.visible);
    EXPECT_TRUE(game.recorder.replaying() && game.roundLive);

    // The record game waited 40 steps before its first turn; a steering key does
    // nothing in the replay. Enter ends it with a live, recorded round.
    press(kKeyLeft);
    EXPECT_EQ(game.snakes[0].dir, 0);
    press(kKeyEnter);
    EXPECT_FALSE(game.recorder.replaying());
    press(kKeyLeft);
    EXPECT_EQ(game.snakes[0].dir, kKeyLeft);
    EXPECT_EQ(recordBytes(movies() / "temp.mov", 1, 2), (std::vector<unsigned char>{37, 0}));
}

// A replay recorded on a screen of another width, or whose files are missing or cannot be
// read, is not played, and the player is told which it is; the panel stays open, nothing
// is created, and on the screen it was recorded on the same button plays it.
TEST_F(KeptReplay, AReplayIsRefusedOnlyForAnotherScreenWidthOrFilesItCannotRead) {
    startOnPark();  // 1024 x 768
    playRecordGame(4);
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible) << "the game set no record";
    type(game.nameBoxes.Text1, "abc");
    game.nameBoxes.Text1_KeyPress(kKeyEnter);
    press(kKeyEsc);
    const auto kept = bytes("Park.mov");

    enum Files { Kept, BothGone, FoodGone, FoodAFolder };
    struct Case {
        const char* what;
        int w, h;  // pixels
        Files files;
        const char* told;  // what the message says
    };
    const Case cases[] = {
        {"a wider screen", 1920, 1080, Kept, "另一种屏幕尺寸上录制的(宽 1024 像素的屏幕),\n在本屏幕(1920×1080)"},
        {"a smaller screen", 800, 600, Kept, "宽 1024 像素的屏幕),\n在本屏幕(800×600)"},
        {"both files gone", 1024, 768, BothGone, "回放文件不见了:"},
        {"the food file gone", 1024, 768, FoodGone, "里没有 Park.fod。"},
        {"a folder for the food file", 1024, 768, FoodAFolder, "回放文件已损坏,读不出来:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto mov = movies() / "Park.mov", fod = movies() / "Park.fod";
        const auto keptFod = bytes("Park.fod");
        if (c.files == BothGone) std::filesystem::rename(mov, app / "Park.mov.aside");
        if (c.files != Kept) std::filesystem::rename(fod, app / "Park.fod.aside");
        if (c.files == FoodAFolder) std::filesystem::create_directory(fod);
        platform.screenW = c.w * 15;
        platform.screenH = c.h * 15;
        platform.messages.clear();
        Game here(platform);
        here.Form_Load();
        here.settingsPanel.OpenSettingsPanel();
        ASSERT_TRUE(here.settingsPanel.cmdMovie.visible);
        here.settingsPanel.cmdMovie_Click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].text.find(c.told), std::string::npos) << platform.messages[0].text;
        if (c.files == BothGone) {
            EXPECT_NE(platform.messages[0].text.find("Park.mov、Park.fod"), std::string::npos)
                << platform.messages[0].text;
        }
        EXPECT_TRUE(here.settingsPanel.Picture1.visible);
        EXPECT_FALSE(here.inGame || here.recorder.replaying());
        EXPECT_EQ(std::filesystem::exists(mov), c.files != BothGone) << "a refused replay creates no files";
        if (c.files == FoodAFolder) {
            std::filesystem::remove(fod);
        } else if (c.files != Kept) {
            EXPECT_FALSE(std::filesystem::exists(fod)) << "a refused replay creates no files";
        }
        if (c.files == BothGone) std::filesystem::rename(app / "Park.mov.aside", mov);
        if (c.files != Kept) std::filesystem::rename(app / "Park.fod.aside", fod);
        EXPECT_EQ(bytes("Park.mov"), kept);
        EXPECT_EQ(bytes("Park.fod"), keptFod);
    }

    // On the screen it was recorded on, the same button plays it.
    platform.screenW = 1024 * 15;
    platform.screenH = 768 * 15;
    platform.messages.clear();
    game.settingsPanel.OpenSettingsPanel();
    game.settingsPanel.cmdMovie_Click();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(game.recorder.replaying() && game.roundLive);
}

// A replay as the plain format writes it holds directions only: no record for the point a
// pause cost. Of a game with a paid pause it no longer ends at the record's score, and the
// button still arms and plays it: the directions and the food as recorded, step for step.
TEST_F(KeptReplay, AReplayWithoutPauseRecordsIsArmedAndPlayed) {
    startOnPark();
    playRecordGame(4);  // a minute-long paid pause before the last meal
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible) << "the game set no record";
    storeName();
    const auto mov = movies() / "Park.mov";
    std::vector<MoveRecord> turns;
    {
        RecordFile kept(mov, OpenMode::ReadOnly);
        for (int64_t n = 1; n <= kept.recordCount(); ++n) {
            const MoveRecord m = decodeMove(*kept.read(n));
            if (m.direction != kPaidPauseRecord && m.direction != kTimeUpRecord) turns.push_back(m);
        }
    }
    ASSERT_LT(turns.size(), static_cast<size_t>(RecordFile(mov, OpenMode::ReadOnly).recordCount()))
        << "the record game paid no pause";
    std::filesystem::remove(mov);
    {
        RecordFile plain(mov);
        for (size_t i = 0; i < turns.size(); ++i) {
            RecordData r;
            ASSERT_TRUE(
                plain.write(static_cast<int64_t>(i + 1), r.putInteger(turns[i].direction).putInteger(turns[i].tick)));
        }
    }
    ASSERT_EQ(checkKeptReplay(platform, app, "Park.8H").status, ReplayCheck::Mismatch)
        << "the headless check still holds it to the record game";

    const PlayedGame replay = watchWithTheButton();
    EXPECT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    // Up to the last meal the replay is the record game; without the pause's point it
    // ends one point higher.
    ASSERT_GE(replay.foods.size(), live.foods.size());
    EXPECT_EQ(std::vector<HeadCell>(replay.foods.begin(), replay.foods.begin() + static_cast<long>(live.foods.size())),
              live.foods);
    EXPECT_EQ(replay.score, live.score + 1);
}

TEST_F(KeptReplay, AButtonThatCannotStoreTheSettingsStillPlaysTheReplay) {
    startOnPark();
    playRecordGame(4);
    ASSERT_TRUE(game.nameBoxes.picShow[0].visible) << "the game set no record";
    storeName();
    press(kKeyEsc);
    game.settingsPanel.OpenSettingsPanel();
    makeFull(ini());
    game.settingsPanel.cmdMovie_Click();
    EXPECT_FALSE(game.settingsPanel.Picture1.visible);
    EXPECT_TRUE(game.inGame);
    EXPECT_TRUE(game.recorder.replaying());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("无法把设置保存到 Youlong.ini"), std::string::npos);
    press(kKeyEsc);
    EXPECT_FALSE(game.recorder.replaying());
    // Nor does the button act for a game it never shows for.
    game.settings.twoPlayer = true;
    game.settingsPanel.cmdMovie_Click();
    EXPECT_FALSE(game.recorder.replaying());
}

// ---- the headless check of a kept replay ----

TEST_F(KeptReplay, TheCheckSaysWhenThereIsNothingToPlay) {
    using namespace std::string_literals;
    writeMapFile(app / "Maps" / "Park.8H", 0, 3);
    std::filesystem::create_directories(movies());
    const std::string oneFood(8, '\0');
    struct Case {
        const char* what;
        int16_t flag;
        std::optional<std::string> mov;  // nullopt: no file
        std::string fod;
    };
    const Case cases[] = {
        {"no replay flag", 0, ""s, oneFood},
        {"no direction file", 1, std::nullopt, oneFood},
        {"a direction record cut short", 1, "\x26"s, oneFood},
        {"random bytes", 1, "\x93\x11\xfe\x07\x55\x21\x90\x42"s, "\x13\x77\x01\xaa\xff\x3c\x09\x5e"s},
        {"a direction of no arrow", 1, "\x05\0\x07\0"s, oneFood},
        {"an empty food file", 1, ""s, ""s},
        {"food off this screen's grid", 1, ""s, "\x10\0\0\0\0\0\0\0"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeSoloRecord(app / "Maps" / "Park.8H", 0, 3, "abc", c.flag));
        std::filesystem::remove(movies() / "Park.mov");
        if (c.mov) std::ofstream(movies() / "Park.mov", std::ios::binary) << *c.mov;
        std::ofstream(movies() / "Park.fod", std::ios::binary) << c.fod;
        const ReplayCheck check = checkKeptReplay(platform, app, "Park.8H");
        EXPECT_EQ(check.status, ReplayCheck::NoReplay) << describe(check);
        EXPECT_FALSE(check.problem.empty());
    }
    EXPECT_EQ(checkKeptReplay(platform, app, "Missing.8H").status, ReplayCheck::NoReplay);
    EXPECT_EQ(checkKeptReplay(platform, app, "../Park.8H").status, ReplayCheck::NoReplay);

    // Files of the right shape that never end the game, or end it off the record.
    std::ofstream(movies() / "Park.mov", std::ios::binary) << ""s;
    std::ofstream(movies() / "Park.fod", std::ios::binary) << oneFood;
    ReplayCheck standing = checkKeptReplay(platform, app, "Park.8H");
    EXPECT_EQ(standing.status, ReplayCheck::Mismatch);
    EXPECT_FALSE(standing.ended);
    EXPECT_NE(describe(standing).find("did not end"), std::string::npos);
}

}  // namespace
}  // namespace youlong
