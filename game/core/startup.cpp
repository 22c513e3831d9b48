// Start-up: the window takes the screen, the grid is worked out, the title is laid out.
#include "game/core/game.h"
#include "mapfile/replay_keeping.h"
#include "mapfile/whole_file.h"

namespace youlong {

void Game::Form_Load() {
    files.appDir = platform_.programDir();
    setRuntimeTree(files.appDir);  // the tree a record may be written into through a link
    files.soundsDir = platform_.soundsDir();
    mapBrowser.mapsDir = files.appDir / "Maps";
    options = readPlayerOptions(platform_);
    if (muteAtStart) options.sound = false;
    settingsPanel.txt[1].text = freePlayGuide((files.appDir / "Maps").string());  // the guide says where the maps are
    layout.measureScreen(formPieces());

    mapBrowser.setUpMapLists();
    mapBrowser.setUpMapChart();
    mapBrowser.chartStale = false;

    platform_.setScreenSaverRunning(true);
    platform_.takeOverScreen();

    inGame = false;
    playScreen = false;

    snakes[0].body[0].visible = false;
    snakes[1].body[0].visible = false;
    crashed = false;
    imgFood.visible = false;
    snakes[0].wantDir = 0;

    layout.layOutForm(formPieces());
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
