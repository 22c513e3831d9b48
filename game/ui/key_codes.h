// Qt's keys as the virtual-key codes and shift states the game's key handler expects.
#pragma once

#include <Qt>

namespace youlong {

// The virtual-key code of a Qt key, or 0 for a key the game has no code for.
// Letters give the same code with or without Shift. A letter of a non-Latin layout
// (Russian, Greek) gives the Latin letter at its place on the keyboard, found from
// its X key code scanCode; Latin layouts keep their own letters.
int virtualKeyCode(int qtKey, quint32 scanCode = 0);

// The Qt key of a virtual-key code the game gives Qt keys for (Enter, Esc, Space, Tab,
// the arrows, letters and digits), or 0.
int qtKeyOf(int virtualKey);

}  // namespace youlong
