// A map file turned into the playfield: obstacles, start cell, time limit and records.
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/controls/rounding.h"
#include "game/core/game.h"
#include "game/core/parked_shapes.h"
#include "game/records/player_name.h"

namespace youlong {

namespace {

// A map position in twips: map units divided by the single-precision scale.
double toTwips(int32_t mapUnits, float mapScale) { return mapUnits / static_cast<double>(mapScale); }

// The cell on the field nearest to a position in twips, as the Left or Top of that cell.
int32_t nearestCell(double twips, int32_t cellSize, int32_t cells) {
    const int32_t k = std::clamp(roundEven(twips / cellSize), 0, cells - 1);
    return k * cellSize;
}

}  // namespace

void Game::readMapHeader(const MapData& map) {
    blockCount = map.blockCount;
    // A negative limit is no limit: the countdown must never run below zero.
    mapTimeLimit = std::max(map.timeLimit, 0);
    highScore = clampScore(map.highScore);
}

void Game::buildMapField(const MapData& map) {
    // The step wraps the head around only from whole cells on the field: a start made on
    // a screen of another width, or a damaged one far off the field, takes the nearest
    // cell on this field. Obstacles keep their exact places.
    grid.start1X = nearestCell(toTwips(map.startPoint.x, grid.mapScale), grid.cellSize, grid.cols);
    grid.start1Y = nearestCell(toTwips(map.startPoint.y, grid.mapScale), grid.cellSize, grid.rows);

    // Only the obstacle records the file really holds are built.
    if (map.blockPoints.empty()) {
        parkObstaclePlaceholder(Block, grid);
    } else {
        Block[0].visible = true;
        Block[0].width = static_cast<float>(grid.cellSize);
        Block[0].height = static_cast<float>(grid.cellSize);
        for (size_t k = 0; k < map.blockPoints.size(); ++k) {
            const int i = static_cast<int>(k);
            if (i > 0) Block.load(i);
            Block[i].left = static_cast<float>(toTwips(map.blockPoints[k].x, grid.mapScale));
            Block[i].top = static_cast<float>(toTwips(map.blockPoints[k].y, grid.mapScale));
            Block[i].visible = true;
        }
    }

    StartCountdown();
}

std::optional<MapData> Game::readPlayableMap(const std::filesystem::path& path) {
    if (path.empty()) return std::nullopt;
    MapFileState state;
    MapData map = readMap(path, state);
    // A damaged count plays with the obstacles the file really holds.
    if (state == MapFileState::Missing || state == MapFileState::Unreadable) return std::nullopt;
    return map;
}

bool Game::refuseMissingMap(const std::string& message) {
    ReturnToTitle();
    platform_.messageBox(message, "游龙无双", MessageIcon::Error);
    return false;
}

bool Game::loadCustomMap() {
    // No map selected (an empty Maps folder) plays as an empty field; a map that was
    // chosen but is gone, unreadable or no plain file name does not start.
    std::optional<MapData> found = MapData{};
    if (!settings.mapFile.empty()) found = readPlayableMap(files.mapPath());
    if (!found) return refuseMissingMap("地图 " + settings.mapFile + " 找不到或无法读取。\n请在设置里另选一张地图。");
    const MapData& map = *found;

    readMapHeader(map);
    holderName = shownHolder(map.holderName, kMapHolderLength);
    replayLength = map.replayLength;
    settings.pairRecord = map.pairRecord;
    captions.setCaption(kLblHolder, "(" + holderName + ")");
    captions.showScore(snakes[0], kSnakeTraits[0]);
    captions.setCaption(kLblBest, format000(highScore));
    layout.LayoutScoreBoard();
    buildMapField(map);
    recorder.startGame();
    // A kept length outside the length bar's range (a damaged map) leaves the setting's.
    if (recorder.replaying() && replayLength >= 5 && replayLength <= 50) {
        settings.initLength = replayLength;
        snakes[0].tail = settings.initLength - 1;
        snakes[0].score = static_cast<int16_t>(settings.initLength / 2);
        captions.showScore(snakes[0], kSnakeTraits[0]);
    }
    return true;
}

}  // namespace youlong
