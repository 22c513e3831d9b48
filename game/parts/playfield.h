// The playfield a map makes: its obstacles, the figures of its header, and the loading that builds them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/controls/form.h"
#include "game/parts/grid.h"
#include "mapfile/map_file.h"

namespace youlong {

class Playfield {
public:
    Playfield() = default;
    Playfield(const Playfield&) = delete;
    Playfield& operator=(const Playfield&) = delete;

    // ---- game/parts/map_loading.cpp (a map's game starts in game/core/game_start.cpp) ----
    // The header's obstacle count and time limit; returns the map's record, the score to beat.
    int16_t readMapHeader(const MapData& map);
    // The obstacles, placed on the grid, and the map's start cell put into it.
    void buildMapField(const MapData& map, Grid& grid);
    // The map at path; nothing when the path is empty or the file is missing, unreadable,
    // no plain file or damaged, and `problem` says which ("找不到或无法读取", ...).
    static std::optional<MapData> readPlayableMap(const std::filesystem::path& path, std::string& problem);
    // A custom map at path, read for its field with its digest (fileDigest) taken on both
    // sides of the reading: read again when the editor replaced the map in between.
    // Nothing, with `problem` as readPlayableMap says it, when it cannot be played.
    std::optional<MapData> readCustomMap(const std::filesystem::path& path, std::string& problem);
    // The map the game's record writers may change: this field's.
    MapIdentity identity() { return {blockCount, fileDigest ? &*fileDigest : nullptr}; }
    // No obstacles: every element unloaded, element 0 parked off the field of `grid`.
    void clear(const Grid& grid);

    // The obstacles; element 0 always exists, parked off the field when unused (parked_shapes.h).
    ShapeArray Block;
    int32_t blockCount = 0;
    // The custom map's whole content when its field was built, brought up to date by the
    // game's own record writes: a writer changes only the map the round is played on.
    std::optional<uint64_t> fileDigest;
    int32_t mapTimeLimit = 0;
    int16_t replayLength = 0;  // the kept replay's starting length
};

}  // namespace youlong
