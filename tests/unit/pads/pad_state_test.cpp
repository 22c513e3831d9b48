// A pad's events as the kernel sends them, fed to its state: the presses and releases
// they make, and which devices are pads at all.
#include <gtest/gtest.h>
#include <libevdev/libevdev.h>

#include <memory>
#include <string>
#include <vector>

#include "game/pads/pad_layout.h"

using namespace youlong;

namespace {

// Feeds raw kernel input events to a PadState and checks the presses and releases that come out,
// then checks which libevdev devices padLayoutOf accepts as pads. The streams go through play,
// which turns the resulting events into one line of text, so a missing, extra or misplaced event
// shows up as a plain string difference. PadState remembers held buttons and stick positions
// between calls, so the order within a stream is part of what is tested.
struct Raw {
    int type, code, value;
};

// "+Up" a press, "-Up" a release, in order.
std::string play(const PadLayout& layout, const std::vector<Raw>& stream) {
    // A fresh state for each stream, so a button left held by one case cannot swallow a press in
    // the next.
    PadState state(layout);
    std::vector<PadEvent> out;
    // Events are appended to out, so the whole stream's result builds up in one list. The fourth
    // argument is the pad's slot, which the text leaves out.
    for (const Raw& r : stream) state.feed(r.type, r.code, r.value, 0, out);
    // Indexed by the number of the PadButton, so this order has to follow the enum. A button added
    // there needs its name at the same position here.
    static const char* kNames[] = {"Up", "Down", "Left", "Right", "A", "B", "X", "Start", "Back", "L1", "R1"};
    std::string said;
    for (const PadEvent& e : out) {
        if (!said.empty()) said += ' ';
        said += e.type == PadEvent::Pressed ? '+' : '-';
        said += kNames[static_cast<int>(e.button)];
    }
    return said;
}

// The middle is about 0, so half way to the right is about 16384 and a third about 10900.
const PadLayout kStandard{PadKind::Standard, {-32768, 32767}, {-32768, 32767}};
// Here the middle is about 128: 0 is fully left or up and 255 fully right or down.
const PadLayout kGeneric{PadKind::Generic, {0, 255}, {0, 255}};

}  // namespace

// A lean switches axis once the other one is clearly larger. In the wobbling diagonal Y reaches
// 26000 against 24000 on X, about 1.08 times as far, and Right must stay held.
TEST(PadState, RecordedStreamsMakeThePressesAPlayerMeant) {
    struct Case {
        const char* what;
        PadLayout layout;
        // For keys 1 is down, 0 is up and 2 is the kernel's repeat; a hat gives -1, 0 or 1; a
        // stick gives its raw position.
        std::vector<Raw> stream;
        const char* presses;
    };
    // The stick thresholds with numbers: 12000 is 37% of the way and does not press, 17000 is 52%
    // and does, 12000 again keeps the press, and 9000 at 27% lets go. The gap between pressing and
    // letting go stops a stick near one limit from flickering.
    const Case cases[] = {
        {"face buttons and start, each down and up",
         kStandard,
         {{EV_KEY, BTN_SOUTH, 1},
          {EV_SYN, SYN_REPORT, 0},
          {EV_KEY, BTN_SOUTH, 0},
          {EV_KEY, BTN_EAST, 1},
          {EV_KEY, BTN_START, 1},
          {EV_KEY, BTN_START, 0}},
         "+A -A +B +Start -Start"},
        {"north and west are both X (drivers disagree which is which); shoulders and select",
         kStandard,
         {{EV_KEY, BTN_NORTH, 1},
          {EV_KEY, BTN_WEST, 1},
          {EV_KEY, BTN_TL, 1},
          {EV_KEY, BTN_TR, 1},
          {EV_KEY, BTN_SELECT, 1}},
         "+X +L1 +R1 +Back"},
        {"the kernel's own key repeats and unknown buttons give nothing",
         kStandard,
         {{EV_KEY, BTN_SOUTH, 1},
          {EV_KEY, BTN_SOUTH, 2},
          {EV_KEY, BTN_SOUTH, 2},
          {EV_KEY, BTN_MODE, 1},
          {EV_KEY, BTN_THUMBL, 1}},
         "+A"},
        {"a hat: left, then straight over to right, then centred",
         kStandard,
         {{EV_ABS, ABS_HAT0X, -1}, {EV_ABS, ABS_HAT0X, 1}, {EV_ABS, ABS_HAT0X, 0}, {EV_ABS, ABS_HAT0Y, -1}},
         "+Left -Left +Right -Right +Up"},
        {"a D-pad given as buttons",
         kStandard,
         {{EV_KEY, BTN_DPAD_DOWN, 1}, {EV_KEY, BTN_DPAD_DOWN, 0}, {EV_KEY, BTN_DPAD_RIGHT, 1}},
         "+Down -Down +Right"},
        {"D-pad and stick holding the same direction: one press, let go when both are",
         kStandard,
         {{EV_ABS, ABS_HAT0Y, 1}, {EV_ABS, ABS_Y, 30000}, {EV_ABS, ABS_HAT0Y, 0}, {EV_ABS, ABS_Y, 0}},
         "+Down -Down"},
        {"the stick presses past half way and lets go only below a third",
         kStandard,
         {{EV_ABS, ABS_X, 12000}, {EV_ABS, ABS_X, 17000}, {EV_ABS, ABS_X, 12000}, {EV_ABS, ABS_X, 9000}},
         "+Right -Right"},
        {"a stick resting near the middle never presses",
         kStandard,
         {{EV_ABS, ABS_X, 3000}, {EV_ABS, ABS_Y, -4000}, {EV_ABS, ABS_X, -2500}, {EV_ABS, ABS_Y, 1500}},
         ""},
        {"the stick swept from left round to up turns once, when up leans clearly further",
         kStandard,
         {{EV_ABS, ABS_X, -30000},
          {EV_ABS, ABS_Y, -20000},
          {EV_ABS, ABS_Y, -24000},
          {EV_ABS, ABS_X, -20000},
          {EV_ABS, ABS_Y, -30000}},
         "+Left -Left +Up"},
        {"a diagonal that wobbles between the axes does not flicker",
         kStandard,
         {{EV_ABS, ABS_X, 25000}, {EV_ABS, ABS_Y, 26000}, {EV_ABS, ABS_X, 24000}, {EV_ABS, ABS_Y, 24500}},
         "+Right"},
        {"a generic joystick: numbered buttons, an axis from 0 to 255",
         kGeneric,
         {{EV_KEY, BTN_TRIGGER, 1},
          {EV_KEY, BTN_THUMB, 1},
          {EV_KEY, BTN_BASE4, 1},
          {EV_KEY, BTN_BASE3, 1},
          {EV_ABS, ABS_X, 0},
          {EV_ABS, ABS_X, 128},
          {EV_ABS, ABS_Y, 255}},
         "+A +B +Start +Back +Left -Left +Down"},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.layout, c.stream), c.presses) << c.what;
}

TEST(PadState, EventsLostAtTheDeviceLetEveryHeldButtonGo) {
    PadState state(kStandard);
    std::vector<PadEvent> out;
    state.feed(EV_KEY, BTN_SOUTH, 1, 1, out);
    state.feed(EV_ABS, ABS_HAT0X, -1, 1, out);
    state.feed(EV_ABS, ABS_Y, 32767, 1, out);
    // Drops the three presses, so that what follows counts releases alone.
    out.clear();
    // The slot is passed in so the releases carry the same pad number as the presses did.
    state.releaseAll(out, 1);
    ASSERT_EQ(out.size(), 3u) << "Left and Down (hat, stick), and A";
    for (const PadEvent& e : out) EXPECT_EQ(e.type, PadEvent::Released);
    // The stick is taken as centred again: the next lean presses anew.
    out.clear();
    // The same value as before the loss. Had the state kept its old stick position, Down would
    // still count as held and no press would come.
    state.feed(EV_ABS, ABS_Y, 32767, 1, out);
    EXPECT_EQ(out, (std::vector<PadEvent>{{PadEvent::Pressed, 1, PadButton::Down}}));
}

// Devices described as the kernel would describe them, through libevdev itself.
TEST(PadLayout, PadsAreKnownByTheirButtonsAndOtherDevicesAreNone) {
    using Device = std::unique_ptr<libevdev, decltype(&libevdev_free)>;
    // Builds a device in memory, with no node behind it. Property numbers start at 0, so -1 can
    // stand for none.
    const auto device = [](std::initializer_list<std::pair<unsigned, unsigned>> codes, int property = -1) {
        Device d(libevdev_new(), &libevdev_free);
        for (auto [type, code] : codes) {
            // libevdev needs a range for an absolute axis and takes a null pointer for keys and
            // relative axes, hence the two calls.
            if (type == EV_ABS) {
                // The fields are value, minimum, maximum, fuzz, flat and resolution. A hat runs
                // from -1 to 1, any other axis from 0 to 1023.
                const input_absinfo info{0, code == ABS_HAT0X ? -1 : 0, code == ABS_HAT0X ? 1 : 1023, 0, 0, 0};
                libevdev_enable_event_code(d.get(), type, code, &info);
            } else {
                libevdev_enable_event_code(d.get(), type, code, nullptr);
            }
        }
        if (property >= 0) libevdev_enable_property(d.get(), static_cast<unsigned>(property));
        return d;
    };
    const Device gamepad = device({{EV_KEY, BTN_SOUTH}, {EV_KEY, BTN_EAST}, {EV_ABS, ABS_X}, {EV_ABS, ABS_Y}});
    const auto layout = padLayoutOf(gamepad.get());
    // Stops the test here if there is no layout, because the next lines read through it.
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->kind, PadKind::Standard);
    EXPECT_EQ(layout->stickX.min, 0);
    EXPECT_EQ(layout->stickX.max, 1023) << "the stick's range is the device's own";

    // There are no stick axes at all: a hat is enough to give directions, and the trigger and
    // thumb buttons make it generic.
    const Device joystick = device({{EV_KEY, BTN_TRIGGER}, {EV_KEY, BTN_THUMB}, {EV_ABS, ABS_HAT0X}});
    ASSERT_TRUE(padLayoutOf(joystick.get()));
    EXPECT_EQ(padLayoutOf(joystick.get())->kind, PadKind::Generic);

    const Device keyboard = device({{EV_KEY, KEY_A}, {EV_KEY, KEY_ENTER}});
    const Device mouse = device({{EV_KEY, BTN_LEFT}, {EV_REL, REL_X}});
    // Has a pad's button and an axis, but the property marks it as an accelerometer. Tilting it
    // must not steer a snake.
    const Device motionSensors = device({{EV_ABS, ABS_X}, {EV_KEY, BTN_SOUTH}}, INPUT_PROP_ACCELEROMETER);
    // Despite its name it has a button; what it lacks is a stick or hat to give directions.
    const Device buttonlessStick = device({{EV_KEY, BTN_TRIGGER}});
    // Holds pointers because a Device is a unique_ptr and cannot be copied into the table.
    const std::pair<const char*, const Device*> others[] = {
        {"keyboard", &keyboard}, {"mouse", &mouse}, {"motion sensors", &motionSensors}, {"no stick", &buttonlessStick}};
    for (const auto& [what, d] : others) EXPECT_FALSE(padLayoutOf(d->get())) << what;
}
