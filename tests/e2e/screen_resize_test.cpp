// A screen that changes its size while the game runs (xrandr on an Xephyr screen: Xvfb
// keeps the size it started with). At the title everything is laid out for the new
// size; during a game the field keeps its grid and is drawn scaled to fit, centred with
// the rest dark; the game after it plays on the new size. The window always covers the
// whole screen.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

using namespace std::chrono_literals;

constexpr unsigned kDark = 0x181C24;  // where the field does not reach (Xephyr shows no desktop picture)

// Where the centre of a cell of a 24-column field shows on the screen, for a field of
// fieldW x fieldH pixels drawn scaled into a screen of screenW x screenH.
QPoint cellOnScreen(int col, int row, double fieldW, double fieldH, int screenW, int screenH) {
    const double cell = fieldW / 24.0;
    const double scale = std::min(screenW / fieldW, screenH / fieldH);
    return QPoint(static_cast<int>((screenW - scale * fieldW) / 2 + scale * (col + 0.5) * cell),
                  static_cast<int>((screenH - scale * fieldH) / 2 + scale * (row + 0.5) * cell));
}

unsigned colourAt(const QImage& shot, QPoint p) { return shot.pixel(p) & 0xFFFFFFu; }

class ScreenResizeTest : public ::testing::Test, protected GameSession {
protected:
    ScreenResizeTest() : GameSession(1024, 768, XvfbSession::Screen::Resizable) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepareApp("screen_resize_" + currentTestName()));
        startGame();
    }

    // The band where the title's first word stands on a screen of this height.
    QRect firstWordBand() const { return QRect(0, x.height() * 3 / 10 - 25, x.width(), 90); }

    // "开始" pressed as a player does, wherever the title lays it out.
    bool pressStart() {
        x.moveMouse(5, 5);
        if (!waitFor([&] { return boxOf(x.screenshot(), kBlue, firstWordBand()).isEmpty(); })) return false;
        const QRect word = boxOf(x.screenshot(), kMagenta, firstWordBand());
        if (word.isEmpty()) return false;
        x.moveMouse(word.center().x(), word.center().y());
        if (!waitFor([&] { return !boxOf(x.screenshot(), kBlue, firstWordBand()).isEmpty(); })) return false;
        x.click(word.center().x(), word.center().y());
        return true;
    }

    // The word in the middle of the screen's width, as the title centres it.
    bool titleCentred() {
        const QRect word =
            boxOf(x.screenshot(), kMagenta, firstWordBand()) | boxOf(x.screenshot(), kBlue, firstWordBand());
        return !word.isEmpty() && std::abs(word.center().x() - x.width() / 2) <= 4;
    }

    // The first word's width as the title shows it now.
    int wordWidth() {
        const QImage shot = x.screenshot();
        return (boxOf(shot, kMagenta, firstWordBand()) | boxOf(shot, kBlue, firstWordBand())).width();
    }

    void resize(int w, int h) { ASSERT_TRUE(x.changeSize(w, h)) << "xrandr could not set " << w << "x" << h; }
};

TEST_F(ScreenResizeTest, AtTheTitleTheTitleAndTheNextGameTakeTheNewSize) {
    const int before = wordWidth();
    ASSERT_NO_FATAL_FAILURE(resize(800, 600));
    EXPECT_TRUE(waitFor([&] { return titleCentred(); })) << "the title was not laid out for 800 x 600";
    // Below 1024 x 768 the captions are drawn smaller, in proportion to the screen.
    EXPECT_TRUE(waitFor([&] { return std::abs(wordWidth() - before * 800 / 1024) <= 4; }))
        << "the word is " << wordWidth() << " pixels wide, was " << before;
    ASSERT_TRUE(pressStart()) << "the title's words did not answer the pointer";
    // The new grid: 24 columns of 33.3 pixels, the head on column 11, row 8.
    const QPoint head = cellOnScreen(11, 8, 800, 600, 800, 600);
    EXPECT_TRUE(waitFor([&] { return colourAt(x.screenshot(), head) == kHead; }))
        << "no head at " << head.x() << "," << head.y();
}

TEST_F(ScreenResizeTest, DuringAGameTheFieldIsScaledToFitAndTheNextGameTakesTheNewSize) {
    ASSERT_TRUE(pressStart());
    ASSERT_TRUE(waitFor([&] { return cellColour(x.screenshot(), {11, 8}) == kHead; }));

    // Smaller: the whole field is seen, the score board at the bottom right too.
    ASSERT_NO_FATAL_FAILURE(resize(800, 600));
    EXPECT_TRUE(waitFor([&] { return colourAt(x.screenshot(), cellOnScreen(11, 8, 1024, 768, 800, 600)) == kHead; }))
        << "the head is not on its cell of the scaled field";
    EXPECT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kBlue, QRect(560, 540, 240, 60)).isEmpty(); }))
        << "the score at the bottom right is not on the screen";

    // Another shape: the field centred, the bands above and below dark; it keeps its grid.
    ASSERT_NO_FATAL_FAILURE(resize(1280, 1024));
    EXPECT_TRUE(waitFor([&] { return colourAt(x.screenshot(), cellOnScreen(11, 8, 1024, 768, 1280, 1024)) == kHead; }));
    EXPECT_TRUE(waitFor([&] {
        const QImage shot = x.screenshot();
        return colourAt(shot, {640, 10}) == kDark && colourAt(shot, {640, 1013}) == kDark;
    })) << "the rest of the screen is not dark";
    x.key("Right");
    EXPECT_TRUE(waitFor([&] { return colourAt(x.screenshot(), cellOnScreen(13, 8, 1024, 768, 1280, 1024)) == kHead; }))
        << "the snake does not step along the field's own grid";

    // Back at the title and into the next game: laid out for 1280 x 1024, not scaled.
    x.key("Escape");
    EXPECT_TRUE(waitFor([&] { return titleCentred(); })) << "the title was not laid out for 1280 x 1024";
    ASSERT_TRUE(pressStart());
    const QPoint head = cellOnScreen(11, 8, 1280, 1024, 1280, 1024);
    EXPECT_TRUE(waitFor([&] { return colourAt(x.screenshot(), head) == kHead; }))
        << "no head at " << head.x() << "," << head.y();
    x.key("Escape");
    ASSERT_TRUE(waitFor([&] { return titleCentred(); }));
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

}  // namespace
}  // namespace youlong::e2e
