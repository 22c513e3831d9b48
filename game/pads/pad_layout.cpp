// A pad's buttons and axes as the kernel reports them, and the presses they make.
#include "game/pads/pad_layout.h"

#include <libevdev/libevdev.h>

#include <cmath>

namespace youlong {

namespace {

// The stick presses its direction past half way and lets it go below a third, so that
// a stick resting near the middle never flickers; it turns to the other axis only once
// that axis leans clearly further.
constexpr double kPress = 0.5, kRelease = 0.3, kSwitchMargin = 0.15;

constexpr PadButton kDirections[] = {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right};

// Maps the reported range onto -1 to 1: with 0..255, a value of 0 gives -1, 255 gives 1 and 128
// about 0.004. An empty or reversed range gives 0, a centred stick, and so avoids a division by
// zero.
double normalised(int value, const AxisRange& range) {
    if (range.max <= range.min) return 0;
    return 2.0 * (value - range.min) / double(range.max - range.min) - 1.0;
}

}  // namespace

// BTN_SOUTH is tried before BTN_TRIGGER, so a device with both codes is read as Standard. The kind
// picked here decides which table buttonOf uses later.
std::optional<PadLayout> padLayoutOf(const libevdev* device) {
    auto* d = const_cast<libevdev*>(device);  // libevdev's readers take no const
    if (libevdev_has_property(d, INPUT_PROP_ACCELEROMETER)) return std::nullopt;
    PadLayout layout;
    if (libevdev_has_event_code(d, EV_KEY, BTN_SOUTH)) {
        layout.kind = PadKind::Standard;
    } else if (libevdev_has_event_code(d, EV_KEY, BTN_TRIGGER) &&
               (libevdev_has_event_code(d, EV_ABS, ABS_X) || libevdev_has_event_code(d, EV_ABS, ABS_HAT0X))) {
        layout.kind = PadKind::Generic;
    } else {
        return std::nullopt;
    }
    // The pairs hold pointers into layout, so the loop writes the ranges in place. An axis the
    // device lacks keeps the default range of AxisRange.
    for (auto [code, range] : {std::pair{ABS_X, &layout.stickX}, std::pair{ABS_Y, &layout.stickY}}) {
        if (const input_absinfo* info = libevdev_get_abs_info(d, static_cast<unsigned>(code)))
            *range = {info->minimum, info->maximum};
    }
    return layout;
}

std::optional<PadButton> PadState::buttonOf(int code) const {
    // The D-pad codes are the same for both kinds, so they are settled before the kinds part ways.
    switch (code) {
    case BTN_DPAD_UP: return PadButton::Up;
    case BTN_DPAD_DOWN: return PadButton::Down;
    case BTN_DPAD_LEFT: return PadButton::Left;
    case BTN_DPAD_RIGHT: return PadButton::Right;
    default: break;
    }
    if (layout_.kind == PadKind::Standard) {
        switch (code) {
        case BTN_SOUTH: return PadButton::A;
        case BTN_EAST: return PadButton::B;
        // Drivers disagree on which of the two is north and which west; both are X here.
        case BTN_NORTH:
        case BTN_WEST: return PadButton::X;
        case BTN_START: return PadButton::Start;
        case BTN_SELECT: return PadButton::Back;
        case BTN_TL: return PadButton::L1;
        case BTN_TR: return PadButton::R1;
        default: return std::nullopt;
        }
    }
    // A joystick's numbered buttons: 1 and 2 are the two main ones, the ninth and
    // tenth select and start on most pads of this kind.
    switch (code - BTN_TRIGGER) {
    case 0: return PadButton::A;
    case 1: return PadButton::B;
    case 2:
    case 3: return PadButton::X;
    case 4: return PadButton::L1;
    case 5: return PadButton::R1;
    case 8: return PadButton::Back;
    case 9: return PadButton::Start;
    default: return std::nullopt;
    }
}

void PadState::setButton(PadButton button, bool on, int slot, std::vector<PadEvent>& out) {
    // Only a change makes an event, so presses and releases of a button alternate. Callers may
    // therefore set the same state again freely, as the hat and stick code does.
    if (held_[index(button)] == on) return;
    held_[index(button)] = on;
    out.push_back({on ? PadEvent::Pressed : PadEvent::Released, slot, button});
}

void PadState::setSource(Source source, PadButton direction, bool on, int slot, std::vector<PadEvent>& out) {
    // The direction must be one of the first four buttons, as directionBy_ has a row for those
    // only.
    auto& by = directionBy_[index(direction)];
    by[source] = on;
    // With Left held by both hat and stick, letting the hat go changes nothing; the release comes
    // when the last source lets go.
    setButton(direction, by[kDpad] || by[kHat] || by[kStick], slot, out);
}

void PadState::updateStick(int slot, std::vector<PadEvent>& out) {
    // The lean towards a direction, negative when the stick is on the opposite side.
    const auto along = [this](PadButton d) {
        switch (d) {
        case PadButton::Up: return -stickY_;
        case PadButton::Down: return stickY_;
        case PadButton::Left: return -stickX_;
        default: return stickX_;
        }
    };
    const auto leaning = [this](bool horizontal) {
        if (horizontal) return stickX_ < 0 ? PadButton::Left : PadButton::Right;
        return stickY_ < 0 ? PadButton::Up : PadButton::Down;
    };
    std::optional<PadButton> holds = stickHolds_;
    // A stick thrown from right 0.9 to left 0.9 has a lean of -0.9 along Right, so Right is
    // dropped here and Left taken below within the same event.
    if (holds && along(*holds) < kRelease) holds.reset();
    if (holds) {
        const bool horizontal = *holds == PadButton::Left || *holds == PadButton::Right;
        const double other = std::abs(horizontal ? stickY_ : stickX_);
        // Holding Right at 0.6, a downward 0.7 is not enough (it must pass 0.75), while 0.8 turns
        // to Down.
        if (other >= kPress && other > along(*holds) + kSwitchMargin) holds = leaning(!horizontal);
    } else if (std::max(std::abs(stickX_), std::abs(stickY_)) >= kPress) {
        // An exact diagonal goes to the horizontal axis.
        holds = leaning(std::abs(stickX_) >= std::abs(stickY_));
    }
    if (holds == stickHolds_) return;
    // The old direction is let go before the new one is pressed, so the stick never holds two.
    if (stickHolds_) setSource(kStick, *stickHolds_, false, slot, out);
    stickHolds_ = holds;
    if (holds) setSource(kStick, *holds, true, slot, out);
}

void PadState::feed(int type, int code, int value, int slot, std::vector<PadEvent>& out) {
    if (type == EV_KEY) {
        const std::optional<PadButton> button = buttonOf(code);
        if (!button || value == 2) return;  // the kernel's own repeats are no new press
        // Directions go through setSource because several sources may hold them; other buttons
        // have just one state.
        if (isDirection(*button)) setSource(kDpad, *button, value != 0, slot, out);
        else setButton(*button, value != 0, slot, out);
        return;
    }
    if (type != EV_ABS) return;
    switch (code) {
    case ABS_HAT0X:
        // Both sides are set on each event, since a hat at 0 names neither, and one that jumps
        // across must also let go of the far side.
        setSource(kHat, PadButton::Left, value < 0, slot, out);
        setSource(kHat, PadButton::Right, value > 0, slot, out);
        break;
    case ABS_HAT0Y:
        setSource(kHat, PadButton::Up, value < 0, slot, out);
        setSource(kHat, PadButton::Down, value > 0, slot, out);
        break;
    case ABS_X:
        stickX_ = normalised(value, layout_.stickX);
        // Each axis comes as its own event, so the direction is judged with the other axis's last
        // known value.
        updateStick(slot, out);
        break;
    case ABS_Y:
        stickY_ = normalised(value, layout_.stickY);
        updateStick(slot, out);
        break;
    default: break;
    }
}

void PadState::releaseAll(std::vector<PadEvent>& out, int slot) {
    for (PadButton d : kDirections) {
        // The sources are cleared first and setButton called directly, so a direction held by
        // several gives a single release.
        directionBy_[index(d)] = {};
        setButton(d, false, slot, out);
    }
    for (size_t i = 4; i < kButtons; ++i) setButton(static_cast<PadButton>(i), false, slot, out);
    stickX_ = stickY_ = 0;
    // Were the old direction kept, updateStick would find it unchanged on the next lean that way
    // and press nothing.
    stickHolds_.reset();
}

}  // namespace youlong
