// The .8H map file: records 1 to N + 10 read and written as the format lays them out.
#include "mapfile/map_file.h"

#include <algorithm>
#include <limits>

#include "mapfile/pair_record.h"
#include "mapfile/record_file.h"

namespace youlong {

namespace {

// Records after the obstacles, counted from record N + 5.
constexpr int64_t kHolderName = 5;
constexpr int64_t kHasReplay = 6;
constexpr int64_t kReplayLength = 7;
constexpr int64_t kPairRecord = 10;
constexpr int64_t kFirstBlock = 5;

RecordReader readAt(const RecordFile& file, int64_t number) {
    return file.read(number).value_or(RecordReader());
}

MapPoint getPoint(RecordReader r) {
    MapPoint p;
    p.x = r.getLong();
    p.y = r.getLong();
    return p;
}

RecordData pointData(MapPoint p) {
    RecordData d;
    d.putLong(p.x).putLong(p.y);
    return d;
}

// Opens a map for one of the game's writers: an existing file whose record 1 is n.
bool openForRecord(RecordFile& file, const std::filesystem::path& path, int32_t n) {
    if (n < 0) return false;
    file = RecordFile(path, OpenMode::ExistingOnly);
    if (!file.isWritable()) return false;
    auto first = file.read(1);
    return first && first->getLong() == n;
}

} // namespace

MapData readMap(const std::filesystem::path& path) {
    MapData map;
    RecordFile file(path, OpenMode::ReadOnly);
    if (!file.isOpen()) return map;

    // Obstacles: never fewer than none, never more than the records present after 4.
    int64_t declared = readAt(file, 1).getLong();
    int64_t present = std::max<int64_t>(0, file.recordCount() - (kFirstBlock - 1));
    int64_t n = std::clamp<int64_t>(declared, 0, present);

    map.startPoint = getPoint(readAt(file, 2));
    map.timeLimit = readAt(file, 3).getLong();
    map.highScore = readAt(file, 4).getLong();
    map.blockPoints.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) map.blockPoints.push_back(getPoint(readAt(file, kFirstBlock + i)));
    map.blockCount = static_cast<int32_t>(n);
    map.holderName = readAt(file, n + kHolderName).getString();
    map.hasReplay = readAt(file, n + kHasReplay).getInteger();
    map.replayLength = readAt(file, n + kReplayLength).getInteger();  // a Long read as an Integer

    RecordReader pair = readAt(file, n + kPairRecord);
    map.pairRecord = getPairRecord(pair);
    return map;
}

std::optional<MapData> readExistingMap(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    RecordFile file(path, OpenMode::ReadOnly);
    if (!file.isOpen() || !file.read(1)) return std::nullopt;
    file.close();
    return readMap(path);
}

bool writeMap(const std::filesystem::path& path, const MapData& map) {
    auto n = static_cast<int64_t>(map.blockPoints.size());
    if (n + kPairRecord > kMaxRecordNumber) return false;
    RecordFile file(path, OpenMode::Replace);
    if (!file.isWritable()) return false;
    // Like the editor's save, every step runs even after one has failed.
    bool ok = true;
    RecordData timeLimit, highScore;
    ok &= file.write(3, timeLimit.putLong(map.timeLimit));
    ok &= file.write(4, highScore.putLong(map.highScore));
    ok &= file.write(2, pointData(map.startPoint));
    for (int64_t i = 0; i < n; ++i) ok &= file.write(kFirstBlock + i, pointData(map.blockPoints[static_cast<size_t>(i)]));
    RecordData count, holder;
    ok &= file.write(1, count.putLong(static_cast<int32_t>(n)));
    ok &= file.write(n + kHolderName, holder.putString(map.holderName));
    return ok;
}

bool writeSoloRecord(const std::filesystem::path& path, int32_t n, int16_t score, const std::string& holderName) {
    RecordFile file;
    if (!openForRecord(file, path, n)) return false;
    RecordData scoreData, nameData, flagData;
    bool ok = file.write(4, scoreData.putLong(score));
    ok &= file.write(n + kHolderName, nameData.putString(holderName));
    ok &= file.write(n + kHasReplay, flagData.putInteger(1));
    return ok;
}

bool writeReplayLength(const std::filesystem::path& path, int32_t n, int32_t length) {
    RecordFile file;
    if (!openForRecord(file, path, n)) return false;
    RecordData data;
    return file.write(n + kReplayLength, data.putLong(length));
}

bool writeMapPairRecord(const std::filesystem::path& path, int32_t n, const PairRecord& record) {
    RecordFile file;
    if (!openForRecord(file, path, n)) return false;
    return file.write(n + kPairRecord, pairRecordData(record));
}

int16_t clampScore(int32_t highScore) {
    return static_cast<int16_t>(std::clamp<int32_t>(highScore, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

} // namespace youlong
