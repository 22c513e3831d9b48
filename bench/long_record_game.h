// A record game of about 10,000 steps kept by the game itself, for the benchmarks of its replay.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "tests/support/fake_platform.h"
#include "tests/support/food_chaser.h"

namespace youlong::bench {

namespace fs = std::filesystem;

inline constexpr int kSteps = 10'000;

// Runs the game program with these arguments, its output thrown away, and gives its exit
// status (-1 when it could not start or did not exit).
inline int runQuietly(const std::vector<std::string>& args) {
    const std::string program = (fs::path(YOULONG_APP_DIR) / "Youlong").string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class FolderPlatform : public FakePlatform {
public:
    explicit FolderPlatform(fs::path folder) : folder_(std::move(folder)) {}
    fs::path programDir() override { return folder_; }

private:
    fs::path folder_;
};

// The head's cell after step n of the staircase right, up, right, up ... from (11, 8):
// round the field it comes back to a cell only after 144 steps.
inline HeadCell staircase(int n) { return {(11 + (n + 1) / 2) % 24, ((8 - n / 2) % 18 + 18) % 18}; }

// The random numbers that make PlaceFood choose a cell.
inline void drawCell(FakePlatform& p, HeadCell c) {
    p.scriptedRandom.push_back((c.col + 0.5) / 23);
    p.scriptedRandom.push_back((c.row + 0.5) / 17);
}

// A record game of about 10,000 steps on Long.8H, kept by the game: the snake climbs the
// staircase, eats ten meals put on it some sixty steps ahead, then food off its way,
// and at the end coils into its body. Returns the program folder.
inline const fs::path& longRecordGame() {
    static const fs::path app = [] {
        fs::path dir = fs::temp_directory_path() / "youlong-bench-long-record-game";
        fs::remove_all(dir);
        fs::create_directories(dir / "Maps");
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        m.holderName = "qox";
        writeMap(dir / "Maps" / "Long.8H", m);
        GameSettings s;
        s.speedSetting = 100;
        s.initLength = 5;
        s.gameMode = GameType::CustomMap;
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
        while (g.recorder.tick() < kSteps - 4 && !g.crashed)
            player.press(g.snakes[0].dir == kKeyRight ? kKeyUp : kKeyRight);
        player.coil();
        g.nameBoxes.Text1.setText("bench");
        g.nameBoxes.Text1_KeyPress(kKeyEnter);
        return dir;
    }();
    return app;
}

}  // namespace youlong::bench
