// The recorded games of tests/replays: what each record game showed, and a program folder to play it from.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/replay_check.h"
#include "game/records/settings_file.h"

namespace youlong {

// expected.txt: what the live record game showed.
struct RecordedGame {
    std::string name;
    std::filesystem::path dir;
    int screenW = 0, screenH = 0, speed = 0, score = 0, end = 0;  // screen in twips
    std::vector<ReplayCheck::Cell> heads;
};

inline RecordedGame readRecordedGame(const std::filesystem::path& dir) {
    RecordedGame e;
    e.name = dir.filename().string();
    e.dir = dir;
    const std::filesystem::path file = dir / "expected.txt";
    std::ifstream in(file);
    std::string line, key;
    size_t count = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        words >> key;
        if (key == "screen") words >> e.screenW >> e.screenH;
        else if (key == "speed") words >> e.speed;
        else if (key == "score") words >> e.score;
        else if (key == "end") words >> e.end;
        else if (key == "heads") words >> count;
        else break;
    }
    ReplayCheck::Cell c;
    std::istringstream rest(line);
    if (rest >> c.col >> c.row) e.heads.push_back(c);
    while (in >> c.col >> c.row) e.heads.push_back(c);
    EXPECT_EQ(e.heads.size(), count) << file;
    return e;
}

// Every recorded game of tests/replays.
inline std::vector<RecordedGame> recordedGames() {
    std::vector<RecordedGame> games;
    const std::filesystem::path fixtures = std::filesystem::path(YOULONG_SOURCE_DIR) / "tests" / "replays";
    for (const auto& entry : std::filesystem::directory_iterator(fixtures))
        if (std::filesystem::exists(entry.path() / "expected.txt")) games.push_back(readRecordedGame(entry.path()));
    EXPECT_FALSE(games.empty()) << "no recorded games in " << fixtures;
    return games;
}

// A program folder of the game's own (Maps/, Movies/, Youlong.ini at the recorded speed)
// made afresh at app.
inline void makeProgramFolder(const RecordedGame& game, const std::filesystem::path& app) {
    namespace fs = std::filesystem;
    fs::remove_all(app);
    fs::create_directories(app / "Maps");
    fs::create_directories(app / "Movies");
    fs::copy_file(game.dir / (game.name + ".8H"), app / "Maps" / (game.name + ".8H"));
    fs::copy_file(game.dir / (game.name + ".mov"), app / "Movies" / (game.name + ".mov"));
    fs::copy_file(game.dir / (game.name + ".fod"), app / "Movies" / (game.name + ".fod"));
    GameSettings s;
    s.speedSetting = game.speed;
    s.initLength = 5;
    s.gameMode = GameType::CustomMap;
    s.mapFile = game.name + ".8H";
    ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", s));
}

}  // namespace youlong
