// With no window manager (a bare X server, as kiosks have), every message box the game
// shows during play leaves the game holding the keyboard: after OK the round takes
// keys again, and Esc still goes back to the title.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "tests/e2e/support/game_session.h"

// Xlib last: its macros clash with Qt's headers.
#include <X11/Xlib.h>

namespace youlong::e2e {
namespace {

using namespace std::chrono_literals;

// Whether a window smaller than the screen is mapped over it: a message box (the name
// boxes are part of the game's own window).
bool messageBoxShown(const XvfbSession& x) {
    Display* d = x.display();
    XSync(d, False);
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned count = 0;
    bool shown = false;
    if (XQueryTree(d, root, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !shown; ++i) {
            XWindowAttributes a;
            shown = XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && a.width > 100 &&
                    a.width < x.width() && a.height > 50 && a.height < x.height();
        }
        if (children) XFree(children);
    }
    return shown;
}

struct BoxCase {
    const char* name;
    const char* mapFile;       // the map played
    bool boxBeforeTheNameBox;  // the box comes when the life ends, else after the name is typed
};

// A record kept on a map named temp keeps no replay and says so before the name box; a
// record on a map changed while the name box waits cannot be stored, which is said
// after the name.
const BoxCase kCases[] = {
    {"ReplayNotKept", "temp.8H", true},
    {"RecordNotStored", "Changed.8H", false},
};

class MessageBoxKeyboardTest : public ::testing::TestWithParam<BoxCase>, protected GameSession {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepareApp(std::string("message_box_") + GetParam().name));
        MapData m;
        m.startPoint = {11 * 300, 8 * 300};
        m.holderName = "qox";
        ASSERT_TRUE(writeMap(app / "Maps" / GetParam().mapFile, m));
        GameSettings s;
        s.speedSetting = 10;
        s.initLength = 5;
        s.gameMode = GameType::CustomMap;
        s.mapFile = GetParam().mapFile;
        ASSERT_TRUE(writeGameSettings(app / "Youlong.ini", s));
        startGame();
    }

    void answerBox() {
        ASSERT_TRUE(waitFor([&] { return messageBoxShown(x); })) << "no message box";
        x.key("Return");
        ASSERT_TRUE(waitFor([&] { return !messageBoxShown(x); })) << "the box did not close";
    }
};

TEST_P(MessageBoxKeyboardTest, AfterTheBoxTheRoundTakesKeys) {
    const BoxCase& c = GetParam();
    startFreePlay();
    const auto foods = cellsOf(x.screenshot(), kFood);
    ASSERT_EQ(foods.size(), 1u);
    const auto heading = steerToFood(x, foods.front());
    ASSERT_TRUE(heading) << "the snake never reached the food";
    const auto boxOrName = [&] { return messageBoxShown(x) || nameBoxShown(x); };
    ASSERT_TRUE(turnIntoOwnBody(x, *heading, boxOrName)) << "the life never ended";
    if (c.boxBeforeTheNameBox) {
        ASSERT_NO_FATAL_FAILURE(answerBox());
    }
    ASSERT_TRUE(waitFor([&] { return nameBoxShown(x); })) << "no name box";
    if (!c.boxBeforeTheNameBox) {
        MapData changed;
        changed.blockCount = 1;
        changed.blockPoints = {{0, 0}};
        ASSERT_TRUE(writeMap(app / "Maps" / c.mapFile, changed));
    }
    x.type("abc");
    x.key("Return");
    if (!c.boxBeforeTheNameBox) {
        ASSERT_NO_FATAL_FAILURE(answerBox());
    }

    // The next round: the snake stands on its start cell until a key sets it going.
    std::optional<Cell> start;
    ASSERT_TRUE(waitFor([&] { return !nameBoxShown(x) && (start = head()).has_value(); })) << "no new round";
    EXPECT_TRUE(waitFor([&] { return x.keyboardGrabbed(); })) << "the keyboard was not taken again";
    x.key("Down");
    EXPECT_TRUE(waitFor([&] { return head() && head() != start; })) << "the round took no key after the box";
    x.key("Escape");
    EXPECT_TRUE(waitFor([&] { return !boxOf(x.screenshot(), kMagenta, wordBand(0)).isEmpty(); }))
        << "Esc did not go back to the title";
    x.key("Escape");
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxKeyboardTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace youlong::e2e
