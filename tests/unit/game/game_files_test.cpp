// The game's files and its messages of a failed write.
#include <gtest/gtest.h>

#include "game/records/game_files.h"
#include "tests/support/fake_platform.h"

using namespace youlong;

TEST(GameFiles, TheSelectedMapIsAFileOfTheMapsFolderOrNone) {
    struct Row {
        const char* mapFile;
        const char* path;  // empty: no map file
    };
    const Row rows[] = {
        {"默认.8H", "/app/Maps/默认.8H"}, {"", ""}, {"../Youlong.ini", ""}, {"Ggzj/01.8H", ""}, {"..", ""},
    };
    FakePlatform p;
    GameFiles files(p);
    files.appDir = "/app";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mapFile);
        EXPECT_EQ(files.mapPath(r.mapFile), std::filesystem::path(r.path));
    }
    EXPECT_EQ(files.iniPath(), std::filesystem::path("/app/Youlong.ini"));
}

// A map that changed under the game fails every later write to it: the player hears of
// it once a game, while a refused write is told each time.
TEST(GameFiles, AMapThatChangedIsToldOnceAGame) {
    FakePlatform p;
    GameFiles files(p);
    files.appDir = "/nonexistent/youlong";  // the map is gone: it changed since the game read it

    files.reportFailedMapWrite("这张地图的纪录", "gone.8H", 3);
    files.reportFailedMapWrite("这张地图的双雄纪录", "gone.8H", 3);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_NE(p.messages[0].text.find("地图文件在游戏开始后被改动"), std::string::npos) << p.messages[0].text;

    files.reportFailedWrite("英雄榜");
    files.reportFailedWrite("英雄榜");
    EXPECT_EQ(p.messages.size(), 3u);

    files.newGame();
    files.reportFailedMapWrite("这张地图的纪录", "gone.8H", 3);
    EXPECT_EQ(p.messages.size(), 4u);
}
