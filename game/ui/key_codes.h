// Qt's keys as the virtual-key codes and shift states the game's key handler expects.
#pragma once

#include <QString>
#include <Qt>
#include <string>

namespace youlong {

// The virtual-key code of a Qt key, or 0 for a key the game has no code for.
// Letters give the same code with or without Shift. A letter of a non-Latin layout
// (Russian, Greek) gives the Latin letter at its place on the keyboard, found from
// its X key code scanCode; Latin layouts keep their own letters.
int virtualKeyCode(int qtKey, quint32 scanCode = 0);

// A key's name as the player's layout shows it: the arrows as arrows, a key that types
// a character as that character (upper case), others by Qt's name for them ("Shift",
// "F5"), the keypad's with "小键盘" before.
std::string keyName(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers, quint32 scanCode);

// The Qt key of a virtual-key code the game gives Qt keys for (Enter, Esc, Space, Tab,
// the arrows, letters and digits), or 0.
int qtKeyOf(int virtualKey);

}  // namespace youlong
