// The .8H map format shared by the game and the editor: one reader, four writers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace youlong {

// A map position in map units: 300 per cell, (0, 0) at the field's top-left corner.
struct MapPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

// A two-player record: stored in Youlong.ini record 9 and in map record N + 10.
struct PairRecord {
    std::string name1;  // player one (arrow keys), UTF-8
    std::string name2;  // player two (W/A/S/D), UTF-8
    int16_t score1 = 0;
    int16_t score2 = 0;
    int16_t pairScore = 0;  // the record itself: the lower of the two scores
    friend bool operator==(const PairRecord&, const PairRecord&) = default;
};

// One map file in memory. Names are UTF-8 here and GBK in the file.
struct MapData {
    int32_t blockCount = 0;             // record 1: N
    MapPoint startPoint;                // record 2
    int32_t timeLimit = 0;              // record 3: seconds, 0 = none
    int32_t highScore = 0;              // record 4: the score to beat (a level's target)
    std::vector<MapPoint> blockPoints;  // records 5 .. N + 4
    std::string holderName;             // record N + 5
    int16_t hasReplay = 0;              // record N + 6: 1 = a replay of the record game is kept
    int16_t replayLength = 0;           // record N + 7: written as a Long, read as an Integer
    PairRecord pairRecord;              // record N + 10
    friend bool operator==(const MapData&, const MapData&) = default;
};

// The most obstacles a map can hold: every cell of the largest field either program lays
// out. A field is 24 columns wide and, on the tallest screen the game accepts (640 pixels
// wide, so cells of 400 twips, and positions below 32768 twips), at most 82 rows deep.
// A record 1 above it is a damaged map: no more obstacle records than this are read.
inline constexpr int32_t kMaxBlockCount = 24 * 82;

// Reads every record of a map. A missing or unreadable file reads as all zeros and
// creates nothing; a negative blockCount reads as no obstacles, and only the obstacle
// records the file really holds are read, kMaxBlockCount at most. The blockCount returned is always
// blockPoints.size(), and records N + 5 onwards are read at that N.
MapData readMap(const std::filesystem::path& path);

// How a map file was found by a reader.
enum class MapFileState {
    Read,        // opened and read
    Missing,     // no such file: it reads as all zeros, as a vanished map does
    Unreadable,  // the file is there but could not be opened, or a read failed
    Damaged,     // record 1 is negative, or counts more obstacles than the file holds or
                 // than kMaxBlockCount
};

// Why a map readMap finds Damaged is damaged, as the messages that refuse it say it
// ("它记下的障碍数是 … "); empty for a map that is not.
std::string mapDamage(const std::filesystem::path& path);

// readMap, telling how the file was found. The data is what readMap returns.
MapData readMap(const std::filesystem::path& path, MapFileState& state);

// Records 1 and N + 5 only: the holder's name as stored (empty when never written),
// read at the same N as readMap reads it.
std::string readMapHolder(const std::filesystem::path& path, MapFileState& state);

// The bytes of a new map file from the editor's grid: records 3, 4, 2, 5 .. N + 4, 1,
// N + 5, each written into its slot as a record file's writes leave them, with
// blockPoints in the grid's cell order and blockCount = blockPoints.size().
std::vector<uint8_t> mapFileBytes(const MapData& map);

// Creates the file anew with mapFileBytes, as one change (replaceWhole: written beside,
// flushed, renamed in, the folder flushed); `part` is the name it is written under first,
// partFileFor(path) when empty. Returns false when the file could not be written
// completely; the old file, if any, then stays as it was.
bool writeMap(const std::filesystem::path& path, const MapData& map, const std::filesystem::path& part = {});

// A map's whole content as one number (64-bit FNV-1a): a map saved again, with any other
// byte, has another.
uint64_t contentDigest(const std::vector<uint8_t>& bytes);
// The digest of the map file as it is now; nothing when it cannot be read whole.
std::optional<uint64_t> mapDigest(const std::filesystem::path& path);

// The map a game writer may change: the one whose record 1 is n, as it was when the game
// started on it, and, given a digest, whose whole content is still the one the game
// took it for. A successful write puts the new content's digest in its place, so the
// game's own records never count as a change.
struct MapIdentity {
    MapIdentity(int32_t count) : n(count) {}  // NOLINT(google-explicit-constructor): the count alone suffices
    MapIdentity(int32_t count, uint64_t* contentDigest) : n(count), digest(contentDigest) {}
    int32_t n;
    uint64_t* digest = nullptr;
};

// The game's writers change nothing but their own records. They create no file and
// write nothing unless the file is still the map `map` names (record 1 holding its n,
// the content its digest): a map the editor has replaced meanwhile, or a damaged one
// whose count is negative or more than it holds, keeps its obstacles and its record
// intact and the writer returns false with ESTALE.
// Each writes all of its records or none: the map is rewritten whole beside and renamed in.
// writeSoloRecord's hasReplay is record N + 6: 1 only when this record game's replay is
// kept; with a replayLength it also writes record N + 7, in the same change.
bool writeSoloRecord(const std::filesystem::path& path, MapIdentity map, int16_t score, const std::string& holderName,
                     int16_t hasReplay = 1, std::optional<int32_t> replayLength = std::nullopt);
bool writeReplayLength(const std::filesystem::path& path, MapIdentity map, int32_t length);
bool writeMapPairRecord(const std::filesystem::path& path, MapIdentity map, const PairRecord& record);

// A record 4 value as the game's 16-bit score: clamped to -32768 .. 32767.
int16_t clampScore(int32_t highScore);

}  // namespace youlong
