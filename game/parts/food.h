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

// What a placement reads, changes and draws from: the field (the grid, the snakes, the
// obstacles, and the food shape where it stands now, shown again when it comes off the
// park), the settings, the recording (a custom-map game records each cell, a replay
// takes them from it) and the platform's random numbers. The game hands it to each
// call (Game::foodField), so the food holds nothing of the game.
struct FoodField {
    const Grid& grid;
    const std::array<SnakeState, 2>& snakes;
    const ShapeArray& obstacles;
    Shape& imgFood;
    const GameSettings& settings;
    Recorder& recorder;
    Platform& platform;
};

// The food's cell and how it is chosen. The callers move the food shape onto the cell.
class Food {
public:
    // A random free cell into x, y (from the record in a replay); parked when none is free.
    void PlaceFood(const FoodField& f);
    // A free cell into x, y without recording it, or false when none is left.
    bool drawFreeCell(const FoodField& f);
    // Snake 2's start cell into its head, from a draw of the food's; the food stays.
    void placeSecondSnakeHead(const FoodField& f, Shape& head);

    int32_t x = 0, y = 0;
    // The food is parked off the field and hidden because no free cell was left.
    bool parked = false;

private:
    static bool candidateIsFree(const FoodField& f, int32_t cx, int32_t cy);
    bool chooseAmongFreeCells(const FoodField& f);
    void parkFood(const Grid& grid);

    bool seeded_ = false;
    std::vector<uint8_t> cellTaken_;  // scratch for choosing among the free cells
};

}  // namespace youlong
