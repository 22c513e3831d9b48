// The record's ghost keeping pace with the player: set up at a round's start, a step for each of the player's.
#include "game/core/record_ghost.h"

#include <algorithm>

#include "game/controls/number_format.h"
#include "game/core/game.h"

namespace youlong {

void RecordGhost::follow(const Game& player, bool chosen) {
    if (!player.inGame) {
        // At the title: no ghost, and the next game begins afresh.
        run_.reset();
        machine_.reset();
        round_ = -1;
        opacity_ = 0;
        caption_.clear();
        return;
    }
    if (player.recorder.roundsBegun() != round_) beginRound(player, chosen);
    if (run_) keepPace(player);
    describe(player, chosen);
}

void RecordGhost::beginRound(const Game& player, bool chosen) {
    round_ = player.recorder.roundsBegun();
    chosenAtRound_ = chosen;
    run_.reset();
    machine_.reset();
    lead_ = 0;
    startTick_ = -1;
    endedAt_ = -1;
    opacity_ = 0;
    notice_.clear();
    const GameSettings& s = player.settings;
    if (!chosen || s.gameMode != GameType::CustomMap || s.twoPlayer || player.recorder.replaying()) return;

    machine_ = std::make_unique<HeadlessPlatform>(player.layout.screenW, player.layout.screenH, player.files.appDir);
    // Played whole first, as --verify-replay plays it: a replay that strays from its
    // record game on this screen would be a false rival. The check is exact on purpose.
    const ReplayCheck check = checkKeptReplay(*machine_, player.files.appDir, s.mapFile);
    if (check.status != ReplayCheck::Match) {
        machine_.reset();
        if (told_.insert(s.mapFile).second)
            notice_ = check.status == ReplayCheck::NoReplay && check.problem == "the map keeps no replay"
                          ? "这张地图还没有纪录回放，没有纪录同跑"
                          : "这张地图的纪录回放在本屏幕上放不出当时的对局，没有纪录同跑";
        return;
    }
    run_ = std::make_unique<ReplayRun>(*machine_, player.files.appDir, s.mapFile);
    // The first record of a record game is its first key's turn (it must eat to set a
    // record), so the steps before it are the wait on the start cell.
    lead_ = std::max(0, run_->game().recorder.waitingTick() - 1);
    while (recordTick() < lead_ && run_->step()) {}
    opacity_ = 1;
}

void RecordGhost::keepPace(const Game& player) {
    const int playerTick = player.recorder.tick();
    if (startTick_ < 0) {
        if (player.snakes[0].dir == 0) return;  // the player has not set off yet
        // The look after the first key's step, which is the step just taken.
        startTick_ = playerTick - 1;
    }
    const int due = lead_ + (playerTick - startTick_);
    while (!ended() && recordTick() < due) {
        if (!run_->step()) break;
        if (ended()) endedAt_ = startTick_ + (recordTick() - lead_);
    }
    if (endedAt_ >= 0) opacity_ = std::clamp(1.0 - double(playerTick - endedAt_) / kFadeSteps, 0.0, 1.0);
}

void RecordGhost::describe(const Game& player, bool chosen) {
    if (!player.roundLive && chosen != chosenAtRound_)
        caption_ = chosen ? "与纪录同跑：开（下一局起）" : "与纪录同跑：关（下一局起）";
    else if (run_) caption_ = "纪录 " + format000(score());
    else caption_ = notice_;
}

const std::vector<Shape>& RecordGhost::body() const { return run_->game().snakes[0].body.elements(); }
const Shape& RecordGhost::food() const { return run_->game().imgFood; }
int16_t RecordGhost::score() const { return run_->game().snakes[0].score; }
int RecordGhost::recordTick() const { return run_ ? run_->game().recorder.tick() : 0; }
bool RecordGhost::ended() const { return run_ && !run_->game().roundLive; }

}  // namespace youlong
