// The computer snake's choice of its next move, on the field as cells: a plain function
// of what it sees, with no game behind it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/records/computer_strength.h"

namespace youlong {

// What makes one strength play worse than another: how far it looks and how often it
// turns late. A weaker one makes only the mistakes a person makes: it misses a trap it
// does not look far enough to see, or keeps on one step too long; never a move a key
// could not give.
struct StrengthTraits {
    int lookAhead;    // steps it looks ahead for the food and for room; 0 = the whole field
    double lateTurn;  // chance that a turn comes one step late
    bool fearsHeads;  // the cells beside the other snake's head count as taken
};
StrengthTraits traitsOf(Strength s);

// Headings as the engine counts them; the caller turns them into its snake's keys.
enum Heading : int { kHeadLeft = 0, kHeadUp = 1, kHeadRight = 2, kHeadDown = 3, kNoHeading = -1 };

struct GridCell {
    int col = 0, row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The field as a snake sees it at one moment: the wrap-around grid of cols x rows, and
// for every cell the first of its own coming steps on which its head may enter it. A
// body element leaves its cell on a known step (the body ring moves its tail end, one
// element a step), so a cell under a tail is free soon and one under a neck is not.
class FieldView {
public:
    static constexpr uint16_t kFree = 0;
    static constexpr uint16_t kNever = UINT16_MAX;  // an obstacle

    void reset(int cols, int rows);
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    bool contains(GridCell c) const { return c.col >= 0 && c.col < cols_ && c.row >= 0 && c.row < rows_; }
    int index(GridCell c) const { return c.row * cols_ + c.col; }
    // The cell stays taken until step `from` (kNever: for good); the later of two takes holds.
    void take(GridCell c, uint16_t from);
    uint16_t freeFrom(int index) const { return freeFrom_[static_cast<size_t>(index)]; }
    // The cell one step away in a heading, across the edges.
    GridCell next(GridCell c, int heading) const;

private:
    int cols_ = 0, rows_ = 0;
    std::vector<uint16_t> freeFrom_;
};

// Everything a choice is made from.
struct Situation {
    FieldView field;
    GridCell head;
    int heading = kNoHeading;  // the heading in force, none before the first move
    int length = 1;            // the snake's elements: the room it needs to live on
    bool hasFood = false;
    GridCell food;
    bool hasRival = false;  // the other snake's head, on the field
    GridCell rivalHead;
};

// Chooses the heading for the next step. The strongest takes the shortest free path to
// the food, never into a region smaller than itself while a larger one is open, and
// keeps off the cells the other head may take next; the weaker ones look less far and
// now and then turn late. Draws from `random` (uniform in [0, 1)) only when a late turn
// is possible, so that a game plays the same from the same numbers. Keeps its scratch
// space between calls: one a snake.
class MoveChooser {
public:
    int choose(const Situation& s, Strength strength, const std::function<double()>& random);

    // What one candidate heading leads into, as the last choice saw it (for the tests).
    struct Outlook {
        bool open = false;  // the head may enter the cell
        bool nearRival = false;
        int room = 0;        // cells reachable from it, counted up to what the choice needs
        int foodSteps = -1;  // steps to the food through it, -1 when not found
    };
    const std::array<Outlook, 4>& lastOutlooks() const { return outlooks_; }

private:
    void look(const Situation& s, int heading, int roomWanted, int lookAhead, bool fearsHeads);

    std::array<Outlook, 4> outlooks_{};
    std::vector<uint32_t> seen_;  // a stamp a search: no clearing between searches
    uint32_t stamp_ = 0;
    std::vector<int> queue_;
};

}  // namespace youlong
