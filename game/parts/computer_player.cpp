// The computer player: the game's shapes seen as cells, and its choice turned into a key.
#include "game/parts/computer_player.h"

#include <algorithm>

namespace youlong {

namespace {

// The step (counted from the next one, 1) on which element i of a snake leaves its
// cell. The head leaves at once but its neck comes onto its cell and then the body, so
// the cell frees only when the whole snake has passed; the neck's cell frees when the
// element that comes onto it next moves on. Body elements move one a step in ring order
// from the one after `ring` (snake.h), each to the neck's old cell.
int leaveStep(const SnakeState& s, int i) {
    const int tail = s.body.ubound();
    if (tail < 2) return i == 0 ? tail + 1 : 1;
    if (i == 0) return tail + 1;
    if (i == 1) return tail;
    return i > s.ring ? i - s.ring : tail - s.ring + i - 1;
}

int headingOf(const Steering& keys, int dir) {
    if (dir == keys.left) return kHeadLeft;
    if (dir == keys.up) return kHeadUp;
    if (dir == keys.right) return kHeadRight;
    if (dir == keys.down) return kHeadDown;
    return kNoHeading;
}

int keyOf(const Steering& keys, int heading) {
    switch (heading) {
    case kHeadLeft: return keys.left;
    case kHeadUp: return keys.up;
    case kHeadRight: return keys.right;
    case kHeadDown: return keys.down;
    default: return 0;
    }
}

bool cellOf(const Grid& g, const Shape& e, GridCell& c) {
    int32_t col = 0, row = 0;
    if (!g.cellNear(e.left, e.top, col, row)) return false;
    c = GridCell{col, row};
    return true;
}

}  // namespace

void ComputerPlayer::see(const FieldShapes& f, int me, Situation& out) {
    const Grid& g = f.grid;
    out.field.reset(g.cols, g.rows);
    GridCell c;
    for (const Shape& b : f.obstacles.elements())
        if (cellOf(g, b, c)) out.field.take(c, FieldView::kNever);
    for (int k = 0; k < 2; ++k) {
        const SnakeState& s = f.snakes[static_cast<size_t>(k)];
        // The other snake may step before this one in any interval: its cells free a step later.
        // Standing still, it keeps its head and neck where they are.
        const bool other = k != me;
        for (int i = 0; i <= s.body.ubound(); ++i) {
            int from = leaveStep(s, i) + (other ? 1 : 0);
            if (other && s.dir == 0 && i <= 1) from = FieldView::kNever;
            if (cellOf(g, s.body[i], c))
                out.field.take(c, static_cast<uint16_t>(std::min<int>(from, FieldView::kNever)));
        }
    }
    const SnakeState& own = f.snakes[static_cast<size_t>(me)];
    cellOf(g, own.body[0], out.head);
    out.heading = headingOf(kSnakeTraits[static_cast<size_t>(me)].keys, own.dir);
    out.length = own.body.ubound() + 1;
    out.hasFood = !f.foodParked && cellOf(g, f.food, out.food);
    out.hasRival = cellOf(g, f.snakes[static_cast<size_t>(1 - me)].body[0], out.rivalHead);
}

int ComputerPlayer::keyAfterStep(const FieldShapes& f, int me, const std::function<double()>& random) {
    if (keySource) return keySource(f, me, random);
    GridCell head;
    // A head off the grid (a map's start cell between cells) never comes back onto it:
    // there is nothing to steer by.
    if (!cellOf(f.grid, f.snakes[static_cast<size_t>(me)].body[0], head)) return 0;
    see(f, me, situation_);
    const int h = chooser_.choose(situation_, strength, random);
    if (h == situation_.heading) return 0;
    return keyOf(kSnakeTraits[static_cast<size_t>(me)].keys, h);
}

}  // namespace youlong
