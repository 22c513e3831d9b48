// CI tool: leaves in a runtime folder what a player's games would (leave_player_files <folder>),
// so that the test run after it shows the tests read none of it: a record on every
// sample map under another holder, a map of the player's own, a hero list and odd settings.
#include <cstdio>
#include <filesystem>

#include "data/maps/shipped_maps.h"
#include "game/records/settings_file.h"
#include "mapfile/map_file.h"

int main(int argc, char** argv) {
    using namespace youlong;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <runtime folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path app = argv[1], maps = app / "Maps";
    bool ok = true;
    for (const ShippedMap& sample : sampleMaps()) {
        const std::filesystem::path file = maps / sample.fileName;
        ok = writeSoloRecord(file, readMap(file).blockCount, 99, "玩家", 0) && ok;
    }
    MapData own;
    own.startPoint = {3000, 3000};
    own.highScore = 1;
    own.blockPoints = {{0, 0}, {300, 0}};
    own.blockCount = 2;
    own.holderName = "玩家";
    ok = writeMap(maps / "AAA玩家的图.8H", own) && ok;

    GameSettings s;
    s.speedSetting = 10;
    s.initLength = 50;
    s.segmentShape = SegmentShape::Round;
    s.gameMode = GameType::CustomMap;
    s.mapIndex = 0;
    s.mapFile = "AAA玩家的图.8H";
    s.twoPlayer = true;
    ok = writeGameSettings(app / "Youlong.ini", s) && ok;
    HeroList heroes;
    heroes.names = {"玩家", "玩家", "玩家", "玩家", "玩家"};
    heroes.levels = {11, 9, 8, 7, 6};
    ok = writeHeroList(app / "Youlong.ini", 1, heroes) && ok;
    if (!ok) std::fprintf(stderr, "could not write every player file into %s\n", app.c_str());
    return ok ? 0 : 1;
}
