// Every road from the title back to the title leaves the pointer count and the field as they were.
#include "game/records/settings_file.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

// Each Road is one way out of the title and back to it. travel plays the chosen road through the
// game's own handlers, most of them ending in one shared Esc, and the single test then checks that
// pointer count, arrays, panels, focus and timers are back as they were and that another game
// starts normally. The suite runs that test once for each listed Road, on a new fixture each time.
enum class Road {
    StartEsc,
    GameOverEsc,
    RecordNameEsc,
    PairRecordNameEsc,
    LivesWonPanelEsc,
    LevelClearedPanelEnterEsc,
    ChallengeLostEsc,
    ChallengeLostEnterEsc,
    HeroListNameEsc,
    LastLevelWonNameEsc,
    SettingsOkEsc,
    SettingsCancel,
};

class TitleRoads : public FlowTest, public ::testing::WithParamInterface<Road> {
protected:
    // Level and lives are set after Form_Load, which resets both to 1, and before start, so the
    // round begins with them.
    void challenge(int level, int lives) {
        writeLevels();
        settings(80, 5, 0, 2);
        game.Form_Load();
        game.challenge.level = level;
        game.challenge.lives = lives;
        start();
    }

    // Each case stops one Esc short of the title, and the Esc after the switch finishes the road.
    // A failed ASSERT in here leaves only travel, so the checks in the test body still run.
    void travel(Road road) {
        switch (road) {
        case Road::StartEsc:
            game.Form_Load();
            start();
            break;
        case Road::GameOverEsc:
            // A stored best of 99 is out of reach for a snake that crashes before eating, so the
            // round ends on Game Over and not in a name box.
            platform.settings[{"Youlong", "HighScore", "NO.1"}] = "99";
            game.Form_Load();
            start();
            crash();
            ASSERT_TRUE(game.lbl[kLblGameOver].visible);
            break;
        case Road::RecordNameEsc:
            game.Form_Load();
            start();
            eat();
            crash();
            type(game.nameBoxes.Text1, "x");
            game.nameBoxes.Text1_KeyPress(kKeyEnter);
            break;
        case Road::PairRecordNameEsc:
            endPairGameOnARecord();
            type(game.nameBoxes.Text3, "x");
            type(game.nameBoxes.Text4, "y");
            game.nameBoxes.Text4_KeyPress(kKeyEnter, game.focus);
            break;
        case Road::LivesWonPanelEsc:
            challenge(1, 1);
            // Eight foods before the crash bring up the panel, although the challenge began with a
            // single life.
            eat(8);
            crash();
            ASSERT_TRUE(game.challenge.nextLevel.Picture3.visible);
            game.challenge.nextLevel.Label7_Click(game.lblC);
            break;
        case Road::LevelClearedPanelEnterEsc:
            challenge(3, 2);
            // No crash is needed here: the fourth food itself brings up the panel.
            eat(4);
            ASSERT_TRUE(game.challenge.nextLevel.Picture3.visible);
            game.challenge.nextLevel.Picture3_KeyPress(kKeyEnter, game.lblC);
            break;
        case Road::ChallengeLostEsc:
        case Road::ChallengeLostEnterEsc: {
            HeroList full;
            full.levels = {9, 9, 9, 9, 9};
            challenge(4, 1);
            // The full list goes into both the file and the loaded settings, because Form_Load has
            // already run inside challenge. Level 4 cannot beat five 9s, so no name is asked for;
            // HeroListNameEsc crashes on the same level without this list and gets the name box.
            ASSERT_TRUE(writeHeroList(ini(), 1, full));
            game.settings.heroList1 = full;
            crash();
            ASSERT_TRUE(game.lbl[kLblGameOver].visible);
            if (road == Road::ChallengeLostEnterEsc) {
                game.Form_KeyDown(kKeyEnter);
                ASSERT_EQ(game.challenge.level, 1);
            }
            break;
        }
        case Road::HeroListNameEsc:
            challenge(4, 1);
            crash();
            type(game.nameBoxes.Text1, "x");
            game.nameBoxes.Text1_KeyPress(kKeyEnter);
            break;
        case Road::LastLevelWonNameEsc:
            challenge(10, 2);
            // One point below the best, so a single food is enough to pass it.
            game.snakes[0].score = static_cast<int16_t>(game.highScore - 1);
            eat();
            ASSERT_TRUE(game.nameBoxes.picShow[0].visible);
            type(game.nameBoxes.Text1, "x");
            game.nameBoxes.Text1_KeyPress(kKeyEnter);
            break;
        case Road::SettingsOkEsc:
            game.Form_Load();
            game.lbl_Click(kLblSettingsLit);
            game.settingsPanel.cmdOK_Click();
            break;
        case Road::SettingsCancel:
            game.Form_Load();
            game.lbl_Click(kLblSettingsLit);
            game.settingsPanel.cmdCancel_Click();
            // Cancel is already back at the title, where one more Esc would end the program and
            // fail the check on ended.
            return;
        }
        game.Form_KeyDown(kKeyEsc);
    }
};

TEST_P(TitleRoads, PointerCountAndFieldAreBackWhereTheyStarted) {
    travel(GetParam());
    EXPECT_EQ(platform.cursorCount, 0);
    EXPECT_FALSE(game.inGame);
    EXPECT_FALSE(game.playScreen);
    EXPECT_FALSE(game.roundLive);
    EXPECT_FALSE(platform.ended);
    for (FormLabel i : {kLblStart, kLblSettings, kLblQuit, kLblCredit, kLblTitleYoulong, kLblTitleWushuang})
        EXPECT_TRUE(game.lbl[i].visible) << i;
    // An upper bound of 0 means that only element 0 is left, so no segment or obstacle of the
    // finished round survives.
    EXPECT_EQ(game.snakes[0].body.ubound(), 0);
    EXPECT_EQ(game.snakes[1].body.ubound(), 0);
    EXPECT_EQ(game.playfield.Block.ubound(), 0);
    EXPECT_FALSE(game.challenge.nextLevel.Picture3.visible || game.nameBoxes.picShow[0].visible ||
                 game.nameBoxes.picShow[2].visible || game.settingsPanel.Picture1.visible);
    EXPECT_EQ(game.focus, Focus::Window);
    EXPECT_FALSE(game.snakes[0].stepTimer.enabled() || game.snakes[1].stepTimer.enabled() ||
                 game.bannerTimer.enabled());

    // And the next game starts as cleanly as the first.
    start();
    // A road that hid or showed the pointer once too often would surface here as a count other
    // than -1.
    EXPECT_EQ(platform.cursorCount, -1);
    EXPECT_EQ(game.snakes[0].body.ubound(), game.settings.initLength - 1);
}

// A new Road must be added here as well as to the enum and the switch; one missing from this list
// is simply not run.
INSTANTIATE_TEST_SUITE_P(All, TitleRoads,
                         ::testing::Values(Road::StartEsc, Road::GameOverEsc, Road::RecordNameEsc,
                                           Road::PairRecordNameEsc, Road::LivesWonPanelEsc,
                                           Road::LevelClearedPanelEnterEsc, Road::ChallengeLostEsc,
                                           Road::ChallengeLostEnterEsc, Road::HeroListNameEsc,
                                           Road::LastLevelWonNameEsc, Road::SettingsOkEsc, Road::SettingsCancel));

}  // namespace
}  // namespace youlong
