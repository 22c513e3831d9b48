// What the pad reader tells of a pad: plugged in, let go, a button pressed or let up.
#pragma once

namespace youlong {

// The buttons the game reads, named as on a common pad. The D-pad, the hat and the left
// stick all give the four directions; X stands for either face button beside A and B.
enum class PadButton { Up, Down, Left, Right, A, B, X, Start, Back, L1, R1 };
inline bool isDirection(PadButton b) { return b <= PadButton::Right; }  // the four come first

// How a pad's buttons were found: the kernel's standard gamepad codes, or a joystick's
// numbered buttons taken in the order most pads give them.
enum class PadKind { Standard, Generic };

struct PadEvent {
    enum Type { Plugged, Unplugged, Pressed, Released };
    Type type;
    int slot;                          // 0 for the first pad, 1 for the second, ...: a pad keeps its slot while plugged
    PadButton button = PadButton::A;   // for Pressed and Released
    PadKind kind = PadKind::Standard;  // for Plugged
    bool operator==(const PadEvent&) const = default;
};

}  // namespace youlong
