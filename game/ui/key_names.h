// A key's name on the keyboard layout in use, found from its place (the X key code).
#pragma once

#include <QtGlobal>
#include <string>

namespace youlong {

// What the key at that place types on the layout in use now (upper case), the keypad's
// with "小键盘" before, the arrows as arrows; empty for a key that types nothing or
// where no X display answers (the caller keeps the name it has).
std::string keyNameOnLayout(quint32 scanCode);

}  // namespace youlong
