// Start-up: the window takes the screen, the grid is worked out, the title is laid out.
#include "game/core/game.h"

namespace youlong {

namespace {

// Centres a box of its own size on the screen.
void centre(Panel& panel, int32_t screenW, int32_t screenH) {
    panel.left = (screenW - panel.width) / 2;
    panel.top = (screenH - panel.height) / 2;
}

} // namespace

void Game::measureScreen() {
    screenW = platform_.screenWidthTwips();
    screenH = platform_.screenHeightTwips();
    computeGrid();
    const auto cell = static_cast<float>(cellSize);
    for (Shape* shape : {&cmd[0], &cmdB[0], &imgFood}) {
        shape->width = cell;
        shape->height = cell;
    }
}

void Game::Form_Load() {
    appDir = platform_.programDir();
    soundsDir = platform_.soundsDir();
    measureScreen();

    setUpMapLists();
    setUpMapChart();
    chartStale = false;

    platform_.setScreenSaverRunning(true);
    platform_.takeOverScreen();

    inGame = false;
    playScreen = false;

    cmd[0].visible = false;
    cmdB[0].visible = false;
    ate1 = false;
    crashed = false;
    imgFood.visible = false;
    wantDir1 = 0;

    layOutForm();
    timeLeft = 999;

    level = 1;
    lives = 1;

    // The temporary replay files stay open for the whole run.
    replayFiles.openRecording(appDir / "Movies", true);
    replayStore = &replayFiles;
}

// The labels, panels, preview grid and title menu placed for the screen as measured.
void Game::layOutForm() {
    // The title word's design place, a little below the top edge.
    lbl[14].top = 1440;
    lbl[7].left = screenW - 1.1 * lbl[7].width;
    lbl[7].top = screenH - 2 * lbl[7].height;
    lbl[12].left = (screenW - lbl[12].width) / 2;
    lbl[14].left = (screenW - lbl[14].width) / 2 - lbl[14].width / 4;
    lbl[15].left = lbl[14].left + lbl[14].width;
    lbl[15].top = lbl[14].top - lbl[14].height * 5 / 6;
    lbl[13].left = screenW - lbl[13].width;
    lbl[13].top = 0;
    lbl[6].left = 0;
    lbl[6].top = 0;
    // The two-player score board, built outwards from the joint score to beat.
    lbl[17].left = (screenW - lbl[17].width) / 2;
    lbl[17].top = screenH - lbl[17].height;
    lbl[21].left = lbl[17].left;
    lbl[21].top = lbl[17].top - lbl[21].height;
    lbl[18].left = lbl[17].left + lbl[17].width;
    lbl[18].top = screenH - lbl[18].height;
    lbl[20].left = lbl[17].left - lbl[20].width;
    lbl[20].top = screenH - lbl[20].height;
    lbl[23].left = lbl[20].left;
    lbl[23].top = lbl[20].top - lbl[23].height;
    lbl[22].left = lbl[18].left;
    lbl[22].top = lbl[18].top - lbl[22].height;

    centre(Picture1, screenW, screenH);
    centre(picShow[0], screenW, screenH);
    centre(Picture3, screenW, screenH);
    centre(picShow[2], screenW, screenH);

    buildPreviewGrid();

    // The title menu: each word centred across the screen at 30, 50 and 70 per cent.
    for (int i = 0; i < 6; ++i) {
        Label& word = lbl[i];
        const int tenths = 3 + 2 * (i / 2);
        word.left = (screenW - word.width) / 2;
        word.top = (screenH - word.height) * tenths / 10;
    }

    // The settings panel's three game-type pages share one place.
    for (int page : {4, 5}) {
        picCont[static_cast<size_t>(page)].left = picCont[3].left;
        picCont[static_cast<size_t>(page)].top = picCont[3].top;
    }
}

} // namespace youlong
