// The replay button of the settings panel: plays the selected map's kept record game.
#include "game/core/game.h"
#include "mapfile/file_name.h"
#include "mapfile/replay_file_name.h"

namespace youlong {

void Game::openReplay() {
    const std::filesystem::path movies = appDir / "Movies";
    replayStore->openPlayed(movies / replayFileName(settings.mapFile, "mov"), movies / replayFileName(settings.mapFile, "fod"));
    const MoveRecord first = replayStore->readPlayedMove(1);
    movieDir = first.direction;
    movieTick = first.tick;
    const FoodRecord food = replayStore->readPlayedFood(1);
    foodRecX = food.x;
    foodRecY = food.y;
    movieRecNo = 1;
    tickCount = 0;
    foodRecNo = 0;
    replaying = true;
}

void Game::cmdMovie_Click() {
    // The map selected in the list is the one played (and the one OK stores).
    const bool selected = File1.listIndex >= 0 && File1.listIndex < static_cast<int>(File1.items.size());
    if (selected) settings.mapFile = File1.items[static_cast<size_t>(File1.listIndex)];
    // Only a one-player game on a chosen custom map keeps a replay: the button shows
    // for nothing else, and a click that reaches it otherwise does nothing.
    if (settings.gameMode != 1 || settings.twoPlayer == 1 || !isPlainFileName(settings.mapFile) || !replayStore) return;
    openReplay();
    cmdOK_Click();
    if (!inGame) {
        // The settings could not be stored, so no game started: nothing stays armed.
        replayStore->closePlayed();
        replaying = false;
        movieRecNo = 0;
        tickCount = 0;
        foodRecNo = 0;
    }
}

} // namespace youlong
