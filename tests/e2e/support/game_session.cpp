// The game run in a test as a player runs it: its screen, its runtime folder and home, the title, the first round.
#include "tests/e2e/support/game_session.h"

#include <chrono>

namespace youlong::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::map<std::string, std::string> homeEnvironment(const fs::path& home) {
    return {{"HOME", home.string()}, {"XDG_CONFIG_HOME", (home / ".config").string()}};
}

std::string currentTestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

void GameSession::prepareApp(const std::string& name) {
    ASSERT_TRUE(x.ok()) << "no Xvfb";
    app = freshAppDir(name);
    home = app / "home";
    fs::create_directories(home);
}

void GameSession::launchGame() { game.emplace(x, app / "Youlong", app, homeEnvironment(home)); }

void GameSession::startGame() {
    launchGame();
    ASSERT_TRUE(waitFor([&] { return titleShown(x); })) << "the title never showed";
}

void GameSession::startFreePlay() {
    ASSERT_TRUE(pressTitleWord(x, 0)) << "the title's words never answered the pointer";
    ASSERT_TRUE(waitFor([&] { return cellColour(x.screenshot(), {11, 8}) == kHead; }))
        << "no green head on column 11, row 8";
}

bool titleShown(const XvfbSession& x) { return !boxOf(x.screenshot(), kBlue, wordBand(0)).isEmpty(); }

bool nameBoxShown(const XvfbSession& x) {
    const unsigned c = x.pixel(512 - 140, 384 + 90);
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r > 190 && r == g && b >= r - 20 && b <= r + 20;
}

bool typeName(const XvfbSession& x, const std::string& text) {
    const auto textPixels = [&] {
        const QImage shot = x.screenshot();
        int n = 0;
        for (int y = 384 - 20; y < 384 + 60; ++y)
            for (int px = 512 - 120; px < 512 + 120; ++px) {
                const QRgb c = shot.pixel(px, y);
                n += qBlue(c) > qRed(c) + 40 && qBlue(c) > 150;
            }
        return n;
    };
    const int before = textPixels();
    x.type(text);
    return waitFor([&] { return textPixels() > before + 60; });
}

std::optional<std::string> steerToFood(const XvfbSession& x, Cell food) {
    // The way there goes as one queued key sequence, so no screen read times a turn (on a
    // busy machine a turn timed by a late read comes a cell late and the snake misses the
    // row): each key makes one immediate step, and the next key is already waiting when
    // its wait is over. Down a row at a time, stepping between columns 11 and 12 to give
    // each Down a turn of its own, then Right along the food's row (the field wraps).
    const int rows = ((food.row - 8) % kRows + kRows) % kRows;
    std::vector<std::string> keys;
    int col = 11;
    for (int k = 1; k <= rows; ++k) {
        keys.push_back("Down");
        if (k < rows) {
            keys.push_back(col == 11 ? "Right" : "Left");
            col = col == 11 ? 12 : 11;
        }
    }
    keys.push_back("Right");
    x.keys(keys);
    // Reached: the head on the food's cell, or the food eaten from under it since.
    if (!waitFor([&] { return cellColour(x.screenshot(), food) != kFood; }, 20s, 5ms)) return std::nullopt;
    return std::string("Right");
}

} // namespace youlong::e2e
