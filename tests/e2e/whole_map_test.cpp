// The whole map on a 16:9 screen, played as a player plays it: the field on the
// screen's middle 4:3, the rest dark, a map's bottom wall on screen and in the way.
#include <gtest/gtest.h>

#include <fstream>

#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

// 1920 x 1080 with the whole map: a 1440 x 1080 field from x 240, cells of 60 pixels.
constexpr int kLeft = 240, kCell = 60;
constexpr unsigned kDark = 0x181C24;  // beside the field

QPoint centreOf(Cell c) { return {kLeft + c.col * kCell + kCell / 2, c.row * kCell + kCell / 2}; }

class WholeMapScreen : public ::testing::Test, protected GameSession {
protected:
    WholeMapScreen() : GameSession(1920, 1080, XvfbSession::Screen::Fixed) {}
};

TEST_F(WholeMapScreen, TheBottomWallShowsAndStopsTheSnake) {
    ASSERT_NO_FATAL_FAILURE(prepareApp("whole_map"));
    std::filesystem::create_directories(home / ".config" / "Youlong");
    std::ofstream(home / ".config" / "Youlong" / "Youlong.conf") << "[Options]\nWholeMap=1\n";
    MapData wall;
    wall.startPoint = {11 * 300, 8 * 300};
    wall.highScore = 999;  // no record: the life ends in "Game Over"
    for (int col = 0; col < 24; ++col) wall.blockPoints.push_back({col * 300, 17 * 300});
    wall.blockCount = 24;
    ASSERT_TRUE(writeMap(app / "Maps" / "Wall.8H", wall));
    GameSettings settings;
    settings.speedSetting = 100;
    settings.initLength = 5;
    settings.gameMode = GameType::CustomMap;
    settings.mapFile = "Wall.8H";
    ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", settings));
    launchGame();

    // The title's "开始", centred on the area at 30 per cent of its height.
    ASSERT_TRUE(waitFor([&] { return x.pixel(100, 540) == kDark; })) << "no dark band beside the field";
    // The title's "开始", centred on the area at 30 per cent of its height: onto the
    // background, onto the word (its commanding copy shows), a click, until a game shows.
    const QPoint start(960, 346);
    ASSERT_TRUE(waitFor([&] {
        x.moveMouse(start.x() - 300, start.y());
        x.moveMouse(start.x(), start.y());
        x.click(start.x(), start.y());
        return waitFor(
            [&] {
                return x.pixel(centreOf({11, 8}).x(), centreOf({11, 8}).y()) == kHead;
            },
            std::chrono::seconds(2));
    })) << "no game on the area";
    for (int col : {0, 11, 23}) {
        const QPoint wallCell = centreOf({col, 17});
        EXPECT_EQ(x.pixel(wallCell.x(), wallCell.y()), kObstacle) << "wall cell " << col << " not on screen";
    }
    x.key("Down");
    // The head runs into the wall on row 17: "Game Over" comes, and the head stays above it.
    ASSERT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kRed, QRect(kLeft, 0, 1440, 1080)).isEmpty(); }))
        << "the snake was not stopped";
    EXPECT_NE(x.pixel(centreOf({11, 0}).x(), centreOf({11, 0}).y()), kHead) << "the snake wrapped past the wall";
}

}  // namespace
}  // namespace youlong::e2e
