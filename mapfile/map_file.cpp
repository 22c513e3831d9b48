// The .8H map file: records 1 to N + 10 read and written as the format lays them out.
#include "mapfile/map_file.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

#include "mapfile/pair_record.h"
#include "mapfile/record_file.h"
#include "mapfile/record_file_change.h"
#include "mapfile/whole_file.h"

namespace youlong {

namespace {

// Records after the obstacles, counted from record N + 5.
constexpr int64_t kHolderName = 5;
constexpr int64_t kHasReplay = 6;
constexpr int64_t kReplayLength = 7;
constexpr int64_t kPairRecord = 10;
// Obstacle i, counted from 0, lies in record 5 + i. With N = 3 the obstacles fill records 5 to 7,
// the holder's name is record 8, the replay flag 9, the replay length 10 and the pair record 13.
constexpr int64_t kFirstBlock = 5;

// Reads records of one file, noting whether any read failed (a failed read gives zeros).
class MapReader {
public:
    explicit MapReader(const std::filesystem::path& path) : file_(path, OpenMode::ReadOnly) {}

    // A failure is remembered in failed_ and the caller reads on with zeros, so readers need no
    // check after each record; they ask state() once at the end.
    RecordReader at(int64_t number) {
        auto record = file_.read(number);
        if (!record) {
            failed_ = true;
            return RecordReader();
        }
        return *record;
    }

    // The obstacle count to read at: never fewer than none, never more than the records
    // present after record 4 nor than any field holds (kMaxBlockCount), so a map that
    // claims millions costs no more to read than one that holds them. damaged_ notes a
    // record 1 outside that range.
    int64_t obstacleCount() {
        const int64_t declared = at(1).getLong();
        // An upper bound only, since the records after the obstacles are counted too: a file of 20
        // records allows at most 16 obstacles.
        const int64_t present = std::max<int64_t>(0, file_.recordCount() - (kFirstBlock - 1));
        const int64_t most = std::min<int64_t>(present, kMaxBlockCount);
        damaged_ = declared < 0 || declared > most;
        return std::clamp<int64_t>(declared, 0, most);
    }

    bool isOpen() const { return file_.isOpen(); }

    // Call it after the last read, with the path the reader was opened on. A failed read is
    // reported ahead of damage, because the count may then be a zero that was never in the file.
    MapFileState state(const std::filesystem::path& path) const {
        if (!file_.isOpen()) {
            std::error_code ec;
            return std::filesystem::exists(path, ec) ? MapFileState::Unreadable : MapFileState::Missing;
        }
        if (failed_) return MapFileState::Unreadable;
        return damaged_ ? MapFileState::Damaged : MapFileState::Read;
    }

private:
    RecordFile file_;
    bool failed_ = false;
    bool damaged_ = false;
};

// The reader moves on with each get, so x must be taken before y, the order pointData writes them
// in.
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

// A change of a map by one of the game's writers: an existing file that is still `map`.
bool openForRecord(RecordFileChange& change, const MapIdentity& map) {
    // A negative n would put the later records on top of the header: with n = -1, record N + 5 is
    // record 4, the score.
    if (map.n < 0 || !change.isOpen()) return false;
    // The count is compared first, and without a digest it is the only test. The digest covers the
    // bytes as the change loaded them, so this must run before the first write to the change.
    if (change.read(1).getLong() == map.n && (!map.digest || contentDigest(change.bytes()) == *map.digest)) return true;
    noteFileError(ESTALE);  // saved again, or damaged
    return false;
}

// Stores the change, and the new content's digest for the game's next write.
bool commitRecord(RecordFileChange& change, const MapIdentity& map) {
    if (!change.commit()) return false;
    // Only after a successful commit: when it fails, the old digest stays with the caller. Without
    // this step the game's next write would find a digest that no longer matches and be refused
    // with ESTALE.
    if (map.digest) *map.digest = contentDigest(change.bytes());
    return true;
}

// Puts one record's data into its slot of a file's bytes, as a write to the file would.
void putRecord(std::vector<uint8_t>& file, int64_t number, const RecordData& data) {
    const std::vector<uint8_t> record = data.bytes();
    // Records count from 1, so record 1 starts at byte 0 and record 3 at 2 * kRecordSize.
    const auto from = static_cast<size_t>(number - 1) * kRecordSize;
    // The file only grows, with zeros in any gap, so records may be put in any order: writing
    // record 3 first leaves records 1 and 2 as zeros until their turn.
    if (file.size() < from + record.size()) file.resize(from + record.size(), 0);
    std::copy(record.begin(), record.end(), file.begin() + static_cast<std::ptrdiff_t>(from));
}

}  // namespace

MapData readMap(const std::filesystem::path& path, MapFileState& state) {
    MapData map;
    MapReader file(path);
    if (file.isOpen()) {
        // The count comes first because it fixes where the obstacles end and every later record
        // begins. It is already clamped, so the reserve and the loop below stay bounded even for a
        // damaged map.
        const int64_t n = file.obstacleCount();
        map.startPoint = getPoint(file.at(2));
        map.timeLimit = file.at(3).getLong();
        map.highScore = file.at(4).getLong();
        map.blockPoints.reserve(static_cast<size_t>(n));
        for (int64_t i = 0; i < n; ++i) map.blockPoints.push_back(getPoint(file.at(kFirstBlock + i)));
        map.blockCount = static_cast<int32_t>(n);
        map.holderName = file.at(n + kHolderName).getString();
        map.hasReplay = file.at(n + kHasReplay).getInteger();
        map.replayLength = file.at(n + kReplayLength).getInteger();  // a Long read as an Integer
        RecordReader pair = file.at(n + kPairRecord);
        map.pairRecord = getPairRecord(pair);
    }
    // Taken last, so that a failure in any of the reads above is seen.
    state = file.state(path);
    return map;
}

MapData readMap(const std::filesystem::path& path) {
    MapFileState ignored;
    return readMap(path, ignored);
}

std::string readMapHolder(const std::filesystem::path& path, MapFileState& state) {
    std::string holder;
    MapReader file(path);
    if (file.isOpen()) holder = file.at(file.obstacleCount() + kHolderName).getString();
    state = file.state(path);
    return holder;
}

// Tests the same limits as MapReader::obstacleCount, so the two must change together. A file that
// cannot be opened, or whose record 1 cannot be read, gives an empty text, as that is not damage.
std::string mapDamage(const std::filesystem::path& path) {
    const RecordFile file(path, OpenMode::ReadOnly);
    if (!file.isOpen()) return {};
    const auto first = file.read(1);
    if (!first) return {};
    const int64_t declared = RecordReader(*first).getLong();
    const int64_t present = std::max<int64_t>(0, file.recordCount() - (kFirstBlock - 1));
    const std::string claim = "它记下的障碍数是 " + std::to_string(declared);
    if (declared < 0) return claim + "，不可能是负数";
    // Tested before the file's own size, so a count of 5000 in a short file is reported as above
    // the limit of 1968.
    if (declared > kMaxBlockCount)
        return claim + "，比任何场地的格子都多（最多 " + std::to_string(kMaxBlockCount) + " 格）";
    if (declared > present) return claim + "，文件里却最多只有 " + std::to_string(present) + " 个";
    return {};
}

// N is taken from blockPoints, not from blockCount. The replay fields and the pair record of `map`
// are not written: the bytes end with the holder's name.
std::vector<uint8_t> mapFileBytes(const MapData& map) {
    const auto n = static_cast<int64_t>(map.blockPoints.size());
    std::vector<uint8_t> file;
    RecordData timeLimit, highScore, count, holder;
    putRecord(file, 3, timeLimit.putLong(map.timeLimit));
    putRecord(file, 4, highScore.putLong(map.highScore));
    putRecord(file, 2, pointData(map.startPoint));
    for (int64_t i = 0; i < n; ++i)
        putRecord(file, kFirstBlock + i, pointData(map.blockPoints[static_cast<size_t>(i)]));
    putRecord(file, 1, count.putLong(static_cast<int32_t>(n)));
    putRecord(file, n + kHolderName, holder.putString(map.holderName));
    return file;
}

bool writeMap(const std::filesystem::path& path, const MapData& map, const std::filesystem::path& part) {
    // Refused before any bytes are built, since a reader would call such a map damaged: 1968
    // obstacles pass, 1969 do not.
    if (map.blockPoints.size() > static_cast<size_t>(kMaxBlockCount)) {
        noteFileError(EFBIG);
        return false;
    }
    return replaceWhole(path, mapFileBytes(map), newFileMode(), part);
}

uint64_t contentDigest(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    // The byte is mixed in before the multiplication, as FNV-1a requires; the product wraps at 64
    // bits by design.
    for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

std::optional<uint64_t> mapDigest(const std::filesystem::path& path) {
    const auto bytes = readWhole(path, kMaxWholeFileBytes);
    if (!bytes) return std::nullopt;
    return contentDigest(*bytes);
}

bool writeSoloRecord(const std::filesystem::path& path, MapIdentity map, int16_t score, const std::string& holderName,
                     int16_t hasReplay, std::optional<int32_t> replayLength) {
    RecordFileChange change(path, RecordFileChange::IfMissing::Refuse);
    if (!openForRecord(change, map)) return false;
    const int64_t n = map.n;
    RecordData scoreData, nameData, flagData, lengthData;
    // Written as a Long although the score has 16 bits, because readMap takes record 4 as a Long.
    bool ok = change.write(4, scoreData.putLong(score));
    ok &= change.write(n + kHolderName, nameData.putString(holderName));
    ok &= change.write(n + kHasReplay, flagData.putInteger(hasReplay));
    if (replayLength) ok &= change.write(n + kReplayLength, lengthData.putLong(*replayLength));
    // The writes so far are only in the change; if one failed, nothing is committed and the map
    // keeps its old records.
    return ok && commitRecord(change, map);
}

bool writeReplayLength(const std::filesystem::path& path, MapIdentity map, int32_t length) {
    RecordFileChange change(path, RecordFileChange::IfMissing::Refuse);
    if (!openForRecord(change, map)) return false;
    RecordData data;
    // The count is widened before the addition, so a very large n cannot overflow 32 bits.
    return change.write(int64_t{map.n} + kReplayLength, data.putLong(length)) && commitRecord(change, map);
}

bool writeMapPairRecord(const std::filesystem::path& path, MapIdentity map, const PairRecord& record) {
    RecordFileChange change(path, RecordFileChange::IfMissing::Refuse);
    if (!openForRecord(change, map)) return false;
    return change.write(int64_t{map.n} + kPairRecord, pairRecordData(record)) && commitRecord(change, map);
}

int16_t clampScore(int32_t highScore) {
    // A bare cast would wrap: 40000 would become -25536, where the clamp gives 32767.
    return static_cast<int16_t>(
        std::clamp<int32_t>(highScore, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace youlong
