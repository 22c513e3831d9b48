// Playing a kept replay headless: the files checked first, then the game run to its end.
#include "game/core/replay_check.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

#include "game/core/game.h"
#include "game/records/replay_files.h"
#include "game/records/settings_file.h"
#include "mapfile/file_calls.h"
#include "mapfile/file_name.h"
#include "mapfile/map_file.h"
#include "mapfile/record_file.h"
#include "mapfile/replay_file_name.h"

namespace youlong {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMoveBytes = 4;  // direction and tick
constexpr size_t kFoodBytes = 8;  // x and y
// Far beyond any game played by hand; only a broken loop below could reach it.
constexpr int kStepLimit = 10'000'000;

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The records of one replay file, read in one go: a check plays thousands of steps in
// milliseconds, and a read of the disk for every turn would cost more than the game.
// Only each record's own fields are held (4 or 8 of its 128 bytes), and a file larger
// than any game makes is not read at all, so memory and time stay bounded whatever lies
// in Movies. Past the end, records read as zeros, as from the file itself.
class LoadedRecords {
public:
    explicit LoadedRecords(size_t fieldBytes) : fieldBytes_(fieldBytes) {}

    enum class Load { Read, Unreadable, TooLarge };
    Load load(const fs::path& file) {
        const int fd = fileCalls().open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
        if (fd < 0) return Load::Unreadable;
        const Load result = loadFrom(fd);
        fileCalls().close(fd);
        return result;
    }
    int64_t count() const { return (size_ + kRecord - 1) / kRecord; }
    // A last record cut short was not written by the game.
    bool whole() const {
        const int64_t tail = size_ % kRecord;
        return tail == 0 || tail >= static_cast<int64_t>(fieldBytes_);
    }
    RecordReader read(int64_t number) const {
        RecordBytes slot{};
        if (number >= 1 && number <= count()) {
            const auto from = static_cast<size_t>(number - 1) * fieldBytes_;
            std::copy_n(fields_.begin() + static_cast<std::ptrdiff_t>(from), fieldBytes_, slot.begin());
        }
        return RecordReader(slot);
    }

private:
    static constexpr int64_t kRecord = static_cast<int64_t>(kRecordSize);

    Load loadFrom(int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return Load::Unreadable;
        if (st.st_size > kMaxReplayFileBytes) return Load::TooLarge;
        std::vector<uint8_t> chunk(512 * kRecordSize);
        int64_t at = 0;
        for (;;) {
            const ssize_t n = fileCalls().pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(at));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return Load::Unreadable;
            if (n == 0) break;
            if (at + n > kMaxReplayFileBytes) return Load::TooLarge;  // it grew while read
            for (int64_t i = 0; i < n; ++i) {
                if ((at + i) % kRecord == 0) fields_.resize(fields_.size() + fieldBytes_, 0);
                const auto inRecord = static_cast<size_t>((at + i) % kRecord);
                if (inRecord < fieldBytes_)
                    fields_[fields_.size() - fieldBytes_ + inRecord] = chunk[static_cast<size_t>(i)];
            }
            at += n;
        }
        size_ = at;
        return Load::Read;
    }

    size_t fieldBytes_;
    std::vector<uint8_t> fields_;  // fieldBytes_ per record
    int64_t size_ = 0;
};

// The replay being checked, held in memory; nothing is recorded while it plays.
class LoadedReplay : public ReplayStore {
public:
    LoadedRecords moves{kMoveBytes}, food{kFoodBytes};
    void clearRecording() override {}
    void writeMove(int, const MoveRecord&) override {}
    void writeFood(int, const FoodRecord&) override {}
    void openPlayed(const fs::path&, const fs::path&) override {}
    MoveRecord readPlayedMove(int recNo) override { return decodeMove(moves.read(recNo)); }
    FoodRecord readPlayedFood(int recNo) override { return decodeFood(food.read(recNo)); }
    void closePlayed() override {}
};

// What makes the two files a recording this screen can play, or why not.
std::string recordingProblem(const Game& g, LoadedReplay& replay) {
    if (!replay.moves.whole() || !replay.food.whole()) return "the replay files are damaged";
    if (replay.food.count() < 1) return "the food file holds no food";
    for (int n = 1; n <= replay.moves.count(); ++n) {
        const MoveRecord m = replay.readPlayedMove(n);
        const bool turn = m.direction >= kKeyLeft && m.direction <= kKeyDown;
        const bool event = m.direction == kPaidPauseRecord || m.direction == kTimeUpRecord;
        if (!(turn || event) || m.tick == 0) return "the direction file is damaged";
    }
    const int32_t width = g.grid.cols * g.grid.cellSize, height = g.grid.rows * g.grid.cellSize;
    for (int n = 1; n <= replay.food.count(); ++n) {
        const FoodRecord f = replay.readPlayedFood(n);
        if (f.x < 0 || f.y < 0 || f.x >= width || f.y >= height || f.x % g.grid.cellSize != 0 ||
            f.y % g.grid.cellSize != 0)
            return "the food cells do not lie on this screen's grid (damaged, or recorded on another screen)";
    }
    return {};
}

ReplayCheck::Cell headCell(const Game& g) {
    const double cs = g.grid.cellSize;
    return {static_cast<int>(std::lround(g.snakes[0].body[0].left / cs)),
            static_cast<int>(std::lround(g.snakes[0].body[0].top / cs))};
}

}  // namespace

struct ReplayRun::Loaded : LoadedReplay {};

ReplayRun::ReplayRun(Platform& platform, const fs::path& appDir, const std::string& mapFile) {
    const fs::path mapPath = appDir / "Maps" / mapFile;
    std::error_code ec;
    const bool there = fs::exists(fs::symlink_status(mapPath, ec));
    if (!isPlainFileName(mapFile) || !there) {
        problem_ = "there is no map " + mapPath.string();
        return;
    }
    if (!isRegularFile(mapPath)) {
        problem_ = "the map " + mapPath.string() + " is not a plain file (a folder, a FIFO or a device)";
        return;
    }
    MapFileState state = MapFileState::Read;
    const MapData map = readMap(mapPath, state);
    if (state == MapFileState::Damaged) {
        const RecordFile file(mapPath, OpenMode::ReadOnly);
        const int64_t claim = file.read(1).value_or(RecordReader()).getLong();
        const int64_t held = std::max<int64_t>(0, file.recordCount() - 4);
        problem_ = "the map " + mapPath.string() + " is damaged: it claims " + std::to_string(claim) + " obstacles, " +
                   (claim < 0                ? std::string("fewer than none")
                    : claim > kMaxBlockCount ? "more than any field has cells (" + std::to_string(kMaxBlockCount) + ")"
                                             : "and the file holds " + std::to_string(held));
        return;
    }
    recordScore_ = clampScore(map.highScore);
    if (map.hasReplay != 1) {
        problem_ = "the map keeps no replay";
        return;
    }
    const fs::path mov = appDir / "Movies" / replayFileName(mapFile, "mov");
    const fs::path fod = appDir / "Movies" / replayFileName(mapFile, "fod");
    if (!isRegularFile(mov) || !isRegularFile(fod)) {
        problem_ = "the replay files " + mov.string() + " and " + fod.string() + " are not both there";
        return;
    }

    replay_ = std::make_unique<Loaded>();
    LoadedReplay& replay = *replay_;
    const LoadedRecords::Load moves = replay.moves.load(mov), food = replay.food.load(fod);
    if (moves == LoadedRecords::Load::TooLarge || food == LoadedRecords::Load::TooLarge) {
        problem_ = "the replay files are damaged: larger than any game can make";
        return;
    }
    if (moves != LoadedRecords::Load::Read || food != LoadedRecords::Load::Read) {
        problem_ = "the replay files cannot be read";
        return;
    }
    game_ = std::make_unique<Game>(platform);
    Game& g = *game_;
    g.files.appDir = appDir;
    g.layout.measureScreen(g.formPieces());
    g.layout.layOutLabels(g.formPieces());  // where the replay's captions would show
    problem_ = recordingProblem(g, replay);
    if (!problem_.empty()) {
        game_.reset();
        return;
    }

    // The stored speed and shape, as the replay button plays it; the map is this one.
    readAllSettings(appDir / "Youlong.ini", g.settings, OpenMode::ReadOnly);
    g.settings.gameMode = GameType::CustomMap;
    g.settings.twoPlayer = false;
    g.settings.mapFile = mapFile;
    g.recorder.attach(&replay);
    g.openReplay();
    g.startGame();
}

ReplayRun::~ReplayRun() = default;

bool ReplayRun::step() {
    if (!game_) return false;
    Game& g = *game_;
    const int from = g.recorder.tick();
    while (g.roundLive && from < kStepLimit) {
        const int64_t due = g.clock.nextDue();
        if (due < 0) return false;
        g.clock.advanceTo(due);
        if (g.recorder.tick() != from) return true;
    }
    return false;
}

ReplayCheck checkKeptReplay(Platform& platform, const fs::path& appDir, const std::string& mapFile, bool traceHeads,
                            ReplayViewer* viewer) {
    ReplayCheck check;
    ReplayRun run(platform, appDir, mapFile);
    check.recordScore = run.recordScore();
    check.problem = run.problem();
    if (!check.problem.empty()) return check;
    Game& g = run.game();
    if (viewer) viewer->shown(g);

    int quietSteps = 0;  // steps with no turn left to come and no meal
    int16_t lastScore = g.snakes[0].score;
    const int lap = 2 * (g.grid.cols + g.grid.rows);
    while (run.step()) {
        if (traceHeads) check.heads.push_back(headCell(g));
        if (viewer) viewer->shown(g);
        // With no record left and no meal, a straight run that has gone round the field
        // twice repeats itself for ever (a replay's countdown never runs out by itself).
        quietSteps = g.recorder.waitingTick() == 0 && g.snakes[0].score == lastScore ? quietSteps + 1 : 0;
        lastScore = g.snakes[0].score;
        if (quietSteps > lap) break;
    }

    check.ended = g.crashed && !g.roundLive;
    // The banner slides down on its own timer and stops in place.
    while (viewer && check.ended && g.bannerTimer.running()) {
        g.clock.advanceTo(g.bannerTimer.due());
        viewer->shown(g);
    }
    check.score = g.snakes[0].score;
    check.endStep = g.recorder.tick();
    check.status = check.ended && check.score == check.recordScore ? ReplayCheck::Match : ReplayCheck::Mismatch;
    return check;
}

std::string describe(const ReplayCheck& c) {
    if (c.status == ReplayCheck::NoReplay) return "no replay to verify: " + c.problem;
    std::string line = "score " + std::to_string(c.score) + (c.ended ? ", ended at step " : ", did not end by step ") +
                       std::to_string(c.endStep) + ", map record " + std::to_string(c.recordScore) + ": ";
    return line + (c.status == ReplayCheck::Match ? "match" : "MISMATCH");
}

}  // namespace youlong
