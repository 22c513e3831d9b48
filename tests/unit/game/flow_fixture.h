// A game started the way the program starts it, in a fresh program folder, with helpers to play it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "mapfile/record_file.h"
#include "tests/support/fake_platform.h"
#include "tests/support/scratch_dir.h"

namespace youlong {

// The fake machine, started from a folder of the test's own.
class FolderPlatform : public FakePlatform {
public:
    std::filesystem::path folder;
    std::filesystem::path programDir() override { return folder; }
    int takeOvers = 0;
    void takeOverScreen() override { ++takeOvers; }
};

inline std::vector<unsigned char> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of one 128-byte record (numbered from 1), or fewer where the file ends.
inline std::vector<unsigned char> recordBytes(const std::filesystem::path& path, int number, size_t count) {
    auto all = fileBytes(path);
    const size_t from = static_cast<size_t>(number - 1) * 128;
    if (from >= all.size()) return {};
    return {all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(std::min(all.size(), from + count))};
}

// A life of snake 1 in a game just started: `meals` meals straight ahead to the right
// (the first step by the key), then an obstacle ahead.
inline void mealsThenCrash(Game& g, int meals) {
    for (int meal = 0; meal < meals; ++meal) {
        g.imgFood.left = g.snakes[0].body[0].left + static_cast<float>(g.grid.cellSize);
        g.imgFood.top = g.snakes[0].body[0].top;
        if (meal == 0) g.Form_KeyDown(kKeyRight);
        else g.clock.advanceTo(g.snakes[0].stepTimer.due());
    }
    g.playfield.Block[0].left = g.snakes[0].body[0].left + static_cast<float>(g.grid.cellSize);
    g.playfield.Block[0].top = g.snakes[0].body[0].top;
    g.clock.advanceTo(g.snakes[0].stepTimer.due());
}

// A game of its own, with the fake machine it runs on, started from folder.
struct FolderGame {
    explicit FolderGame(const std::filesystem::path& folder) { p.folder = folder; }
    FolderPlatform p;
    Game g{p};
};

class FlowTest : public ::testing::Test {
protected:
    FolderPlatform platform;
    Game game{platform};
    std::filesystem::path app;

    void SetUp() override {
        app = freshScratchDir("flow");
        std::filesystem::create_directories(app / "Maps" / "Ggzj");
        platform.folder = app;
    }

    // For a table of cases: the program folder emptied again and a game of the case's own on it.
    std::unique_ptr<FolderGame> freshCase() {
        SetUp();
        return std::make_unique<FolderGame>(app);
    }

    // Makes a file a full disk: it reads as empty and every write to it fails.
    static void makeFull(const std::filesystem::path& path) {
        std::filesystem::remove(path);
        std::filesystem::create_symlink("/dev/full", path);
    }

    std::filesystem::path ini() const { return app / "Youlong.ini"; }

    // Youlong.ini's records 1 to 6 and 8, as the panel's OK stores them, from the numbers
    // the file holds, so that a test can store what no choice does (a damaged file).
    void settings(int speed, int length, int shape = 0, int mode = 0, const std::string& map = "", int two = 0) {
        RecordFile f(ini());
        bool ok = f.write(1, RecordData().putLong(speed));
        ok &= f.write(2, RecordData().putLong(length));
        ok &= f.write(3, RecordData().putInteger(static_cast<int16_t>(shape)));
        ok &= f.write(4, RecordData().putInteger(static_cast<int16_t>(mode)));
        ok &= f.write(5, RecordData().putInteger(0));
        ok &= f.write(6, RecordData().putString(map));
        ok &= f.write(8, RecordData().putInteger(static_cast<int16_t>(two)));
        ASSERT_TRUE(ok);
    }

    // A map with the start in the cell (11, 8), its obstacles in the given cells.
    void writeMapFile(const std::filesystem::path& path, int timeLimit, int highScore,
                      const std::vector<MapPoint>& cells = {}, const std::string& holder = "qox") {
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        m.timeLimit = timeLimit;
        m.highScore = highScore;
        for (const auto& c : cells) m.blockPoints.push_back({c.x * 300, c.y * 300});
        m.blockCount = static_cast<int32_t>(m.blockPoints.size());
        m.holderName = holder;
        ASSERT_TRUE(writeMap(path, m));
    }

    // The ten levels: level 1 lasts 60 s with a target nobody reaches, the others aim at 6.
    void writeLevels(int target = 6) {
        for (int l = 1; l <= 10; ++l) {
            char name[16];
            std::snprintf(name, sizeof name, "%02d.8H", l);
            writeMapFile(app / "Maps" / "Ggzj" / name, l == 1 ? 60 : 0, l == 1 ? 999 : target);
        }
    }

    void start() { game.lbl_Click(kLblStartLit); }

    float cell() const { return static_cast<float>(game.grid.cellSize); }

    // One step of snake 1 to the right, by key or by the step timer.
    void stepRight() {
        if (game.snakes[0].dir != kKeyRight) {
            game.Form_KeyDown(kKeyRight);
        } else {
            game.clock.advanceTo(game.snakes[0].stepTimer.due());
        }
    }

    // The Left of the cell right of snake 1's head, where the head goes next.
    float aheadLeft() const {
        const float next = game.snakes[0].body[0].left + cell();
        return next >= static_cast<float>(game.grid.cols) * cell() ? 0.0f : next;
    }

    // Puts the food in front of snake 1 and steps onto it.
    void eat() {
        game.imgFood.left = aheadLeft();
        game.imgFood.top = game.snakes[0].body[0].top;
        stepRight();
    }

    void eat(int meals) {
        for (int i = 0; i < meals; ++i) eat();
    }

    // Runs snake 1 into an obstacle in front of it, then takes the obstacle away again.
    void crash() {
        Shape saved = game.playfield.Block[0];
        game.playfield.Block[0].left = aheadLeft();
        game.playfield.Block[0].top = game.snakes[0].body[0].top;
        stepRight();
        game.playfield.Block[0] = saved;
    }

    // Moves every element of snake 2 to one cell, out of snake 1's way.
    void parkSnake2(int col, int row) {
        for (int i = 0; i <= game.snakes[1].body.ubound(); ++i) {
            game.snakes[1].body[i].left = static_cast<float>(col * game.grid.cellSize);
            game.snakes[1].body[i].top = static_cast<float>(row * game.grid.cellSize);
        }
    }

    // A free-play game of two ended above the pair record: the pair's name box is open.
    void endPairGameOnARecord() {
        settings(80, 5, 0, 0, "", 1);
        game.Form_Load();
        start();
        parkSnake2(2, 2);
        eat(3);
        crash();
    }

    void type(TextBox& box, const std::string& text) { box.setText(text); }

    std::vector<std::string> sounds() const { return platform.soundNames(); }
};

}  // namespace youlong
