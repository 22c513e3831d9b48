// A map file turned into the playfield: obstacles, start cell, time limit and records.
#include <algorithm>
#include <cmath>

#include "game/core/game.h"
#include "game/core/rounding.h"
#include "game/records/player_name.h"

namespace youlong {

namespace {

// A map position in twips: map units divided by the single-precision scale.
double toTwips(int32_t mapUnits, float mapScale) { return mapUnits / static_cast<double>(mapScale); }

} // namespace

void Game::readMapHeader(const MapData& map) {
    blockCount = map.blockCount;
    // A negative limit is no limit: the countdown must never run below zero.
    mapTimeLimit = std::max(map.timeLimit, 0);
    highScore = clampScore(map.highScore);
}

void Game::buildMapField(const MapData& map) {
    start1X = roundEven(toTwips(map.startPoint.x, mapScale));
    start1Y = roundEven(toTwips(map.startPoint.y, mapScale));

    // Only the obstacle records the file really holds are built.
    if (map.blockPoints.empty()) {
        parkObstaclePlaceholder();
    } else {
        Block[0].visible = true;
        Block[0].width = static_cast<float>(cellSize);
        Block[0].height = static_cast<float>(cellSize);
        for (size_t k = 0; k < map.blockPoints.size(); ++k) {
            const int i = static_cast<int>(k);
            if (i > 0) Block.load(i);
            Block[i].left = static_cast<float>(toTwips(map.blockPoints[k].x, mapScale));
            Block[i].top = static_cast<float>(toTwips(map.blockPoints[k].y, mapScale));
            Block[i].visible = true;
        }
    }

    StartCountdown();
}

void Game::loadCustomMap() {
    // No map selected, or a name that is no plain file name, plays as an empty map.
    const std::filesystem::path path = mapPath();
    const MapData map = path.empty() ? MapData{} : readMap(path);
    readMapHeader(map);
    holderName = shownName(map.holderName, kMapHolderLength);
    replayLength = map.replayLength;
    pairRecord = map.pairRecord;
    if (holderName.empty()) holderName = "qox";
    setCaption(10, "(" + holderName + ")");
    showScore(snake(1));
    setCaption(8, format000(highScore));
    LayoutScoreBoard();
    buildMapField(map);
    foodRecNo = 0;
    // A recorded game starts with empty files, so a kept replay holds this game alone.
    if (!replaying && replayStore) replayStore->clearRecording();
    if (replaying && replayLength >= 5 && replayLength <= 50) {
        initLength = replayLength;
        tail1 = initLength - 1;
        score1 = static_cast<int16_t>(initLength / 2);
        showScore(snake(1));
    }
}

} // namespace youlong
