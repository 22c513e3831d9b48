// Racing the record: the ghost of a map's record game beside the player, as a player sees it on screen.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "game/records/settings_file.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr unsigned kGhostText = 0x40C0FF;  // the ghost's line on the board, in its colour

// A pixel of the ghost's faint outline: azure, neither bright nor grey; no colour of the
// play is near it.
bool ghostish(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return b > 120 && b > r + 80 && g > 60 && g < b;
}

// The cells of the field (above the board's row) where the ghost's outline shows: a
// pixel of it just inside the cell's top edge, in the middle.
std::vector<Cell> ghostCells(const QImage& shot) {
    std::vector<Cell> found;
    for (int r = 0; r < kRows - 1; ++r)
        for (int c = 0; c < kCols; ++c) {
            const int x = cellCentreX(c);
            const int top = static_cast<int>(r * kCellPixels);
            for (int y = top; y < top + 5; ++y)
                if (ghostish(shot.pixel(x, y))) {
                    found.push_back({c, r});
                    break;
                }
        }
    return found;
}

// The ghost's line on the board: its pixels in the bottom tenth of the screen.
QRect ghostLine(const QImage& shot) {
    return boxOf(shot, kGhostText, QRect(0, shot.height() * 9 / 10, shot.width(), shot.height() / 10));
}

// Whether any pixel of the ghost's outline shows above the board, on a screen of any size.
bool anyGhostPixel(const QImage& shot) {
    for (int y = 0; y < shot.height() * 85 / 100; ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (ghostish(shot.pixel(x, y))) return true;
    return false;
}

class GhostTest : public ::testing::Test, protected GameSession {
protected:
    GhostTest() = default;
    GhostTest(int w, int h) : GameSession(w, h, XvfbSession::Screen::Fixed) {}

    // Corner, a record game of the fixtures kept on a 1024 x 768 screen, as the chosen
    // custom map; the option as the options panel stores it.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepareApp(currentTestName()));
        const fs::path fixture = fs::path(YOULONG_SOURCE_DIR) / "tests" / "replays" / "Corner";
        fs::copy_file(fixture / "Corner.8H", app / "Maps" / "Corner.8H");
        fs::copy_file(fixture / "Corner.mov", app / "Movies" / "Corner.mov");
        fs::copy_file(fixture / "Corner.fod", app / "Movies" / "Corner.fod");
        GameSettings s;
        s.speedSetting = 100;
        s.initLength = 5;
        s.gameMode = GameType::CustomMap;
        s.mapFile = "Corner.8H";
        ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", s));
        fs::create_directories(home / ".config" / "Youlong");
        std::ofstream(home / ".config" / "Youlong" / "Youlong.conf") << "[Options]\nRaceRecord=1\n";
        ASSERT_NO_FATAL_FAILURE(startGame());
    }
    std::string stored() const {
        std::ifstream in(home / ".config" / "Youlong" / "Youlong.conf");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(GhostTest, TheRecordGameRunsBesideThePlayerAndFadesWhereItDied) {
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    ASSERT_TRUE(waitFor([&] { return !ghostLine(x.screenshot()).isEmpty(); })) << "no record score on the board";
    EXPECT_LE(ghostCells(x.screenshot()).size(), 1u) << "the ghost waits under the player's head, beside its food";
    x.key("Right");  // along the start row, which Corner's one obstacle does not cross
    ASSERT_TRUE(waitFor([&] { return ghostCells(x.screenshot()).size() >= 3; })) << "the ghost never showed";
    const QImage racing = x.screenshot();
    for (const Cell& c : ghostCells(racing)) {
        const unsigned centre = cellColour(racing, c);
        EXPECT_NE(centre, kHead);
        EXPECT_NE(centre, kBody);
    }
    // Its record game ran into the corner's obstacle: then it fades and is gone, its
    // score still on the board, while the player goes on.
    ASSERT_TRUE(waitFor([&] { return ghostCells(x.screenshot()).empty(); }, 30s)) << "the ghost never faded";
    EXPECT_FALSE(ghostLine(x.screenshot()).isEmpty());
    EXPECT_FALSE(cellsOf(x.screenshot(), kHead).empty()) << "the player's round ended";
}

// Between rounds G switches the option: the board says so, and the next round has no
// ghost; the per-user store keeps the choice.
TEST_F(GhostTest, GBetweenRoundsSwitchesTheOptionForTheNextRound) {
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    x.key("Up");
    ASSERT_TRUE(waitFor([&] { return ghostCells(x.screenshot()).size() >= 3; })) << "the ghost never showed";
    const QRect racing = ghostLine(x.screenshot());
    ASSERT_TRUE(turnIntoOwnBody(
        x, "Up", [&] { return !boxOf(x.screenshot(), kRed, QRect(0, 0, 1024, 700)).isEmpty() || nameBoxShown(x); }));
    ASSERT_FALSE(nameBoxShown(x)) << "a record was set";
    x.key("g");
    ASSERT_TRUE(waitFor([&] { return ghostLine(x.screenshot()).width() > racing.width() + 40; }))
        << "the board never said the option was switched";
    EXPECT_NE(stored().find("RaceRecord=0"), std::string::npos) << stored();
    x.key("Return");
    ASSERT_TRUE(waitFor([&] { return cellColour(x.screenshot(), {11, 8}) == kHead; })) << "no new round";
    x.key("Right");
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(ghostCells(x.screenshot()).empty());
    EXPECT_TRUE(ghostLine(x.screenshot()).isEmpty());
}

// On a screen of another size the kept replay cannot repeat its record game: no ghost,
// said once on the board; the next game on the map says nothing.
class OtherScreenGhostTest : public GhostTest {
protected:
    OtherScreenGhostTest() : GhostTest(1280, 1024) {}
};

// "开始" on a screen of any size: the pointer onto the background, onto the word (its
// blue, commanding copy shows), a click; false when a look never came.
bool pressStart(const XvfbSession& x) {
    const QRect band(x.width() / 4, x.height() * 3 / 10 - x.height() / 12, x.width() / 2, x.height() / 6);
    x.moveMouse(5, 5);
    QRect word;
    if (!waitFor([&] { return !(word = boxOf(x.screenshot(), kMagenta, band)).isEmpty(); })) return false;
    x.moveMouse(word.center().x(), word.center().y());
    if (!waitFor([&] { return !boxOf(x.screenshot(), kBlue, band).isEmpty(); })) return false;
    x.click(word.center().x(), word.center().y());
    return waitFor([&] { return boxOf(x.screenshot(), kBlue, band).isEmpty(); });
}

TEST_F(OtherScreenGhostTest, NoGhostAndTheReasonSaidOnce) {
    ASSERT_TRUE(pressStart(x));
    ASSERT_TRUE(waitFor([&] { return !ghostLine(x.screenshot()).isEmpty(); })) << "nothing said";
    x.key("Right");
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(anyGhostPixel(x.screenshot()));
    x.key("Escape");
    ASSERT_TRUE(pressStart(x)) << "no title, or no second game";
    x.key("Right");
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(ghostLine(x.screenshot()).isEmpty()) << "said twice";
    EXPECT_FALSE(anyGhostPixel(x.screenshot()));
}

}  // namespace
}  // namespace youlong::e2e
