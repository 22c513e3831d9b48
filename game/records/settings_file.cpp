// Youlong.ini: records 1 to 10 read and written at the widths the game's settings have.
#include "game/records/settings_file.h"
#include "game/records/game_rules.h"

#include "mapfile/file_name.h"
#include "mapfile/pair_record.h"
#include "mapfile/record_file.h"
#include "mapfile/record_file_change.h"

namespace youlong {

namespace {

// Keeps the game's settings in numbered records of one file and copies them to and from
// GameSettings. Each public reader opens the file, fetches the records it needs through the small
// typed helpers and, when speed and length are among them, runs applyDefaults last. Each writer
// puts its records into one RecordFileChange and commits only if every write succeeded. The enum
// values are the record numbers in the file, so renumbering one would make existing files read
// wrongly.
enum Record : int64_t {
    kSpeed = 1,
    kInitLength = 2,
    kSegmentShape = 3,
    kGameMode = 4,
    kMapIndex = 5,
    kMapFile = 6,
    kHeroList1 = 7,
    kTwoPlayer = 8,
    kPairRecord = 9,
    kHeroList2 = 10,
};

// Each reader leaves its variable as it was when the record cannot be read.
void readLong(const RecordFile& f, int64_t n, int32_t& v) {
    if (auto r = f.read(n)) v = r->getLong();
}

// Records 3, 4, 5 and 8 hold 16-bit values and go through here, while 1 and 2 hold 32-bit ones and
// go through readLong. A record must be read at the width it was written with.
void readInteger(const RecordFile& f, int64_t n, int16_t& v) {
    if (auto r = f.read(n)) v = r->getInteger();
}

// What the stored numbers of records 3, 4 and 8 mean, the one place they are read and
// written: a number no choice stores (a damaged file) means what the game has always
// taken it for, square segments for anything but 0, free play for a type outside 0 to 2,
// one player for anything but 1.
SegmentShape shapeStored(int16_t v) { return v == 0 ? SegmentShape::Square : SegmentShape::Round; }
// No other value is checked: a game type outside the three is kept as stored (a start then
// sets up no game), a shape or two-player value outside its two is read as the game reads it.
GameType typeStored(int16_t v) { return static_cast<GameType>(v); }
bool twoPlayerStored(int16_t v) { return v == 1; }
int16_t stored(SegmentShape shape) { return static_cast<int16_t>(shape); }
int16_t stored(GameType type) { return static_cast<int16_t>(type); }
int16_t storedTwoPlayer(bool on) { return on ? 1 : 0; }

// A typed setting read from an Integer record; left as it was when the record cannot be read.
template <typename T>
void readInteger(const RecordFile& f, int64_t n, T& v, T (*meaning)(int16_t)) {
    if (auto r = f.read(n)) v = meaning(r->getInteger());
}

// Takes all the names and then all the levels from one record, the order in which writeHeroList
// puts them. An unreadable record leaves the whole list as it was.
void readHeroList(const RecordFile& f, int64_t n, HeroList& list) {
    auto r = f.read(n);
    if (!r) return;
    for (auto& name : list.names) name = r->getString();
    for (auto& level : list.levels) level = r->getInteger();
}

void readPair(const RecordFile& f, PairRecord& pair) {
    auto r = f.read(kPairRecord);
    if (r) pair = getPairRecord(*r);
}

// Records 5 and 6. A stored name that is not a plain file name could lead outside the
// map folder: it counts as no map selected.
void readMapSelection(const RecordFile& f, GameSettings& s) {
    readInteger(f, kMapIndex, s.mapIndex);
    auto r = f.read(kMapFile);
    if (!r) return;
    s.mapFile = r->getString();
    // An empty name passes and keeps its index. A refused name resets both fields together, so a
    // stored index of 3 becomes -1.
    if (!s.mapFile.empty() && !isPlainFileName(s.mapFile)) {
        s.mapFile.clear();
        s.mapIndex = -1;
    }
}

void readSpeedLengthShape(const RecordFile& f, GameSettings& s) {
    readLong(f, kSpeed, s.speedSetting);
    readLong(f, kInitLength, s.initLength);
    readInteger(f, kSegmentShape, s.segmentShape, shapeStored);
}

void applyDefaults(GameSettings& s) {
    if (s.speedSetting == 0) s.speedSetting = kDefaultSpeed;
    if (s.initLength == 0) s.initLength = kDefaultLength;
    s.initLength = lengthASnakeCanHave(s.initLength);
}

bool writeLong(RecordFileChange& f, int64_t n, int32_t v) {
    RecordData d;
    return f.write(n, d.putLong(v));
}

bool writeInteger(RecordFileChange& f, int64_t n, int16_t v) {
    RecordData d;
    return f.write(n, d.putInteger(v));
}

// Every writer stores its records as one change of the file, made when missing.
RecordFileChange change(const std::filesystem::path& ini) {
    return RecordFileChange(ini, RecordFileChange::IfMissing::Create);
}

}  // namespace

void readAllSettings(const std::filesystem::path& ini, GameSettings& s, OpenMode mode) {
    RecordFile f(ini, mode);
    readSpeedLengthShape(f, s);
    readInteger(f, kGameMode, s.gameMode, typeStored);
    readMapSelection(f, s);
    readHeroList(f, kHeroList1, s.heroList1);
    readInteger(f, kTwoPlayer, s.twoPlayer, twoPlayerStored);
    readPair(f, s.pairRecord);
    readHeroList(f, kHeroList2, s.heroList2);
    applyDefaults(s);
}

void readPanelSettings(const std::filesystem::path& ini, GameSettings& s) {
    RecordFile f(ini);
    readSpeedLengthShape(f, s);
    readInteger(f, kGameMode, s.gameMode, typeStored);
    readMapSelection(f, s);
    readHeroList(f, kHeroList1, s.heroList1);
    readInteger(f, kTwoPlayer, s.twoPlayer, twoPlayerStored);
    readHeroList(f, kHeroList2, s.heroList2);
    applyDefaults(s);
}

bool writeGameSettings(const std::filesystem::path& ini, const GameSettings& s) {
    RecordFileChange f = change(ini);
    bool ok = writeLong(f, kSpeed, s.speedSetting);
    ok &= writeLong(f, kInitLength, s.initLength);
    ok &= writeInteger(f, kSegmentShape, stored(s.segmentShape));
    ok &= writeInteger(f, kGameMode, stored(s.gameMode));
    ok &= writeInteger(f, kMapIndex, s.mapIndex);
    RecordData mapFile;
    ok &= f.write(kMapFile, mapFile.putString(s.mapFile));
    ok &= writeInteger(f, kTwoPlayer, storedTwoPlayer(s.twoPlayer));
    return ok && f.commit();
}

void readLevelSettings(const std::filesystem::path& ini, GameSettings& s) {
    RecordFile f(ini);
    readSpeedLengthShape(f, s);
    applyDefaults(s);
}

bool writeLevelSettings(const std::filesystem::path& ini, int32_t speedSetting, int32_t initLength,
                        SegmentShape segmentShape) {
    RecordFileChange f = change(ini);
    bool ok = writeLong(f, kSpeed, speedSetting);
    ok &= writeLong(f, kInitLength, initLength);
    ok &= writeInteger(f, kSegmentShape, stored(segmentShape));
    return ok && f.commit();
}

// Refreshes the index alone: s.mapFile keeps what it held, and the name check of readMapSelection
// does not run.
void readMapIndex(const std::filesystem::path& ini, GameSettings& s) {
    RecordFile f(ini);
    readInteger(f, kMapIndex, s.mapIndex);
}

void readPairRecord(const std::filesystem::path& ini, GameSettings& s) {
    RecordFile f(ini);
    readPair(f, s.pairRecord);
}

bool writePairRecord(const std::filesystem::path& ini, const PairRecord& record) {
    RecordFileChange f = change(ini);
    return f.write(kPairRecord, pairRecordData(record)) && f.commit();
}

bool writeHeroList(const std::filesystem::path& ini, int list, const HeroList& heroes) {
    // Without this test any number other than 1 would be written to record 10. It comes before the
    // file is opened, so a refused list touches nothing on disk.
    if (list != 1 && list != 2) return false;
    RecordFileChange f = change(ini);
    RecordData d;
    for (const auto& name : heroes.names) d.putString(name);
    for (auto level : heroes.levels) d.putInteger(level);
    return f.write(list == 1 ? kHeroList1 : kHeroList2, d) && f.commit();
}

}  // namespace youlong
