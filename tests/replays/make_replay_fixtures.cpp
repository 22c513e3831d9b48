// Makes the recorded-game fixtures: scripted record games played through the game's handlers and kept as replays.
//
//   build/tests/make_replay_fixtures tests/replays
//
// Each game is played on a map of its own in a scratch program folder, on the fake
// machine's 1024 x 768 screen with a seeded random draw, and ends with a new record and
// a typed name, so the game itself keeps the map, its .mov and .fod. Beside them goes
// expected.txt: what the live game showed (score, end step, the head's cell after every
// step), which the fixture test asks the replay to repeat.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/core/game.h"
#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "mapfile/replay_file_name.h"
#include "tests/support/fake_platform.h"
#include "tests/support/food_chaser.h"

using namespace youlong;
namespace fs = std::filesystem;

namespace {

class FolderPlatform : public FakePlatform {
public:
    FolderPlatform(fs::path folder, unsigned seed) : FakePlatform(seed), folder_(std::move(folder)) {}
    fs::path programDir() override { return folder_; }

private:
    fs::path folder_;
};

struct Fixture {
    const char* name;  // the map's name
    unsigned seed;     // of the food's random draw
    int speed, length;
    int timeLimit, record;                         // the map's
    std::vector<MapPoint> obstacles;               // cells
    std::function<void(Game&, FoodChaser&)> play;  // ends with the life that sets the record
};

MapData mapOf(const Fixture& f) {
    MapData m;
    m.startPoint = {11 * 300, 8 * 300};
    m.timeLimit = f.timeLimit;
    m.highScore = f.record;
    for (const MapPoint& c : f.obstacles) m.blockPoints.push_back({c.x * 300, c.y * 300});
    m.blockCount = static_cast<int32_t>(m.blockPoints.size());
    m.holderName = "qox";
    return m;
}

std::vector<MapPoint> row(int y) {
    std::vector<MapPoint> cells;
    cells.reserve(24);
    for (int x = 0; x < 24; ++x) cells.push_back({x, y});
    return cells;
}

const Fixture kFixtures[] = {
    // Waits 40 steps, pauses for free (no key yet), turns up, asks for a reversal, eats
    // four times with a paid pause before the last meal, runs into the corner obstacle.
    {"Corner",
     11,
     100,
     5,
     0,
     3,
     {{23, 17}},
     [](Game& g, FoodChaser& p) {
         p.waitSteps(40);
         p.press(kKeySpace);
         g.clock.advanceTo(g.clock.now() + 5'000);
         p.press(kKeyUp);
         p.press(kKeyDown);
         p.eat(3);
         p.press(kKeySpace);
         g.clock.advanceTo(g.clock.now() + 60'000);
         p.press(g.snakes[0].dir);
         p.eat(1);
         p.runInto({23, 17});
     }},
    // A wall along the bottom row: after three meals the snake goes up over the top
    // edge and comes in on the bottom row, into the wall.
    {"Edge", 12, 80, 8, 0, 5, row(17),
     [](Game&, FoodChaser& p) {
         p.eat(3);
         p.keepGoing(kKeyUp);
     }},
    // A time limit of 15 seconds. The first round coils into its own body with no record;
    // Enter starts the round that is kept, which eats three times and zigzags, a key
    // every step, until the time is up.
    {"Coil",
     13,
     60,
     12,
     15,
     8,
     {},
     [](Game&, FoodChaser& p) {
         p.press(kKeyRight);
         p.coil();
         p.press(kKeyEnter);
         p.newRound();
         p.played = {};
         p.look();
         p.eat(3);
         p.zigzag();
     }},
};

bool make(const Fixture& f, const fs::path& out) {
    const fs::path app = fs::temp_directory_path() / ("youlong-fixture-" + std::string(f.name));
    fs::remove_all(app);
    fs::create_directories(app / "Maps");
    const std::string mapFile = std::string(f.name) + ".8H";
    if (!writeMap(app / "Maps" / mapFile, mapOf(f))) return false;
    GameSettings s;
    s.speedSetting = f.speed;
    s.initLength = f.length;
    s.gameMode = GameType::CustomMap;
    s.mapFile = mapFile;
    if (!writeGameSettings(app / "Youlong.ini", s)) return false;

    FolderPlatform platform(app, f.seed);
    Game g(platform);
    g.Form_Load();
    g.lbl_Click(kLblStartLit);
    FoodChaser player(g);
    player.look();
    f.play(g, player);
    player.finish();
    if (!g.nameBoxes.picShow[0].visible) {
        std::fprintf(stderr, "%s: the game set no record (score %d)\n", f.name, g.snakes[0].score);
        return false;
    }
    g.nameBoxes.Text1.setText("fixture");
    g.nameBoxes.Text1_KeyPress(kKeyEnter);

    const fs::path dir = out / f.name;
    fs::create_directories(dir);
    const auto copy = [&](const fs::path& from) {
        fs::copy_file(from, dir / from.filename(), fs::copy_options::overwrite_existing);
    };
    copy(app / "Maps" / mapFile);
    copy(app / "Movies" / replayFileName(mapFile, "mov"));
    copy(app / "Movies" / replayFileName(mapFile, "fod"));
    std::ofstream e(dir / "expected.txt");
    e << "# The record game as it was played; made by make_replay_fixtures.\n";
    e << "screen " << g.layout.screenW << ' ' << g.layout.screenH << '\n';
    e << "speed " << f.speed << '\n';
    e << "score " << player.played.score << '\n';
    e << "end " << player.played.endStep << '\n';
    e << "heads " << player.played.heads.size() << '\n';
    for (const HeadCell& c : player.played.heads) e << c.col << ' ' << c.row << '\n';
    fs::remove_all(app);
    std::printf("%s: score %d, end step %d, %zu foods\n", f.name, player.played.score, player.played.endStep,
                player.played.foods.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_replay_fixtures <folder>\n");
        return 2;
    }
    bool ok = true;
    for (const Fixture& f : kFixtures) ok &= make(f, argv[1]);
    return ok ? 0 : 1;
}
