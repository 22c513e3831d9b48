// Both programs on a screen smaller than 640 x 480: a message says so and the program quits.
#include <gtest/gtest.h>

#include "tests/e2e/support/xvfb_session.h"

namespace youlong::e2e {
namespace {

// Anything drawn on the bare, black screen: the message box.
bool somethingShown(const XvfbSession& x) {
    const QImage shot = x.screenshot();
    for (int y = 0; y < shot.height(); y += 4)
        for (int px = 0; px < shot.width(); px += 4)
            if ((shot.pixel(px, y) & 0xFFFFFFu) != 0) return true;
    return false;
}

TEST(SmallScreen, EachProgramSaysItNeedsALargerScreenAndQuits) {
    for (const char* program : {"Youlong", "YoulongEdit"}) {
        SCOPED_TRACE(program);
        XvfbSession x{320, 240};
        ASSERT_TRUE(x.ok());
        const auto app = freshAppDir(std::string("small_screen_") + program);
        Program p(x, app / program, app, {{"HOME", (app / "home").string()}});
        ASSERT_TRUE(waitFor([&] { return somethingShown(x); })) << "no message";
        EXPECT_FALSE(x.keyboardGrabbed());
        x.moveMouse(160, 120);  // the keys go to the window under the pointer
        x.key("Return");
        EXPECT_EQ(p.waitForExit(), std::optional<int>(1));
        EXPECT_FALSE(somethingShown(x));
    }
}

}  // namespace
}  // namespace youlong::e2e
