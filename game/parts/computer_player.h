// The computer at a snake's keys: the field it sees in the game's shapes, and the key it presses.
#pragma once

#include <array>
#include <functional>

#include "game/controls/form.h"
#include "game/parts/computer_move.h"
#include "game/parts/grid.h"
#include "game/parts/snake.h"

namespace youlong {

// What the computer player looks at: the grid, both snakes, the obstacles and the food.
struct FieldShapes {
    const Grid& grid;
    const std::array<SnakeState, 2>& snakes;
    const ShapeArray& obstacles;
    const Shape& food;
    bool foodParked;
};

class ComputerPlayer {
public:
    // Whether it plays snake 2, and how well; the game start sets both from the options.
    bool on = false;
    Strength strength = Strength::Master;
    bool steers() const { return on; }
    // Asked instead of looking when set, with what keyAfterStep is given: a benchmark
    // plays a game it recorded again through it, the same game without the thinking.
    using KeySource = std::function<int(const FieldShapes&, int me, const std::function<double()>& random)>;
    KeySource keySource;

    // The key the computer presses for snake `me` right after its step, or 0 when it
    // lets the snake go on as it is. Draws from `random` only for a possible late turn.
    int keyAfterStep(const FieldShapes& field, int me, const std::function<double()>& random);

    // The field as snake `me` sees it: each cell with the step it is free from.
    static void see(const FieldShapes& field, int me, Situation& out);

private:
    Situation situation_;
    MoveChooser chooser_;
};

}  // namespace youlong
