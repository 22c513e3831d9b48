// Qt's keys as the virtual-key codes and shift states the game's key handler expects.
#pragma once

#include <Qt>

namespace youlong {

// The virtual-key code of a Qt key, or 0 for a key the game has no code for.
// Letters give the same code with or without Shift.
int virtualKeyCode(int qtKey);

// The shift state: 1 Shift, 2 Ctrl, 4 Alt, added up.
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace youlong
