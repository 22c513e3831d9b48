// The game window played as a player would: title, hover, free play, steering, pause,
// crash, new round, back to the title, exit, and a record that asks for a name.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "game/records/settings_file.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

using namespace std::chrono_literals;

class GameWindowTest : public ::testing::Test, protected GameSession {
protected:
    void SetUp() override { prepareApp("game_window_" + currentTestName()); }
};

TEST_F(GameWindowTest, TitleHoverSwapsWordsAndEscEndsTheProgramReleasingTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    const QImage title = x.screenshot();
    // "游 龙" in green above the words, "无双" in blue, the credit at the bottom right.
    EXPECT_FALSE(boxOf(title, kHead, QRect(0, 0, 1024, 230)).isEmpty());
    EXPECT_FALSE(boxOf(title, kBlue, QRect(512, 0, 512, 230)).isEmpty());
    EXPECT_FALSE(boxOf(title, kBlue, QRect(512, 600, 512, 168)).isEmpty());
    // At start-up the word under the pointer is lit, the others are not: the pointer
    // starts in the middle of the screen, on "设置".
    for (int word = 0; word < 3; ++word) EXPECT_EQ(boxOf(title, kBlue, wordBand(word)).isEmpty(), word != 1) << word;
    EXPECT_TRUE(waitFor([&] { return x.keyboardGrabbed(); })) << "the game should hold the keyboard";

    x.moveMouse(20, 20);
    ASSERT_TRUE(waitFor([&] {
        const QImage s = x.screenshot();
        for (int w = 0; w < 3; ++w)
            if (!boxOf(s, kBlue, wordBand(w)).isEmpty() || boxOf(s, kMagenta, wordBand(w)).isEmpty()) return false;
        return true;
    })) << "over the background every word takes its magenta look";

    const QRect settings = boxOf(x.screenshot(), kMagenta, wordBand(1));
    x.moveMouse(settings.center().x(), settings.center().y());
    ASSERT_TRUE(waitFor([&] {
        const QImage s = x.screenshot();
        return !boxOf(s, kBlue, wordBand(1)).isEmpty() && boxOf(s, kMagenta, wordBand(1)).isEmpty();
    })) << "the word under the pointer turns blue";
    const QImage hovered = x.screenshot();
    EXPECT_TRUE(boxOf(hovered, kBlue, wordBand(0)).isEmpty());
    EXPECT_TRUE(boxOf(hovered, kBlue, wordBand(2)).isEmpty());

    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
    EXPECT_FALSE(x.keyboardGrabbed());
}

TEST_F(GameWindowTest, TerminationSignalEndsAGameCleanlyAndGivesTheKeyboardBack) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    ASSERT_TRUE(x.keyboardGrabbed());
    game->terminate();
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << "SIGTERM should end the game with a clean exit";
    EXPECT_FALSE(x.keyboardGrabbed());
}

TEST_F(GameWindowTest, FreePlaySteersWrapsPausesCrashesAndGoesBackToTheTitle) {
    // A record out of reach: a meal on the way must not turn the crash into a name box.
    {
        QSettings store(QString::fromStdString((home / ".config" / "Youlong" / "Youlong.conf").string()),
                        QSettings::IniFormat);
        store.setValue("HighScore/NO.1", "900");
        store.setValue("HighScore/NO.1's Name", "Lao Wang");
    }
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    QImage shot = x.screenshot();
    // Five elements stacked on the start cell: only the head shows, no body yet.
    EXPECT_TRUE(cellsOf(shot, kBody).empty());
    const auto food = cellsOf(shot, kFood);
    ASSERT_EQ(food.size(), 1u) << "one pink food on the field";
    EXPECT_NE(food.front(), (Cell{11, 8}));
    // The score board at the bottom right: score, "挑战", score to beat, holder.
    EXPECT_FALSE(boxOf(shot, kBlue, QRect(600, 700, 424, 68)).isEmpty());
    EXPECT_FALSE(boxOf(shot, kMagenta, QRect(600, 700, 424, 68)).isEmpty());

    // Right: the head moves one cell a step and the four other elements unfold behind it
    // (five when the food lay on the way and the snake grew).
    x.key("Right");
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage s = x.screenshot();
            const auto heads = cellsOf(s, kHead);
            if (heads.size() != 1 || heads[0].row != 8 || heads[0].col < 15 || heads[0].col > 22) return false;
            for (int back = 1; back <= 4; ++back) {
                const Cell c{heads[0].col - back, 8};
                if (c != food.front() && cellColour(s, c) != kBody) return false;
            }
            const auto body = cellsOf(s, kBody);
            return body.size() <= 5 && std::all_of(body.begin(), body.end(), [&](Cell c) {
                       return c.row == 8 && c.col >= heads[0].col - 5 && c.col < heads[0].col;
                   });
        },
        10s, 5ms))
        << "no head with its body of four behind it, moving right";
    // On past the right edge it comes back in on the left.
    ASSERT_TRUE(waitFor(
        [&] {
            auto h = head();
            return h && h->row == 8 && h->col <= 3;
        },
        10s, 5ms))
        << "no wrap at the right edge";

    // Space: nothing moves until a steering key.
    x.key("space");
    std::optional<Cell> paused;
    ASSERT_TRUE(waitFor([&] {
        auto a = head();
        std::this_thread::sleep_for(200ms);
        auto b = head();
        paused = b;
        return a && a == b;
    }));
    EXPECT_FALSE(waitFor([&] { return head() != paused; }, 800ms)) << "the snake moved during the pause";

    // The head turns back into its own body.
    ASSERT_TRUE(
        turnIntoOwnBody(x, "Right", [&] { return !boxOf(x.screenshot(), kRed, QRect(0, 0, 1024, 400)).isEmpty(); }));
    int firstTop = -1;
    ASSERT_TRUE(waitFor([&] {
        const QRect banner = boxOf(x.screenshot(), kRed, QRect(0, 0, 1024, 400));
        if (!banner.isEmpty() && firstTop < 0) firstTop = banner.top();
        return !banner.isEmpty();
    })) << "no \"Game Over\"";
    ASSERT_TRUE(waitFor([&] {
        const QRect banner = boxOf(x.screenshot(), kRed, QRect(0, 0, 1024, 400));
        return banner.top() >= 250;
    })) << "the banner did not slide down to the upper third";
    EXPECT_LT(firstTop, 200);
    const QRect stopped = boxOf(x.screenshot(), kRed, QRect(0, 0, 1024, 400));
    EXPECT_LT(stopped.top(), 300) << "it stops at a third of the screen";

    // Enter: a new round on the start cell.
    x.key("Return");
    ASSERT_TRUE(waitFor([&] {
        const QImage s = x.screenshot();
        return cellColour(s, {11, 8}) == kHead && cellsOf(s, kBody).empty() &&
               boxOf(s, kRed, QRect(0, 0, 1024, 400)).isEmpty();
    })) << "Enter did not start a new round";

    // Esc: the title again; Esc there ends the program.
    x.key("Escape");
    ASSERT_TRUE(waitFor([&] {
        const QImage s = x.screenshot();
        // The green title word may cover a cell centre of the top rows; the snake is gone.
        const auto green = cellsOf(s, kHead);
        const bool snake = std::any_of(green.begin(), green.end(), [](Cell c) { return c.row >= 4; });
        return !snake && !boxOf(s, kMagenta, wordBand(2)).isEmpty();
    })) << "Esc did not go back to the title";
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
    EXPECT_FALSE(x.keyboardGrabbed());
}

TEST_F(GameWindowTest, BeatingTheFreePlayRecordAsksForANameAndStoresIt) {
    // The slowest speed gives a steering player 150 ms a cell.
    GameSettings settings;
    settings.speedSetting = 10;
    settings.initLength = 5;
    ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", settings));
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(startFreePlay());
    const auto foods = cellsOf(x.screenshot(), kFood);
    ASSERT_EQ(foods.size(), 1u);
    const Cell food = foods.front();

    // Down column 11 to the food's row, then right along it (the field wraps).
    const auto heading = steerToFood(x, food);
    ASSERT_TRUE(heading) << "the snake never reached the food";

    // Score 3 beats the empty record: turn back into the body to end the life.
    ASSERT_TRUE(turnIntoOwnBody(x, *heading, [&] { return nameBoxShown(x); })) << "no name box";
    // Plain letters: xdotool types other characters by remapping a key for a moment,
    // which a busy program may read after the remapping is undone. Eight letters, of
    // which the field keeps seven.
    ASSERT_TRUE(typeName(x, "XiaoMing")) << "the name never showed in its box";
    const QString name = QStringLiteral("XiaoMin");
    x.key("Return");

    const QString store = QString::fromStdString((home / ".config" / "Youlong" / "Youlong.conf").string());
    ASSERT_TRUE(waitFor([&] {
        QSettings s(store, QSettings::IniFormat);
        return s.value("HighScore/NO.1's Name").toString() == name;
    })) << "the name never reached the per-user store";
    QSettings s(store, QSettings::IniFormat);
    // Score 3 at least: the turns into the body may find the next food on the way.
    EXPECT_GE(s.value("HighScore/NO.1").toInt(), 3);
    // The box goes and a new round starts on the start cell.
    EXPECT_TRUE(waitFor([&] { return head() == Cell{11, 8}; }));
}

}  // namespace
}  // namespace youlong::e2e
