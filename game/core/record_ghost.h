// The record's ghost: a custom map's kept record game played beside the player's round,
// one step for each of the player's, to be drawn faint.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/controls/form.h"
#include "game/core/replay_check.h"
#include "game/platform/headless_platform.h"

namespace youlong {

class Game;

inline constexpr Colour kGhostColour = 0x00FFC040;  // azure (#40C0FF): neither snake's, the food's nor an obstacle's
// In the colour-safe palette, whose snake 1 is sky blue: a light grey (#E0E0E0), apart in
// hue and lightness from its blues, pinks, yellow and brown.
inline constexpr Colour kGhostColourSafe = 0x00E0E0E0;

// The ghost reads the player's game and never changes it: its game is a replay of its
// own (ReplayRun, the engine of --verify-replay) on a machine of its own with no window,
// sound or store. It is there only in a one-player custom-map game, not itself a replay,
// with the option chosen, and only when the map's kept replay repeats its record game
// on this screen, exactly as the check plays it; otherwise it says once, for that map,
// why there is none.
//
// Its steps: at a round's start it stands on the start cell, the record game's own wait
// before its first key already played; from the player's first key on it takes one
// step for each of the player's, so the record game's first move comes with the
// player's. When the record game has ended, the ghost stays where it died and fades.
class RecordGhost {
public:
    // Keeps pace with the player's game as it stands after an event (a key, a tick);
    // chosen is the player's option, taken at each round's start. The first look at a
    // round sets the ghost up for it.
    void follow(const Game& player, bool chosen);

    // ---- what is drawn ----
    bool onField() const { return run_ && opacity_ > 0; }
    // The record game's snake, head first, and its food, as its game holds them.
    const std::vector<Shape>& body() const;
    const Shape& food() const;
    int16_t score() const;
    // 1 while the record game runs, falling to 0 over kFadeSteps of the player's steps
    // after it ended.
    double opacity() const { return opacity_; }
    // The board's line beside the player's score: the record game's score, why there is
    // no ghost, or the option just switched between rounds; empty for none.
    const std::string& caption() const { return caption_; }

    // The record game's step count (its tickCount), and whether it has ended.
    int recordTick() const;
    bool ended() const;

    static constexpr int kFadeSteps = 30;

private:
    void beginRound(const Game& player, bool chosen);
    void keepPace(const Game& player);
    void describe(const Game& player, bool chosen);

    int round_ = -1;                             // the player's round followed (Recorder::roundsBegun)
    bool chosenAtRound_ = false;                 // the option as it was when that round began
    std::unique_ptr<HeadlessPlatform> machine_;  // the ghost's own, for its game
    std::unique_ptr<ReplayRun> run_;             // the record game; null: no ghost this round
    int lead_ = 0;                               // the record game's steps before its first key
    int startTick_ = -1;                         // the player's step count before its first key's step; -1 until then
    int endedAt_ = -1;                           // the player's step count when the record game ended
    double opacity_ = 0;
    std::string notice_;          // why this round has no ghost, said in this round only
    std::set<std::string> told_;  // the maps whose missing ghost has been explained
    std::string caption_;
};

}  // namespace youlong
