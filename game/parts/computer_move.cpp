// The computer snake's choice of move: a search of the field from each heading it may take.
#include "game/parts/computer_move.h"

#include <algorithm>
#include <cstdlib>

namespace youlong {

StrengthTraits traitsOf(Strength s) {
    switch (s) {
    case Strength::Novice: return {4, 0.25, false};
    case Strength::Veteran: return {12, 0.06, true};
    case Strength::Master: break;
    }
    return {0, 0.0, true};
}

void FieldView::reset(int cols, int rows) {
    cols_ = std::max(cols, 1);
    rows_ = std::max(rows, 1);
    freeFrom_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), kFree);
}

void FieldView::take(GridCell c, uint16_t from) {
    if (!contains(c)) return;
    uint16_t& f = freeFrom_[static_cast<size_t>(index(c))];
    f = std::max(f, from);
}

GridCell FieldView::next(GridCell c, int heading) const {
    switch (heading) {
    case kHeadLeft: return {c.col == 0 ? cols_ - 1 : c.col - 1, c.row};
    case kHeadUp: return {c.col, c.row == 0 ? rows_ - 1 : c.row - 1};
    case kHeadRight: return {c.col + 1 == cols_ ? 0 : c.col + 1, c.row};
    case kHeadDown: return {c.col, c.row + 1 == rows_ ? 0 : c.row + 1};
    default: return c;
    }
}

namespace {

int opposite(int heading) { return heading == kNoHeading ? kNoHeading : (heading + 2) % 4; }

// Steps between two cells across the edges, were the field empty.
int wrappedDistance(const FieldView& f, GridCell a, GridCell b) {
    int dx = std::abs(a.col - b.col), dy = std::abs(a.row - b.row);
    return std::min(dx, f.cols() - dx) + std::min(dy, f.rows() - dy);
}

// A queue entry: the cell's index with the step on which the head would enter it.
constexpr int kIndexBits = 20;
constexpr int kIndexMask = (1 << kIndexBits) - 1;

}  // namespace

// A breadth-first search from the cell the heading leads to, each cell entered only
// on a step from which it is free: it finds the shortest way to the food and counts the
// room on the way. It stops once it has both, or at the look-ahead.
void MoveChooser::look(const Situation& s, int heading, int roomWanted, int lookAhead, bool fearsHeads) {
    Outlook& o = outlooks_[static_cast<size_t>(heading)];
    o = Outlook{};
    const FieldView& f = s.field;
    const GridCell first = f.next(s.head, heading);
    if (f.freeFrom(f.index(first)) > 1) return;
    o.open = true;
    o.nearRival = s.hasRival && wrappedDistance(f, first, s.rivalHead) <= 1;

    const size_t cells = static_cast<size_t>(f.cols()) * static_cast<size_t>(f.rows());
    if (seen_.size() != cells) seen_.assign(cells, 0);
    if (++stamp_ == 0) {  // the stamps wrapped: start the marks afresh
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    const int foodIndex = s.hasFood && f.contains(s.food) ? f.index(s.food) : -1;
    queue_.clear();
    auto enter = [&](int index, int step) {
        seen_[static_cast<size_t>(index)] = stamp_;
        ++o.room;
        if (index == foodIndex && o.foodSteps < 0) o.foodSteps = step;
        queue_.push_back(step << kIndexBits | index);
    };
    enter(f.index(first), 1);
    // By index: the queue grows under the loop. NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t at = 0; at < queue_.size(); ++at) {
        if (o.room >= roomWanted && (o.foodSteps >= 0 || foodIndex < 0)) return;
        const int index = queue_[at] & kIndexMask;
        const int step = queue_[at] >> kIndexBits;
        if (lookAhead > 0 && step >= lookAhead) continue;
        const GridCell c{index % f.cols(), index / f.cols()};
        for (int h = 0; h < 4; ++h) {
            const GridCell next = f.next(c, h);
            const int n = f.index(next);
            // A cell not free yet is not marked: a longer way may reach it once it is.
            if (seen_[static_cast<size_t>(n)] == stamp_ || f.freeFrom(n) > step + 1) continue;
            // The other head may be there first, and close what lies behind.
            if (fearsHeads && s.hasRival && wrappedDistance(f, next, s.rivalHead) <= 1) continue;
            enter(n, step + 1);
        }
    }
}

int MoveChooser::choose(const Situation& s, Strength strength, const std::function<double()>& random) {
    const StrengthTraits t = traitsOf(strength);
    const int roomWanted = t.lookAhead > 0 ? std::min(s.length, t.lookAhead) : s.length;
    const int back = opposite(s.heading);
    for (int h = 0; h < 4; ++h) {
        if (h == back) outlooks_[static_cast<size_t>(h)] = Outlook{};  // the step refuses a reversal
        else look(s, h, roomWanted, t.lookAhead, t.fearsHeads);
    }

    // The headings worth weighing: open ones, away from the other head where that is possible.
    std::array<bool, 4> pool{};
    bool any = false, calm = false;
    for (int h = 0; h < 4; ++h) {
        const Outlook& o = outlooks_[static_cast<size_t>(h)];
        any |= o.open;
        calm |= o.open && !(t.fearsHeads && o.nearRival);
    }
    if (!any) return s.heading == kNoHeading ? kHeadLeft : s.heading;  // every way is shut
    for (int h = 0; h < 4; ++h) {
        const Outlook& o = outlooks_[static_cast<size_t>(h)];
        pool[static_cast<size_t>(h)] = o.open && (!calm || !(t.fearsHeads && o.nearRival));
    }
    // Room enough for the whole snake where some heading has it; else the most room there is.
    int mostRoom = 0;
    bool roomy = false;
    for (int h = 0; h < 4; ++h) {
        if (!pool[static_cast<size_t>(h)]) continue;
        mostRoom = std::max(mostRoom, outlooks_[static_cast<size_t>(h)].room);
        roomy |= outlooks_[static_cast<size_t>(h)].room >= roomWanted;
    }
    for (int h = 0; h < 4; ++h) {
        const int room = outlooks_[static_cast<size_t>(h)].room;
        if (roomy ? room < roomWanted : room < mostRoom) pool[static_cast<size_t>(h)] = false;
    }

    // The best of the pool: the shortest way to the food; without one in sight, the way
    // that looks nearest (a weak player) or the most room (the strongest); going
    // straight on wins a tie, so that a path has as few turns as it can.
    bool anyFood = false;
    for (int h = 0; h < 4; ++h)
        anyFood |= pool[static_cast<size_t>(h)] && outlooks_[static_cast<size_t>(h)].foodSteps >= 0;
    const bool guessFood = !anyFood && s.hasFood && t.lookAhead > 0;
    auto cost = [&](int h) {
        const Outlook& o = outlooks_[static_cast<size_t>(h)];
        if (anyFood) return o.foodSteps < 0 ? INT32_MAX : o.foodSteps;
        if (guessFood) return wrappedDistance(s.field, s.field.next(s.head, h), s.food);
        return -std::min(o.room, roomWanted);  // room enough is room enough: then straight on wins
    };
    int best = kNoHeading;
    for (int h = 0; h < 4; ++h) {
        if (!pool[static_cast<size_t>(h)]) continue;
        if (best == kNoHeading || cost(h) < cost(best) || (cost(h) == cost(best) && h == s.heading)) best = h;
    }

    // A late turn: the key comes a step after it should have. Only where going on is a
    // step a person could take, and only then is a number drawn.
    if (best != s.heading && s.heading != kNoHeading && t.lateTurn > 0 &&
        outlooks_[static_cast<size_t>(s.heading)].open && random() < t.lateTurn)
        return s.heading;
    return best;
}

}  // namespace youlong
