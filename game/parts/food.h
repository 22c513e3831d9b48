// The food: the free cell it is placed on, parked off the field while none is free.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/controls/form.h"
#include "game/parts/grid.h"
#include "game/parts/recorder.h"
#include "game/parts/snake.h"
#include "game/platform/platform.h"
#include "game/records/game_settings.h"

namespace youlong {

// The food's cell and how it is chosen. It reads the field it places on (the grid, the
// snakes, the obstacles and the food shape where it stands now) and the settings, and
// draws from the platform's random numbers; a custom-map game records each cell, a
// replay takes them from the record. The callers move the food shape onto the cell.
class Food {
public:
    Food(const Grid& grid, const std::array<SnakeState, 2>& snakes, const ShapeArray& obstacles, Shape& imgFood,
         Recorder& recorder, Platform& platform, const GameSettings& settings)
        : grid_(grid),
          snakes_(snakes),
          obstacles_(obstacles),
          imgFood_(imgFood),
          recorder_(recorder),
          platform_(platform),
          settings_(settings) {}
    Food(const Food&) = delete;
    Food& operator=(const Food&) = delete;

    // A random free cell into x, y (from the record in a replay); parked when none is free.
    void PlaceFood();
    // A free cell into x, y without recording it, or false when none is left.
    bool drawFreeCell();
    // Snake 2's start cell into its head, from a draw of the food's; the food stays.
    void placeSecondSnakeHead(Shape& head);

    int32_t x = 0, y = 0;
    // The food is parked off the field and hidden because no free cell was left.
    bool parked = false;

private:
    bool candidateIsFree(int32_t cx, int32_t cy) const;
    bool chooseAmongFreeCells();
    void parkFood();

    const Grid& grid_;
    const std::array<SnakeState, 2>& snakes_;
    const ShapeArray& obstacles_;
    Shape& imgFood_;
    Recorder& recorder_;
    Platform& platform_;
    const GameSettings& settings_;
    bool seeded_ = false;
    std::vector<uint8_t> cellTaken_;  // scratch for choosing among the free cells
};

}  // namespace youlong
