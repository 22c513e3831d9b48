// A map file turned into the playfield: obstacles, start cell, time limit and records.
#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>

#include "game/controls/rounding.h"
#include "game/parts/parked_shapes.h"
#include "game/parts/playfield.h"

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

int16_t Playfield::readMapHeader(const MapData& map) {
    blockCount = map.blockCount;
    // A negative limit is no limit: the countdown must never run below zero.
    mapTimeLimit = std::max(map.timeLimit, 0);
    return clampScore(map.highScore);
}

void Playfield::buildMapField(const MapData& map, Grid& grid) {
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
}

std::optional<MapData> Playfield::readPlayableMap(const std::filesystem::path& path, std::string& problem) {
    problem = "找不到或无法读取";
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    const auto kind = std::filesystem::status(path, ec).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular && !ec) {
        problem = "不是一个普通文件（是文件夹、管道或设备）";
        return std::nullopt;
    }
    MapFileState state;
    MapData map = readMap(path, state);
    if (state == MapFileState::Missing || state == MapFileState::Unreadable) return std::nullopt;
    // A damaged count would build a field the file does not describe.
    if (state == MapFileState::Damaged) {
        problem = "已经损坏：" + mapDamage(path);
        return std::nullopt;
    }
    problem.clear();
    return map;
}

void Playfield::clear(const Grid& grid) {
    Block.unloadAll();
    parkObstaclePlaceholder(Block, grid);
}

std::optional<MapData> Playfield::readCustomMap(const std::filesystem::path& path, std::string& problem) {
    std::optional<MapData> found;
    fileDigest.reset();
    // The digest is of the content the field is built from: one taken on both sides of
    // the reading, read again when the editor replaced the map in between.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<uint64_t> before = mapDigest(path);
        found = readPlayableMap(path, problem);
        if (!found || mapDigest(path) == before) {
            fileDigest = before;
            break;
        }
    }
    return found;
}

}  // namespace youlong
