// The computer snake's choice of move, on small fields drawn as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/parts/computer_move.h"

using namespace youlong;

namespace {

// A field as text, one string a row: '.' free, '#' an obstacle, '1'..'9' a body element
// that leaves its cell on that step, 'H' the head, 'F' the food, 'R' the other head.
Situation drawn(const std::vector<std::string>& rows, int heading, int length) {
    Situation s;
    s.field.reset(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    s.heading = heading;
    s.length = length;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const GridCell cell{c, r};
            if (ch == '#') s.field.take(cell, FieldView::kNever);
            if (ch >= '1' && ch <= '9') s.field.take(cell, static_cast<uint16_t>(ch - '0'));
            if (ch == 'H') {
                s.head = cell;
                s.field.take(cell, FieldView::kNever);
            }
            if (ch == 'F') {
                s.hasFood = true;
                s.food = cell;
            }
            if (ch == 'R') {
                s.hasRival = true;
                s.rivalHead = cell;
                s.field.take(cell, FieldView::kNever);
            }
        }
    }
    return s;
}

const Strength kStrengths[] = {Strength::Novice, Strength::Veteran, Strength::Master};

// Numbers that would make every possible late turn happen.
double alwaysLate() { return 0.0; }

}  // namespace

// Numbers that never make a turn late.
double neverLate() { return 0.99; }

// Positions where one heading is safe and the others are not: every strength takes it.
TEST(ComputerMove, TakesTheOneSafeHeading) {
    struct Case {
        const char* what;
        std::vector<std::string> field;
        int heading;
        int safe;
    };
    const Case cases[] = {
        {"obstacles ahead and beside", {"#.#", "#H#", "###"}, kHeadLeft, kHeadUp},
        // Above, the tail end, which leaves its cell on this very step: the head may
        // follow it. To the right, an element that leaves only on step 3.
        {"the tail end frees its cell in time, the body further up does not",
         {"##1##", "##H3#", "##5##", "#####"},
         kHeadLeft,
         kHeadUp},
        {"the only free cell lies across the edge", {"H##.", "####"}, kHeadLeft, kHeadLeft},
        {"ahead, a dead end beside the other head", {"#####", "#H.R#", "#.###", "#.###"}, kHeadRight, kHeadDown},
    };
    for (const Case& c : cases) {
        for (Strength st : kStrengths) {
            SCOPED_TRACE(std::string(c.what) + ", strength " + std::to_string(static_cast<int>(st)));
            Situation s = drawn(c.field, c.heading, 4);
            MoveChooser chooser;
            EXPECT_EQ(chooser.choose(s, st, neverLate), c.safe);
        }
    }
}

// Two ways open, one into a pocket too small for the snake, with the food in it. The
// stronger keep out; the novice, who looks only four steps ahead, finds the pocket big
// enough and goes for the food.
TEST(ComputerMove, KeepsOutOfADeadEndSmallerThanItself) {
    const std::vector<std::string> field = {
        "##########",  //
        "#F...H....",  //
        "######....",  //
        "..........",  //
    };
    MoveChooser chooser;
    Situation s = drawn(field, kHeadUp, 8);
    EXPECT_EQ(chooser.choose(s, Strength::Master, alwaysLate), kHeadRight);
    EXPECT_EQ(chooser.lastOutlooks()[kHeadLeft].room, 4);
    EXPECT_EQ(chooser.choose(s, Strength::Veteran, alwaysLate), kHeadRight);
    EXPECT_EQ(chooser.choose(s, Strength::Novice, alwaysLate), kHeadLeft);
    // A snake that fits in the pocket goes in for the food.
    Situation shortSnake = drawn(field, kHeadUp, 3);
    EXPECT_EQ(chooser.choose(shortSnake, Strength::Master, alwaysLate), kHeadLeft);
}

// With every way too small for the snake, it takes the largest: it lives longest there.
TEST(ComputerMove, WithNoRoomEnoughTakesTheMost) {
    MoveChooser chooser;
    Situation s = drawn({"########", "#..H...#", "###.####", "########"}, kHeadUp, 10);
    EXPECT_EQ(chooser.choose(s, Strength::Master, alwaysLate), kHeadRight);
    EXPECT_EQ(chooser.lastOutlooks()[kHeadLeft].room, 2);
    EXPECT_EQ(chooser.lastOutlooks()[kHeadRight].room, 3);
}

// The shortest free way: across the edge where that is shorter, around a wall by its
// shorter side, and straight on where turning is no shorter.
TEST(ComputerMove, HeadsForTheFoodByTheShortestFreeWay) {
    struct Case {
        const char* what;
        std::vector<std::string> field;
        int heading;
        int first;
    };
    const Case cases[] = {
        {"across the edge", {"................", "..H.........F...", "................"}, kHeadUp, kHeadLeft},
        {"around the wall", {"#########", "...H.....", "#.#####.#", "......F..", "#########"}, kHeadDown, kHeadRight},
        {"straight on", {"H.....", "......", "......", "..F...", "......", "......"}, kHeadRight, kHeadRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveChooser chooser;
        Situation s = drawn(c.field, c.heading, 3);
        EXPECT_EQ(chooser.choose(s, Strength::Master, alwaysLate), c.first);
    }
}

// The strongest keeps off the cells beside the other head while another way is open;
// the novice does not care.
TEST(ComputerMove, TheStrongerKeepOffTheCellsBesideTheOtherHead) {
    const std::vector<std::string> field = {
        ".....",  //
        "..R..",  //
        ".....",  //
        "..H..",  //
        ".....",  //
    };
    MoveChooser chooser;
    Situation s = drawn(field, kHeadUp, 3);
    EXPECT_NE(chooser.choose(s, Strength::Master, alwaysLate), kHeadUp);
    EXPECT_NE(chooser.choose(s, Strength::Veteran, neverLate), kHeadUp);
    EXPECT_EQ(chooser.choose(s, Strength::Novice, neverLate), kHeadUp);
}

// A late turn keeps the heading for one step; it is drawn only where a turn is due and
// going on is open, so the strongest (never late) draws nothing at all.
TEST(ComputerMove, ALateTurnIsDrawnOnlyWhereOneCanHappen) {
    const std::vector<std::string> field = {"......", "..H...", "..F...", "......"};
    int draws = 0;
    auto counting = [&draws] {
        ++draws;
        return 0.0;
    };
    MoveChooser chooser;
    Situation s = drawn(field, kHeadRight, 3);
    EXPECT_EQ(chooser.choose(s, Strength::Master, counting), kHeadDown);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(chooser.choose(s, Strength::Novice, counting), kHeadRight);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(chooser.choose(s, Strength::Novice, neverLate), kHeadDown);
    // Going straight on anyway: no turn, no draw.
    Situation straight = drawn({"..H..F"}, kHeadRight, 3);
    EXPECT_EQ(chooser.choose(straight, Strength::Novice, counting), kHeadRight);
    EXPECT_EQ(draws, 1);
}
