// The game window at design time, and the load/unload rules of the shape arrays.
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "tests/support/fake_platform.h"

using namespace youlong;

// A Game is built on a fake platform and read back without loading the form, so the first two
// tests see just what construction leaves: captions, fonts, colours, visibility and timer
// intervals. The other two need no Game: one takes a ShapeArray through load and unload, the other
// checks how figures are padded for the labels.
TEST(Form, LabelsAtDesignTime) {
    struct Row {
        FormLabel index;
        const char* caption;
        Colour colour;
        double size;
        bool visible;
    };
    const Row rows[] = {
        {kLblStart, "开始", kMagenta, 42, true},
        {kLblStartLit, "开始", kBlue, 42, true},
        {kLblSettings, "设置", kMagenta, 42, true},
        {kLblSettingsLit, "设置", kBlue, 42, true},
        {kLblQuit, "退出", kMagenta, 42, true},
        {kLblQuitLit, "退出", kBlue, 42, true},
        {kLblTimeLeft, "00", kRed, 42, false},
        {kLblBest, "000", kBlue, 42, false},
        {kLblChallenge, "挑战", kMagenta, 26.25, false},
        {kLblHolder, "(保持者)", kBlue, 36, false},
        {kLblScore, "000", kBlue, 42, false},
        {kLblLives, "00", kGreen, 42, false},
        {kLblTitleYoulong, "游 龙", kGreen, 42, true},
        {kLblPairHolder1, "(保持者123)", kBlue, 36, false},
        {kLblPairBest, "000", kMagenta, 36, false},
        {kLblPairHolderScore1, "000", kBlue, 42, false},
        {kLblPairHolder2, "(保持者123)", kBlue, 36, false},
        {kLblPairHolderScore2, "000", kBlue, 42, false},
        {kLblPairScore, "000", kMagenta, 36, false},
        {kLblPairScore1, "000", kBlue, 42, false},
        {kLblPairScore2, "000", kBlue, 42, false},
    };
    FakePlatform p;
    Game g(p);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const Label& l = g.lbl[r.index];
        EXPECT_EQ(l.caption, r.caption);
        EXPECT_EQ(l.foreColour, r.colour);
        EXPECT_EQ(l.font.family, "仿宋_GB2312");
        EXPECT_EQ(l.font.size, r.size);
        EXPECT_FALSE(l.font.bold);
        EXPECT_EQ(l.visible, r.visible);
        // The expected width is measured by the same platform with the label's own font, so it
        // follows the caption and is not a fixed number.
        EXPECT_EQ(l.width, p.textExtent(r.caption, l.font).width);
    }
    // rfind with position 0 can match only at the start, which makes this a prefix test. The next
    // check asks only that some text follows the prefix.
    EXPECT_EQ(g.lbl[kLblCredit].caption.rfind("程序设计:", 0), 0u);
    EXPECT_GT(g.lbl[kLblCredit].caption.size(), std::string("程序设计:").size());
    EXPECT_TRUE(g.lbl[kLblCredit].visible);
    EXPECT_EQ(g.lbl[kLblCredit].font.size, 26.25);
    EXPECT_EQ(g.lbl[kLblGameOver].caption, "Game Over");
    EXPECT_EQ(g.lbl[kLblGameOver].font, (Font{"Trebuchet MS", 42, true, false}));
    EXPECT_FALSE(g.lbl[kLblGameOver].visible);
    EXPECT_EQ(g.lbl[kLblGameOver].top, 1020);
    EXPECT_EQ(g.lbl[kLblTitleWushuang].caption, "无双");
    EXPECT_EQ(g.lbl[kLblTitleWushuang].font, (Font{"仿宋_GB2312", 72, false, true}));
    EXPECT_TRUE(g.lbl[kLblTitleWushuang].visible);
}

TEST(Form, ShapesAndTimersAtDesignTime) {
    FakePlatform p;
    Game g(p);
    EXPECT_EQ(g.snakes[0].body.ubound(), 0);
    EXPECT_EQ(g.snakes[0].body[0].fillColour, 0x0000FF00u);
    EXPECT_EQ(g.snakes[1].body[0].fillColour, 0x00FF80FFu);
    EXPECT_EQ(g.Block[0].fillColour, 0x0080C0FFu);
    EXPECT_EQ(g.imgFood.kind, ShapeKind::Circle);
    for (const Shape* s : {&g.snakes[0].body[0], &g.snakes[1].body[0], &g.Block[0], &g.imgFood})
        EXPECT_FALSE(s->visible);

    // Timers are numbered from 1 but this array starts at 0, hence n - 1 below.
    const int intervals[] = {64, 96, 1000, 64, 1, 1};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(g.clock.timer(n).interval(), intervals[n - 1]);
        EXPECT_FALSE(g.clock.timer(n).enabled());
    }
    // With all six timers disabled nothing is due, which the clock reports as -1.
    EXPECT_EQ(g.clock.nextDue(), -1);
}

TEST(Form, LoadedElementCopiesElementZeroHidden) {
    ShapeArray a;
    a[0] = Shape{100, 200, 640, 640, ShapeKind::Circle, 0x123456, true};
    a.load(1);
    EXPECT_EQ(a.ubound(), 1);
    EXPECT_EQ(a[1].left, 100);
    EXPECT_EQ(a[1].kind, ShapeKind::Circle);
    EXPECT_EQ(a[1].fillColour, 0x123456u);
    // Visibility is the one property not taken over: element 0 is visible here, yet its copy
    // starts hidden, so whoever loads an element must show it.
    EXPECT_FALSE(a[1].visible);
    a[0].left = 5;  // a later load copies element 0 as it is then
    a.load(2);
    EXPECT_EQ(a[2].left, 5);
    a.unload(2);
    // Element 1 is still loaded at this point, so unloadAll has something to remove besides
    // meeting the limit at element 0.
    a.unloadAll();
    EXPECT_EQ(a.ubound(), 0);  // element 0 never goes
    // Unloading does not restore element 0 either; it keeps the 5 given to it above.
    EXPECT_EQ(a[0].left, 5);
}

TEST(Form, FiguresAreZeroPadded) {
    struct Row {
        int value;
        const char* three;
        const char* two;
    };
    // The width is a minimum, so 1234 is not cut. The sign is not counted in it: -5 gives -005,
    // where printf's %03d would give -05.
    for (const Row& r : {Row{0, "000", "00"}, Row{7, "007", "07"}, Row{42, "042", "42"}, Row{999, "999", "999"},
                         Row{1234, "1234", "1234"}, Row{-5, "-005", "-05"}}) {
        EXPECT_EQ(format000(r.value), r.three);
        EXPECT_EQ(format00(r.value), r.two);
    }
}
