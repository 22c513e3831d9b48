// A pad's buttons and axes as the kernel reports them, and the presses they make.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/pads/pad_events.h"

struct libevdev;

namespace youlong {

// The range an axis reports between its two ends.
struct AxisRange {
    int min = -32768, max = 32767;
};

struct PadLayout {
    PadKind kind = PadKind::Standard;
    AxisRange stickX, stickY;  // the left stick (ABS_X, ABS_Y)
};

// The layout of an evdev device, or nothing when it is no pad: a gamepad (BTN_SOUTH), or
// a joystick with numbered buttons (BTN_TRIGGER) and a stick or a hat. A pad's motion
// sensors and touchpad come as devices of their own, and are no pads.
std::optional<PadLayout> padLayoutOf(const libevdev* device);

// One pad's held buttons. Fed the device's events one by one (type, code, value as in
// struct input_event), it gives the presses and releases they make. A direction is held
// while its D-pad button, its hat or the stick holds it; the stick holds one direction
// at a time, the axis it leans along most, so that a stick swept round a corner turns once.
class PadState {
public:
    explicit PadState(const PadLayout& layout) : layout_(layout) {}

    // Every held button let up: the device's events were lost and are read anew.
    void releaseAll(std::vector<PadEvent>& out, int slot);
    // Presses and releases of one event, for the pad in slot.
    void feed(int type, int code, int value, int slot, std::vector<PadEvent>& out);

    bool held(PadButton button) const { return held_[index(button)]; }

private:
    static constexpr size_t kButtons = 11;
    enum Source { kDpad, kHat, kStick, kSources };
    static size_t index(PadButton b) { return static_cast<size_t>(b); }
    std::optional<PadButton> buttonOf(int code) const;
    void setSource(Source source, PadButton direction, bool on, int slot, std::vector<PadEvent>& out);
    void setButton(PadButton button, bool on, int slot, std::vector<PadEvent>& out);
    void updateStick(int slot, std::vector<PadEvent>& out);

    PadLayout layout_;
    std::array<bool, kButtons> held_{};
    // Which sources hold each direction (Up, Down, Left, Right).
    std::array<std::array<bool, kSources>, 4> directionBy_{};
    double stickX_ = 0, stickY_ = 0;  // -1 .. 1
    std::optional<PadButton> stickHolds_;
};

}  // namespace youlong
