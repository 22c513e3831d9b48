// The game run in a test as a player runs it: its screen, its runtime folder and home, the title, the first round.
#include "tests/e2e/support/game_session.h"

#include <chrono>

namespace youlong::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Brings the game from a fresh folder to a running round, judging each stage by screen pixels.
// prepareApp must come first, since it sets the app and home folders that launchGame uses;
// startGame launches the game and waits for the title, which startFreePlay then needs on the
// screen. Their ASSERT macros leave only the helper they stand in, so a caller goes on after a
// failure unless it checks for one. The remaining functions need just a session to look at.
std::map<std::string, std::string> homeEnvironment(const fs::path& home) {
    return {{"HOME", home.string()}, {"XDG_CONFIG_HOME", (home / ".config").string()}};
}

std::string currentTestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

void GameSession::prepareApp(const std::string& name) {
    ASSERT_TRUE(x.ok()) << "no " << x.failedServer();
    app = freshAppDir(name);
    home = app / "home";
    fs::create_directories(home);
}

// emplace destroys a Program already held, and so stops its process, before the new one starts.
void GameSession::launchGame() { game.emplace(x, app / "Youlong", app, homeEnvironment(home)); }

void GameSession::startGame() {
    launchGame();
    ASSERT_TRUE(waitFor([&] { return titleShown(x); })) << "the title never showed";
}

void GameSession::startFreePlay() {
    ASSERT_TRUE(pressTitleWord(x, 0)) << "the title's words never answered the pointer";
    ASSERT_TRUE(waitFor([&] {
        return cellColour(x.screenshot(), {11, 8}) == kHead;
    })) << "no green head on column 11, row 8";
}

// The first word in either of its looks: lit (blue) under the pointer, else magenta.
bool titleShown(const XvfbSession& x) {
    const QImage shot = x.screenshot();
    return !boxOf(shot, kBlue, wordBand(0)).isEmpty() || !boxOf(shot, kMagenta, wordBand(0)).isEmpty();
}

bool nameBoxShown(const XvfbSession& x) {
    const unsigned c = x.pixel(512 - 140, 384 + 90);
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    // Red and green must match exactly and blue may differ by 20: 0xF0F0F0 passes, the body's
    // 0xC0FFC0 does not.
    return r > 190 && r == g && b >= r - 20 && b <= r + 20;
}

bool typeName(const XvfbSession& x, const std::string& text) {
    const auto textPixels = [&] {
        const QImage shot = x.screenshot();
        int n = 0;
        for (int y = 384 - 20; y < 384 + 60; ++y)
            for (int px = 512 - 120; px < 512 + 120; ++px) {
                const QRgb c = shot.pixel(px, y);
                // Blue must stand out from red, so the field's white and any grey count nothing.
                n += qBlue(c) > qRed(c) + 40 && qBlue(c) > 150;
            }
        return n;
    };
    const int before = textPixels();
    x.type(text);
    return waitFor([&] { return textPixels() > before + 60; });
}

std::optional<std::string> steerToFood(const XvfbSession& x, Cell food) {
    std::string heading;
    const bool eaten = waitFor(
        [&] {
            const QImage shot = x.screenshot();
            // Tested before the head is looked for, because the head reaching the cell hides the
            // food's colour. The food must already be drawn when this is called, or the first look
            // counts as eaten and the heading comes back empty.
            if (cellColour(shot, food) != kFood) return true;
            const auto head = onlyCellOf(shot, kHead);
            if (!head) return false;  // under the score board for a moment
            const std::string way = head->row == food.row ? "Right" : "Down";
            // A key goes out only when the direction changes: from (11, 8) to food at (15, 12)
            // that is one Down, then one Right on row 12.
            if (way != heading) {
                x.key(way);
                heading = way;
            }
            return false;
        },
        30s, 2ms);
    if (!eaten) return std::nullopt;
    return heading;
}

}  // namespace youlong::e2e
