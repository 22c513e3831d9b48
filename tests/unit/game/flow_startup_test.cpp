// Start-up, the title's hover and Exit, the countdown display and the "Game Over" slide.
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

using FlowStartup = FlowTest;

TEST_F(FlowStartup, MakesAMissingMoviesFolder) {
    ASSERT_FALSE(std::filesystem::exists(app / "Movies"));
    game.Form_Load();
    EXPECT_TRUE(std::filesystem::is_directory(app / "Movies"));
}

TEST_F(FlowStartup, TakesTheScreenLaysOutTheTitleAndOpensTheRecording) {
    game.Form_Load();

    EXPECT_EQ(game.files.appDir, app);
    EXPECT_EQ(game.layout.screenW, 15360);
    EXPECT_EQ(game.layout.screenH, 11520);
    EXPECT_EQ(game.grid.cellSize, 640);
    EXPECT_EQ(game.grid.cols, 24);
    EXPECT_EQ(game.grid.rows, 18);
    EXPECT_TRUE(platform.screenSaverRunning);
    EXPECT_EQ(platform.takeOvers, 1);
    EXPECT_EQ(platform.cursorCount, 0);
    EXPECT_EQ(game.challenge.level, 1);
    EXPECT_EQ(game.challenge.lives, 1);
    EXPECT_EQ(game.timeLeft, 999);
    EXPECT_FALSE(game.inGame);
    EXPECT_FALSE(game.playScreen);
    EXPECT_EQ(game.snakes[0].body[0].width, 640);
    EXPECT_EQ(game.imgFood.height, 640);
    EXPECT_FALSE(game.imgFood.visible);

    // The menu words centred across the screen at 30, 50 and 70 % of what is left.
    for (int i = 0; i < 6; ++i) {
        const Label& w = game.lbl[i];
        EXPECT_DOUBLE_EQ(w.left, (15360 - w.width) / 2) << i;
        EXPECT_DOUBLE_EQ(w.top, (11520 - w.height) * (3 + 2 * (i / 2)) / 10) << i;
    }
    EXPECT_DOUBLE_EQ(game.lbl[kLblTitleWushuang].left,
                     game.lbl[kLblTitleYoulong].left + game.lbl[kLblTitleYoulong].width);
    EXPECT_DOUBLE_EQ(game.lbl[kLblTitleWushuang].top,
                     game.lbl[kLblTitleYoulong].top - game.lbl[kLblTitleYoulong].height * 5 / 6);
    EXPECT_GE(game.lbl[kLblTitleWushuang].top, 0);
    EXPECT_DOUBLE_EQ(game.lbl[kLblLives].left + game.lbl[kLblLives].width, 15360);
    EXPECT_DOUBLE_EQ(game.lbl[kLblPairScore].top + game.lbl[kLblPairScore].height, game.lbl[kLblPairBest].top);
    EXPECT_DOUBLE_EQ(game.nameBoxes.picShow[0].left, (15360 - 4755) / 2.0);
    EXPECT_DOUBLE_EQ(game.challenge.nextLevel.Picture3.top, (11520 - 3795) / 2.0);

    std::vector<int> shown;
    for (int i = 0; i < kFormLabelCount; ++i)
        if (game.lbl[i].visible) shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{kLblStart, kLblStartLit, kLblSettings, kLblSettingsLit, kLblQuit, kLblQuitLit,
                                       kLblCredit, kLblTitleYoulong, kLblTitleWushuang}));

    EXPECT_TRUE(std::filesystem::exists(app / "Movies" / "temp.mov"));
    EXPECT_TRUE(std::filesystem::exists(app / "Movies" / "temp.fod"));
    EXPECT_TRUE(game.replayFiles.recording());
    EXPECT_EQ(game.recorder.store(), &game.replayFiles);
}

TEST_F(FlowStartup, AProgramFolderThatCannotTakeMoviesStillPlays) {
    std::ofstream(app / "Movies") << "a file where the folder should be";
    game.Form_Load();
    EXPECT_FALSE(std::filesystem::is_directory(app / "Movies"));
    EXPECT_FALSE(game.replayFiles.recording());
    start();
    EXPECT_TRUE(game.roundLive);
    eat();
    EXPECT_EQ(game.snakes[0].score, 3);
}

TEST_F(FlowStartup, TitleWordsLightUpOnceEachTimeThePointerEntersThem) {
    game.Form_Load();
    game.Form_MouseMove();
    EXPECT_FALSE(game.lbl[kLblStartLit].visible);

    game.lbl_MouseMove(kLblStart);
    EXPECT_FALSE(game.lbl[kLblStart].visible);
    EXPECT_TRUE(game.lbl[kLblStartLit].visible);
    game.lbl_MouseMove(kLblStartLit);  // resting on the lit word: no second click
    game.lbl_MouseMove(kLblSettings);  // straight onto the next word
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Click.wav", "Click.wav"}));
    EXPECT_TRUE(game.lbl[kLblStartLit].visible);
    EXPECT_TRUE(game.lbl[kLblSettingsLit].visible);

    game.Form_MouseMove();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(game.lbl[i].visible, i % 2 == 0) << i;

    start();
    game.Form_MouseMove();  // during play the background does not bring the title back
    EXPECT_FALSE(game.lbl[kLblStart].visible);
}

// The title from the keyboard: the arrows light one word after another, round the
// three, with the pointer's click; Enter acts on the lit word; Esc still ends the program.
TEST_F(FlowStartup, TheArrowsLightTheTitleWordsAndEnterActsOnTheLitOne) {
    game.Form_Load();
    const auto lit = [&] {
        std::vector<int> shown;
        for (FormLabel w : kTitleWords)
            if (game.lbl[litTwin(w)].visible && !game.lbl[w].visible) shown.push_back(w);
        return shown;
    };
    game.Form_KeyDown(kKeyEnter);
    EXPECT_FALSE(game.inGame) << "Enter with no word lit";
    const struct {
        int key;
        int word;
    } steps[] = {{kKeyDown, kLblStart}, {kKeyDown, kLblSettings}, {kKeyRight, kLblQuit},
                 {kKeyDown, kLblStart}, {kKeyUp, kLblQuit},       {kKeyLeft, kLblSettings}};
    for (const auto& step : steps) {
        game.Form_KeyDown(step.key);
        EXPECT_EQ(lit(), std::vector<int>{step.word}) << "after key " << step.key;
    }
    EXPECT_EQ(sounds().size(), std::size(steps)) << "a click for each word lit";
    game.Form_KeyDown(kKeyEnter);
    EXPECT_TRUE(game.settingsPanel.Picture1.visible) << "Enter on 设置 opens the panel";
    // The panel closed by its keys: the closing key's own repeats do nothing at the
    // title, a new Enter acts on the word left lit.
    constexpr uint32_t kEnterPlace = 36, kEscPlace = 9;
    const struct {
        int key;
        uint32_t place;
    } closing[] = {{kKeyEsc, kEscPlace}, {kKeyEnter, kEnterPlace}};  // Esc, or Enter on 取 消
    for (const auto& c : closing) {
        ASSERT_TRUE(game.settingsPanel.Picture1.visible);
        if (c.key == kKeyEsc) game.settingsPanel.Picture1_KeyDown(kKeyEsc);
        else game.settingsPanel.cmdCancel_Click();
        game.keyPressed(c.key, c.place, true);
        EXPECT_FALSE(game.settingsPanel.Picture1.visible) << "a repeat of the key that closed the panel " << c.key;
        EXPECT_FALSE(platform.ended) << "a repeat of the key that closed the panel " << c.key;
        EXPECT_EQ(lit(), std::vector<int>{kLblSettings});
        game.keyPressed(kKeyEnter, kEnterPlace);
        EXPECT_TRUE(game.settingsPanel.Picture1.visible) << "Enter on 设置 after the panel closed by " << c.key;
    }
    game.settingsPanel.cmdCancel_Click();
    // A word the pointer lit takes Enter as one the arrows lit.
    game.Form_MouseMove();
    game.lbl_MouseMove(kLblStart);
    game.Form_KeyDown(kKeyEnter);
    EXPECT_TRUE(game.inGame) << "Enter on 开始 lit by the pointer starts";
    game.Form_KeyDown(kKeyEsc);
    game.Form_KeyDown(kKeyEsc);
    EXPECT_TRUE(platform.ended);
}

// Snake 1's up chosen as I, snake 2's up as the Up arrow's place: the title still
// takes the arrows as arrows and no snake's key works the menu; in play I steers.
TEST_F(FlowStartup, TheTitleKeepsTheArrowsWhateverKeysTheSnakesSteerBy) {
    game.Form_Load();
    constexpr uint32_t kUpPlace = 111, kIPlace = 31;
    game.options.keys[0][kGoUp] = ChosenKey{kIPlace, "I"};
    game.options.keys[1][kGoUp] = ChosenKey{kUpPlace, "↑"};
    const auto lit = [&](FormLabel w) { return game.lbl[litTwin(w)].visible && !game.lbl[w].visible; };
    game.keyPressed(kKeyUp, kUpPlace);
    EXPECT_TRUE(lit(kLblQuit)) << "Up lights the last word";
    game.keyPressed('I', kIPlace);
    game.keyPressed('W', 25);
    EXPECT_TRUE(lit(kLblQuit)) << "a snake's key moved the mark";
    game.keyPressed(kKeyDown, 116);
    ASSERT_TRUE(lit(kLblStart));
    game.keyPressed(kKeyEnter, 36);
    ASSERT_TRUE(game.inGame);
    game.keyPressed('I', kIPlace);
    EXPECT_TRUE(game.snakes[0].armed);
    EXPECT_EQ(game.snakes[0].wantDir, kKeyUp);
}

TEST_F(FlowStartup, EscAtTheTitleAndExitBothEndTheProgramWithTheFlagCleared) {
    game.Form_Load();
    game.Form_KeyDown(kKeyEsc);
    EXPECT_TRUE(platform.ended);
    EXPECT_FALSE(platform.screenSaverRunning);

    FolderPlatform other;
    other.folder = app;
    Game second(other);
    second.Form_Load();
    second.lbl_Click(kLblQuitLit);
    EXPECT_TRUE(other.ended);
    EXPECT_FALSE(other.screenSaverRunning);
}

TEST_F(FlowStartup, TheCountdownStopsAtZeroAndEndsTheLife) {
    writeMapFile(app / "Maps" / "Short.8H", 3, 0);
    settings(80, 5, 0, 1, "Short.8H");
    game.Form_Load();
    start();
    EXPECT_TRUE(game.lbl[kLblTimeLeft].visible);
    EXPECT_EQ(game.lbl[kLblTimeLeft].caption, "03");
    game.clock.advanceTo(game.clock.now() + 1000);
    EXPECT_EQ(game.lbl[kLblTimeLeft].caption, "02");

    game.clock.advanceTo(game.clock.now() + 10000);  // no key pressed: the snake never armed
    EXPECT_EQ(game.timeLeft, 0);
    EXPECT_EQ(game.lbl[kLblTimeLeft].caption, "00");
    EXPECT_FALSE(game.roundLive);
    EXPECT_TRUE(game.lbl[kLblGameOver].visible);  // "Game Over"

    // Ticks that still come never count below zero.
    game.timeLeft = 0;
    game.Timer3_Timer();
    EXPECT_EQ(game.lbl[kLblTimeLeft].caption, "00");
}

TEST_F(FlowStartup, GameOverSlidesDownToTheUpperThird) {
    game.Form_Load();
    start();
    crash();
    ASSERT_TRUE(game.lbl[kLblGameOver].visible);
    ASSERT_TRUE(game.bannerTimer.enabled());
    const double startTop = game.lbl[kLblGameOver].top;
    game.clock.advanceTo(game.clock.now() + 96);
    EXPECT_DOUBLE_EQ(game.lbl[kLblGameOver].top, startTop + 200);

    game.Form_KeyDown(kKeyEnter);  // a new round puts the banner back at 960
    crash();
    int ticks = 0;
    while (game.bannerTimer.enabled() && ticks < 100) {
        game.clock.advanceTo(game.bannerTimer.due());
        ++ticks;
    }
    EXPECT_EQ(ticks, 15);
    EXPECT_DOUBLE_EQ(game.lbl[kLblGameOver].top, 3960);
}

}  // namespace
}  // namespace youlong
