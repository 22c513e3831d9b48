// The game window's repaints after each step leave the screen exactly as a repaint of
// the whole window would: nothing left behind, nothing missing, at three screen sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/support/xvfb_session.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;

struct ScreenSize {
    int width, height;
};

class WindowPaint : public ::testing::TestWithParam<ScreenSize> {};

// A scripted two-player game, played in one process on this test's own Xvfb
// (paint_moments.cpp): at every moment the screen as the steps left it is compared with
// the same moment painted afresh; the program says which moments differ.
TEST_P(WindowPaint, EachStepLeavesTheScreenAsAWholeRepaintWould) {
    const auto [width, height] = GetParam();
    XvfbSession x(width, height);
    ASSERT_TRUE(x.ok()) << "no " << x.failedServer();
    const fs::path out = freshAppDir("window_paint_" + std::to_string(width)) / "moments";
    fs::create_directories(out);
    EXPECT_EQ(x.run(YOULONG_PAINT_MOMENTS, {out.string()}), 0) << "the pictures are in " << out;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPaint,
                         ::testing::Values(ScreenSize{800, 600}, ScreenSize{1024, 768}, ScreenSize{1920, 1080}),
                         [](const auto& param) {
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace youlong::e2e
