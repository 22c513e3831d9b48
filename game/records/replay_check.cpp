// Playing a kept replay headless: the files checked first, then the game run to its end.
#include "game/records/replay_check.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "game/core/game.h"
#include "mapfile/file_name.h"
#include "mapfile/map_file.h"
#include "mapfile/record_file.h"
#include "mapfile/replay_file_name.h"

namespace youlong {

namespace fs = std::filesystem;

namespace {

constexpr int kMoveBytes = 4;   // direction and tick
constexpr int kFoodBytes = 8;   // x and y
// Far beyond any game played by hand; only a broken loop below could reach it.
constexpr int kStepLimit = 10'000'000;

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A record file whose last record is cut short was not written by the game.
bool wholeRecords(const RecordFile& file, int recordBytes) {
    const int64_t tail = file.size() % static_cast<int64_t>(kRecordSize);
    return tail == 0 || tail >= recordBytes;
}

// What makes the two files a recording this screen can play, or why not.
std::string recordingProblem(const Game& g, const fs::path& mov, const fs::path& fod) {
    const RecordFile moves(mov, OpenMode::ReadOnly), food(fod, OpenMode::ReadOnly);
    if (!moves.isOpen() || !food.isOpen()) return "the replay files cannot be read";
    if (!wholeRecords(moves, kMoveBytes) || !wholeRecords(food, kFoodBytes)) return "the replay files are damaged";
    if (food.recordCount() < 1) return "the food file holds no food";
    for (int64_t n = 1; n <= moves.recordCount(); ++n) {
        auto r = moves.read(n);
        if (!r) return "the direction file cannot be read";
        const int dir = r->getInteger(), tick = r->getInteger();
        if (dir < kKeyLeft || dir > kKeyDown || tick == 0) return "the direction file is damaged";
    }
    const int32_t width = g.gridCols * g.cellSize, height = g.gridRows * g.cellSize;
    for (int64_t n = 1; n <= food.recordCount(); ++n) {
        auto r = food.read(n);
        if (!r) return "the food file cannot be read";
        const int32_t x = r->getLong(), y = r->getLong();
        if (x < 0 || y < 0 || x >= width || y >= height || x % g.cellSize != 0 || y % g.cellSize != 0)
            return "the food cells do not lie on this screen's grid (damaged, or recorded on another screen)";
    }
    return {};
}

ReplayCheck::Cell headCell(const Game& g) {
    const double cs = g.cellSize;
    return {static_cast<int>(std::lround(g.cmd[0].left / cs)), static_cast<int>(std::lround(g.cmd[0].top / cs))};
}

} // namespace

ReplayCheck checkKeptReplay(Platform& platform, const fs::path& appDir, const std::string& mapFile, bool traceHeads) {
    ReplayCheck check;
    const fs::path mapPath = appDir / "Maps" / mapFile;
    if (!isPlainFileName(mapFile) || !isRegularFile(mapPath)) {
        check.problem = "there is no map " + mapPath.string();
        return check;
    }
    const MapData map = readMap(mapPath);
    check.recordScore = clampScore(map.highScore);
    if (map.hasReplay != 1) {
        check.problem = "the map keeps no replay";
        return check;
    }
    const fs::path mov = appDir / "Movies" / replayFileName(mapFile, "mov");
    const fs::path fod = appDir / "Movies" / replayFileName(mapFile, "fod");
    if (!isRegularFile(mov) || !isRegularFile(fod)) {
        check.problem = "the replay files " + mov.string() + " and " + fod.string() + " are not both there";
        return check;
    }

    Game g(platform);
    g.appDir = appDir;
    g.measureScreen();
    check.problem = recordingProblem(g, mov, fod);
    if (!check.problem.empty()) return check;

    // The stored speed and shape, as the replay button plays it; the map is this one.
    readAllSettings(appDir / "Youlong.ini", g);
    g.gameMode = 1;
    g.twoPlayer = 0;
    g.mapFile = mapFile;
    g.replayStore = &g.replayFiles;  // the recording stays closed: nothing is written
    g.openReplay();
    g.startGame();

    int lastTick = 0;
    int quietSteps = 0;  // steps with no turn left to come and no meal
    int16_t lastScore = g.score1;
    const int lap = 2 * (g.gridCols + g.gridRows);
    while (g.roundLive && g.tickCount < kStepLimit) {
        const int64_t due = g.nextDue();
        if (due < 0) break;
        g.advanceTo(due);
        if (g.tickCount == lastTick) continue;
        lastTick = g.tickCount;
        if (traceHeads) check.heads.push_back(headCell(g));
        // With no turn left and no meal, a straight run that has gone round the field
        // twice repeats itself; only a running countdown can still end it.
        const bool countdown = g.Timer3.enabled() && g.Timer3.interval() > 0 && g.armed1;
        quietSteps = g.movieTick == 0 && g.score1 == lastScore ? quietSteps + 1 : 0;
        lastScore = g.score1;
        if (quietSteps > lap && !countdown) break;
    }
    g.replayFiles.closePlayed();

    check.ended = g.crashed && !g.roundLive;
    check.score = g.score1;
    check.endStep = g.tickCount;
    check.status = check.ended && check.score == check.recordScore ? ReplayCheck::Match : ReplayCheck::Mismatch;
    return check;
}

std::string describe(const ReplayCheck& c) {
    if (c.status == ReplayCheck::NoReplay) return "no replay to verify: " + c.problem;
    std::string line = "score " + std::to_string(c.score) + (c.ended ? ", ended at step " : ", did not end by step ") +
                       std::to_string(c.endStep) + ", map record " + std::to_string(c.recordScore) + ": ";
    return line + (c.status == ReplayCheck::Match ? "match" : "MISMATCH");
}

} // namespace youlong
