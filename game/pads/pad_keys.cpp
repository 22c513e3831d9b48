// Which key a pad's button stands for.
#include "game/pads/pad_keys.h"

namespace youlong {

int snakeOfPad(int slot, bool twoPlayer, bool swapped) {
    if (!twoPlayer) return slot >= 0 ? 0 : -1;
    if (slot != 0 && slot != 1) return -1;
    return swapped ? 1 - slot : slot;
}

namespace {

int directionKey(const Steering& keys, PadButton button) {
    switch (button) {
    case PadButton::Up: return keys.up;
    case PadButton::Down: return keys.down;
    case PadButton::Left: return keys.left;
    case PadButton::Right: return keys.right;
    default: return 0;
    }
}

constexpr Steering kArrows{kKeyLeft, kKeyUp, kKeyRight, kKeyDown};

// Start goes on after a pause as a steering key does: the direction in force, so the
// snake keeps its way and no step comes early. A pause before any snake moved has no
// such key: a direction goes on then, as with the keyboard.
PadKey goOnKey(const PadScene& scene, int snake) {
    if (snake >= 0 && scene.dir[static_cast<size_t>(snake)] != 0) return {scene.dir[static_cast<size_t>(snake)]};
    const int other = 1 - (snake < 0 ? 0 : snake);
    if (scene.twoPlayer && scene.dir[static_cast<size_t>(other)] != 0) return {scene.dir[static_cast<size_t>(other)]};
    return {};
}

}  // namespace

PadKey padKey(const PadScene& scene, int slot, PadButton button) {
    const int snake = snakeOfPad(slot, scene.twoPlayer, scene.swapped);
    switch (button) {
    case PadButton::Up:
    case PadButton::Down:
    case PadButton::Left:
    case PadButton::Right:
        if (!scene.playScreen) return {directionKey(kArrows, button)};
        if (snake < 0) return {};
        return {directionKey(scene.steering[static_cast<size_t>(snake)], button)};
    case PadButton::A: return {kKeyEnter};
    case PadButton::B: return {kKeyEsc};
    case PadButton::X: return {kKeySpace};
    case PadButton::Start:
        // Out of a live round it starts, as Enter does: the title's word, the next round.
        if (!scene.playScreen || !scene.roundLive) return {kKeyEnter};
        if (scene.paused) return goOnKey(scene, snake);
        return {kKeySpace};
    case PadButton::Back:
    case PadButton::R1: return scene.playScreen ? PadKey{} : PadKey{kKeyTab};
    case PadButton::L1: return scene.playScreen ? PadKey{} : PadKey{kKeyTab, true};
    }
    return {};
}

}  // namespace youlong
