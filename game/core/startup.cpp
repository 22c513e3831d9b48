// Start-up: the window takes the screen, the grid is worked out, the title is laid out.
#include <algorithm>

#include "game/core/game.h"
#include "mapfile/replay_keeping.h"

namespace youlong {

namespace {

// Centres a box of its own size on the screen.
void centre(Panel& panel, int32_t screenW, int32_t screenH) {
    panel.left = (screenW - panel.width) / 2;
    panel.top = (screenH - panel.height) / 2;
}

}  // namespace

void Game::measureScreen() {
    screenW = platform_.screenWidthTwips();
    screenH = platform_.screenHeightTwips();
    grid.compute(screenW, screenH);
    const auto cell = static_cast<float>(grid.cellSize);
    for (Shape* shape : {&snakes[0].body[0], &snakes[1].body[0], &imgFood}) {
        shape->width = cell;
        shape->height = cell;
    }
}

void Game::layOutLabels() {
    // The title word's design place, a little below the top edge; on a small screen,
    // where the captions are drawn smaller, it keeps a fifth of its height clear of the
    // menu's first word (at 30 per cent) instead.
    const double firstWordTop = (screenH - lbl[kLblStart].height) * 3 / 10;
    lbl[kLblTitleYoulong].top = std::min(1440.0, firstWordTop - 1.2 * lbl[kLblTitleYoulong].height);
    lbl[kLblCredit].left = screenW - 1.1 * lbl[kLblCredit].width;
    lbl[kLblCredit].top = screenH - 2 * lbl[kLblCredit].height;
    lbl[kLblGameOver].left = (screenW - lbl[kLblGameOver].width) / 2;
    lbl[kLblTitleYoulong].left = (screenW - lbl[kLblTitleYoulong].width) / 2 - lbl[kLblTitleYoulong].width / 4;
    lbl[kLblTitleWushuang].left = lbl[kLblTitleYoulong].left + lbl[kLblTitleYoulong].width;
    lbl[kLblTitleWushuang].top = lbl[kLblTitleYoulong].top - lbl[kLblTitleYoulong].height * 5 / 6;
    lbl[kLblLives].left = screenW - lbl[kLblLives].width;
    lbl[kLblLives].top = 0;
    lbl[kLblTimeLeft].left = 0;
    lbl[kLblTimeLeft].top = 0;
    // The two-player score board, built outwards from the joint score to beat.
    lbl[kLblPairBest].left = (screenW - lbl[kLblPairBest].width) / 2;
    lbl[kLblPairBest].top = screenH - lbl[kLblPairBest].height;
    lbl[kLblPairScore].left = lbl[kLblPairBest].left;
    lbl[kLblPairScore].top = lbl[kLblPairBest].top - lbl[kLblPairScore].height;
    lbl[kLblPairHolderScore1].left = lbl[kLblPairBest].left + lbl[kLblPairBest].width;
    lbl[kLblPairHolderScore1].top = screenH - lbl[kLblPairHolderScore1].height;
    lbl[kLblPairHolderScore2].left = lbl[kLblPairBest].left - lbl[kLblPairHolderScore2].width;
    lbl[kLblPairHolderScore2].top = screenH - lbl[kLblPairHolderScore2].height;
    lbl[kLblPairScore2].left = lbl[kLblPairHolderScore2].left;
    lbl[kLblPairScore2].top = lbl[kLblPairHolderScore2].top - lbl[kLblPairScore2].height;
    lbl[kLblPairScore1].left = lbl[kLblPairHolderScore1].left;
    lbl[kLblPairScore1].top = lbl[kLblPairHolderScore1].top - lbl[kLblPairScore1].height;

    // The title menu: each word centred across the screen at 30, 50 and 70 per cent.
    for (size_t i = 0; i < kTitleWords.size(); ++i) {
        const int tenths = 3 + 2 * static_cast<int>(i);
        for (FormLabel l : {kTitleWords[i], litTwin(kTitleWords[i])}) {
            Label& word = lbl[l];
            word.left = (screenW - word.width) / 2;
            word.top = (screenH - word.height) * tenths / 10;
        }
    }
}

// The labels, panels, preview grid and title menu placed for the screen as measured.
void Game::layOutForm() {
    layOutLabels();

    centre(settingsPanel.Picture1, screenW, screenH);
    centre(nameBoxes.picShow[0], screenW, screenH);
    centre(challenge.nextLevel.Picture3, screenW, screenH);
    centre(nameBoxes.picShow[2], screenW, screenH);

    mapBrowser.buildPreviewGrid(grid.mapScale, screenW, screenH);

    // The settings panel's three game-type pages share one place.
    for (int page : {4, 5}) {
        settingsPanel.picCont[static_cast<size_t>(page)].left = settingsPanel.picCont[3].left;
        settingsPanel.picCont[static_cast<size_t>(page)].top = settingsPanel.picCont[3].top;
    }
}

void Game::Form_Load() {
    files.appDir = platform_.programDir();
    files.soundsDir = platform_.soundsDir();
    settingsPanel.txt[1].text = freePlayGuide((files.appDir / "Maps").string());  // the guide says where the maps are
    measureScreen();

    mapBrowser.setUpMapLists();
    mapBrowser.setUpMapChart();
    mapBrowser.chartStale = false;

    platform_.setScreenSaverRunning(true);
    platform_.takeOverScreen();

    inGame = false;
    playScreen = false;

    snakes[0].body[0].visible = false;
    snakes[1].body[0].visible = false;
    snakes[0].ate = false;
    crashed = false;
    imgFood.visible = false;
    snakes[0].wantDir = 0;

    layOutForm();
    timeLeft = 999;

    challenge.level = 1;
    challenge.lives = 1;

    // A record and its replay that a kill cut apart are made one again, before anything
    // reads them; then the temporary replay files are opened for the whole run.
    ReplayKeeping(files.appDir).recover();
    replayFiles.openRecording(files.appDir / "Movies", true);
    recorder.attach(&replayFiles);
}

}  // namespace youlong
