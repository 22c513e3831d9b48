// Checking a kept replay of a 10,000-step record game, in the model and as the real command line.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "game/records/replay_check.h"
#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "tests/support/fake_platform.h"
#include "tests/support/food_chaser.h"

extern char** environ;

using namespace youlong;
namespace fs = std::filesystem;

namespace {

constexpr int kSteps = 10'000;

class FolderPlatform : public FakePlatform {
public:
    explicit FolderPlatform(fs::path folder) : folder_(std::move(folder)) {}
    fs::path programDir() override { return folder_; }

private:
    fs::path folder_;
};

// The head's cell after step n of the staircase right, up, right, up ... from (11, 8):
// round the field it comes back to a cell only after 144 steps.
HeadCell staircase(int n) {
    return {(11 + (n + 1) / 2) % 24, ((8 - n / 2) % 18 + 18) % 18};
}

// The random numbers that make PlaceFood choose a cell.
void drawCell(FakePlatform& p, HeadCell c) {
    p.scriptedRandom.push_back((c.col + 0.5) / 23);
    p.scriptedRandom.push_back((c.row + 0.5) / 17);
}

// A record game of about 10,000 steps on Long.8H, kept by the game: the snake climbs the
// staircase, eats ten meals put on it some sixty steps ahead, then food off its way,
// and at the end coils into its body. Returns the program folder.
const fs::path& longRecordGame() {
    static const fs::path app = [] {
        const fs::path dir = fs::temp_directory_path() / "youlong-bench-verify-replay";
        fs::remove_all(dir);
        fs::create_directories(dir / "Maps");
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        m.holderName = "qox";
        writeMap(dir / "Maps" / "Long.8H", m);
        GameSettings s;
        s.speedSetting = 100;
        s.initLength = 5;
        s.gameMode = 1;
        s.mapFile = "Long.8H";
        writeGameSettings(dir / "Youlong.ini", s);

        FolderPlatform p(dir);
        int step = 20;
        for (int meal = 0; meal < 10; ++meal, step += 60) {
            while (staircase(step).col > 22 || staircase(step).row > 16) ++step;  // never drawn
            drawCell(p, staircase(step));
        }
        drawCell(p, {0, 0});  // off the staircase
        Game g(p);
        g.Form_Load();
        g.lbl_Click(kLblStartLit);
        FoodChaser player(g);
        while (g.tickCount < kSteps - 4 && !g.crashed) player.press(g.snakes[0].dir == kKeyRight ? kKeyUp : kKeyRight);
        player.coil();
        g.Text1.setText("bench");
        g.Text1_KeyPress(kKeyEnter);
        return dir;
    }();
    return app;
}

void BM_CheckKeptReplay(benchmark::State& state) {
    const fs::path& app = longRecordGame();
    ReplayCheck check;
    for (auto _ : state) {
        FakePlatform p;
        check = checkKeptReplay(p, app, "Long.8H");
        benchmark::DoNotOptimize(check.endStep);
    }
    if (check.status != ReplayCheck::Match || check.endStep < kSteps - 10)
        state.SkipWithError(("the replay does not repeat the record game: " + describe(check)).c_str());
    state.counters["steps"] = check.endStep;
}
BENCHMARK(BM_CheckKeptReplay)->Unit(benchmark::kMillisecond);

// The whole command, program start included: Youlong --verify-replay Maps/Long.8H.
void BM_VerifyReplayCommand(benchmark::State& state) {
    const fs::path& app = longRecordGame();
    const std::string program = (fs::path(YOULONG_APP_DIR) / "Youlong").string();
    const std::string map = (app / "Maps" / "Long.8H").string();
    for (auto _ : state) {
        const char* argv[] = {program.c_str(), "--verify-replay", map.c_str(), "--screen", "1024x768", nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ) == 0)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&quiet);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("Youlong --verify-replay did not report a match");
            break;
        }
    }
}
BENCHMARK(BM_VerifyReplayCommand)->Unit(benchmark::kMillisecond);

} // namespace
