// The playfield a map makes: its obstacles, the figures of its header, and the loading that builds them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/controls/form.h"
#include "game/parts/grid.h"
#include "game/platform/platform.h"
#include "mapfile/map_file.h"

namespace youlong {

// What the loading asks of the game; the game implements it (game/core/game_start.cpp).
class PlayfieldCommands {
public:
    virtual ~PlayfieldCommands() = default;
    // A map that cannot be played: the game goes back to the title before the message names it.
    virtual void returnToTitle() = 0;
    // The map's record is the score to beat.
    virtual void scoreToBeat(int16_t score) = 0;
    // The round's countdown from mapTimeLimit, or none.
    virtual void startCountdown() = 0;
    // A custom map's records on the boards: its holder and its pair record.
    virtual void showMapRecords(const MapData& map) = 0;
    // A custom map's field is built: its game is recorded, or played back at the kept length.
    virtual void startMapGame() = 0;
};

class Playfield {
public:
    // The loading puts a map's start cell into the grid.
    Playfield(Grid& grid, Platform& platform, PlayfieldCommands& game)
        : grid_(grid), platform_(platform), game_(game) {}
    Playfield(const Playfield&) = delete;
    Playfield& operator=(const Playfield&) = delete;

    // ---- game/parts/map_loading.cpp ----
    // The custom-map field of a game start, from mapFile at path (no map selected: an
    // empty field). False when the map is missing or cannot be read: the title is back
    // and a message has named the map.
    bool loadCustomMap(const std::string& mapFile, const std::filesystem::path& path);
    // The header's obstacle count, time limit and record.
    void readMapHeader(const MapData& map);
    // The start cell, the obstacles and the countdown.
    void buildMapField(const MapData& map);
    // The map at path; nothing when the path is empty or the file is missing, unreadable,
    // no plain file or damaged, and `problem` says which ("找不到或无法读取", ...).
    static std::optional<MapData> readPlayableMap(const std::filesystem::path& path, std::string& problem);
    // The title back and the message shown; false, for the caller to return.
    bool refuseMissingMap(const std::string& message);
    // The map the game's record writers may change: this field's.
    MapIdentity identity() { return {blockCount, fileDigest ? &*fileDigest : nullptr}; }
    // No obstacles: every element unloaded, element 0 parked off the field.
    void clear();

    // The obstacles; element 0 always exists, parked off the field when unused (parked_shapes.h).
    ShapeArray Block;
    int32_t blockCount = 0;
    // The custom map's whole content when its field was built, brought up to date by the
    // game's own record writes: a writer changes only the map the round is played on.
    std::optional<uint64_t> fileDigest;
    int32_t mapTimeLimit = 0;
    int16_t replayLength = 0;  // the kept replay's starting length

private:
    Grid& grid_;
    Platform& platform_;
    PlayfieldCommands& game_;
};

}  // namespace youlong
