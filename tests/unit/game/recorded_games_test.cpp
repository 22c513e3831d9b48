// The recorded games of tests/replays played back headless: each must repeat its record game exactly.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/replay_check.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recorded_games.h"
#include "tests/support/scratch_dir.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

// Each game gets its own program folder and a new platform, so nothing one replay leaves behind
// can reach the next. The verdict is checked first and printed with its description; the score,
// the end step and the heads then show where the two games part.
TEST(RecordedGames, EachKeptReplayRepeatsItsRecordGameStepForStep) {
    const fs::path scratch = freshScratchDir("recorded");
    for (const RecordedGame& want : recordedGames()) {
        SCOPED_TRACE(want.name);
        const fs::path app = scratch / want.name;
        makeProgramFolder(want, app);
        FakePlatform platform;
        platform.screenW = want.screenW;
        platform.screenH = want.screenH;
        const ReplayCheck got = checkKeptReplay(platform, app, want.name + ".8H", true);
        EXPECT_EQ(got.status, ReplayCheck::Match) << describe(got);
        EXPECT_EQ(got.score, want.score);
        EXPECT_EQ(got.endStep, want.end);
        // The sizes must agree before the loop, because it indexes got.heads by the length of
        // want.heads.
        ASSERT_EQ(got.heads.size(), want.heads.size());
        for (size_t i = 0; i < want.heads.size(); ++i) ASSERT_EQ(got.heads[i], want.heads[i]) << "step " << i + 1;
    }
}

}  // namespace
}  // namespace youlong
