// The level challenge played as a player would: level 1 steered to the food until its minute is up, then Enter to
// level 2.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <deque>
#include <optional>

#include "game/records/settings_file.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

using namespace std::chrono_literals;

// What the field shows: one colour a cell, read at the cell's centre.
struct FieldShot {
    std::array<unsigned, kCols * kRows> colour{};

    explicit FieldShot(const QImage& shot) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) colour[static_cast<size_t>(r * kCols + c)] = cellColour(shot, {c, r});
    }
    unsigned at(Cell c) const { return colour[static_cast<size_t>(c.row * kCols + c.col)]; }
    std::optional<Cell> only(unsigned wanted) const {
        std::optional<Cell> found;
        for (int i = 0; i < kCols * kRows; ++i) {
            if (colour[static_cast<size_t>(i)] != wanted) continue;
            if (found) return std::nullopt;
            found = Cell{i % kCols, i / kCols};
        }
        return found;
    }
};

Cell moved(Cell c, const std::string& key) {
    if (key == "Left") return {(c.col + kCols - 1) % kCols, c.row};
    if (key == "Right") return {(c.col + 1) % kCols, c.row};
    if (key == "Up") return {c.col, (c.row + kRows - 1) % kRows};
    return {c.col, (c.row + 1) % kRows};
}

std::string reverseOf(const std::string& key) {
    if (key == "Left") return "Right";
    if (key == "Right") return "Left";
    if (key == "Up") return "Down";
    if (key == "Down") return "Up";
    return "";
}

// The first key of a shortest way from the head to the food round obstacles and the body.
std::string wayToFood(const FieldShot& f, Cell head, Cell food, const std::string& heading) {
    const std::array<std::string, 4> keys{"Left", "Right", "Up", "Down"};
    auto blocked = [&](Cell c) { return f.at(c) == kObstacle || f.at(c) == kBody || f.at(c) == kHead; };
    std::array<std::string, kCols * kRows> first;
    std::deque<Cell> queue;
    for (const auto& k : keys) {
        const Cell n = moved(head, k);
        if (k == reverseOf(heading) || blocked(n)) continue;
        first[static_cast<size_t>(n.row * kCols + n.col)] = k;
        queue.push_back(n);
    }
    // No way to the food (or no food seen): straight on while that is safe, else any safe turn.
    std::string fallback = heading.empty() ? "Right" : heading;
    if (blocked(moved(head, fallback)) && !queue.empty())
        fallback = first[static_cast<size_t>(queue.front().row * kCols + queue.front().col)];
    while (!queue.empty()) {
        const Cell at = queue.front();
        queue.pop_front();
        const std::string& via = first[static_cast<size_t>(at.row * kCols + at.col)];
        if (at == food) return via;
        for (const auto& k : keys) {
            const Cell n = moved(at, k);
            if (blocked(n) || !first[static_cast<size_t>(n.row * kCols + n.col)].empty()) continue;
            first[static_cast<size_t>(n.row * kCols + n.col)] = via;
            queue.push_back(n);
        }
    }
    return fallback;
}

// Level 1's pillars and level 2's bars, as the shipped maps draw them.
bool showsLevelOne(const FieldShot& f) { return f.at({4, 3}) == kObstacle && f.at({19, 10}) == kObstacle; }
bool showsLevelTwo(const FieldShot& f) {
    return f.at({6, 2}) == kObstacle && f.at({17, 11}) == kObstacle && f.at({4, 3}) != kObstacle;
}

// The next-level panel, centred: its grey and its magenta title ("恭喜获得03条命!").
bool showsPanel(const QImage& shot) {
    const QRect panel(512 - 158, 384 - 126, 317, 253);
    return pixelsOf(shot, 0xE0E0E0, panel) > 2000 && !boxOf(shot, kMagenta, panel.adjusted(0, 0, 0, -180)).isEmpty();
}

class ChallengeTest : public ::testing::Test, protected GameSession {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepareApp("challenge"));
        // The challenge at the slowest speed, and a hero list no lost run gets onto, so
        // a run lost on the way is plain "Game Over" and Enter tries level 1 again.
        GameSettings s;
        s.speedSetting = 10;
        s.initLength = 5;
        s.gameMode = GameType::Challenge;
        ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", s));
        ASSERT_TRUE(writeHeroList(app / "Youlong.ini", 1, HeroList{{"a", "b", "c", "d", "e"}, {9, 9, 9, 9, 9}}));
    }

    FieldShot field() const { return FieldShot(x.screenshot()); }

    void startFromTheTitle() {
        ASSERT_NO_FATAL_FAILURE(startGame());
        ASSERT_TRUE(pressTitleWord(x, 0)) << "\"开始\" never answered the pointer";
    }

    // Steers to the food until the life ends, which on level 1 shows the next-level
    // panel (five points or more) or "Game Over"; false when neither came within the
    // level's minute and as long again.
    bool playUntilTheLifeEnds() {
        const auto end = std::chrono::steady_clock::now() + 120s;
        std::string heading;
        while (std::chrono::steady_clock::now() < end) {
            const QImage shot = x.screenshot();
            if (showsPanel(shot) || showsGameOver(shot)) return true;
            const FieldShot f(shot);
            const std::optional<Cell> head = f.only(kHead);
            if (!head) continue;
            // Food under the score board shows no pink at its centre: keep clear of obstacles till it is eaten.
            const std::string key = wayToFood(f, *head, f.only(kFood).value_or(Cell{-1, -1}), heading);
            if (key != heading) {
                x.key(key);
                heading = key;
                // The turn is seen once the head has left its cell (or the life has ended).
                waitFor(
                    [&] {
                        const QImage now = x.screenshot();
                        return !(FieldShot(now).only(kHead) == head) || showsPanel(now) || showsGameOver(now);
                    },
                    2s, 10ms);
            }
        }
        return false;
    }
};

TEST_F(ChallengeTest, LevelOnePlayedToTheEndOfItsMinuteThenEnterGoesToLevelTwo) {
    ASSERT_NO_FATAL_FAILURE(startFromTheTitle());
    ASSERT_TRUE(waitFor([&] {
        return showsLevelOne(field()) && field().at({11, 8}) == kHead;
    })) << "level 1's pillars and the head on its start cell";

    // Five points win a life: three meals on top of the two a snake of five starts with.
    // A run lost before that shows "Game Over", and Enter starts level 1 again.
    bool lost = true;
    for (int attempt = 0; attempt < 3 && lost; ++attempt) {
        if (attempt > 0) {
            x.key("Return");
            ASSERT_TRUE(waitFor([&] { return showsLevelOne(field()) && field().at({11, 8}) == kHead; }));
        }
        ASSERT_TRUE(playUntilTheLifeEnds()) << "neither the next-level panel nor \"Game Over\"";
        lost = !showsPanel(x.screenshot());
    }
    ASSERT_FALSE(lost) << "no run of level 1 won a life";

    // The next-level panel holds the keys: Enter is its command and level 2 begins.
    x.key("Return");
    EXPECT_TRUE(waitFor([&] { return showsLevelTwo(field()); }, 20s)) << "level 2's bars never showed";
    EXPECT_FALSE(showsPanel(x.screenshot()));
    EXPECT_TRUE(waitFor([&] { return field().at({11, 7}) == kHead; })) << "the head on level 2's start cell";

    x.key("Escape");
    EXPECT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kMagenta, wordBand(0)).isEmpty(); }))
        << "Esc leaves level 2 for the title";
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

}  // namespace
}  // namespace youlong::e2e
