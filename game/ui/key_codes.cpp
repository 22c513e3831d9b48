// Qt's keys as the virtual-key codes and shift states the game's key handler expects.
#include "game/ui/key_codes.h"

#include <QChar>
#include <QKeySequence>

namespace youlong {

namespace {

// The letters of a US keyboard by the X key codes of their places (the evdev and the
// older xfree86 keymaps agree on the letter rows).
int letterAtPlace(quint32 scanCode) {
    static constexpr struct {
        quint32 first;
        const char* letters;
    } kRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (const auto& row : kRows) {
        const quint32 length = static_cast<quint32>(std::char_traits<char>::length(row.letters));
        if (scanCode >= row.first && scanCode < row.first + length) return row.letters[scanCode - row.first];
    }
    return 0;
}

// A letter of another script than Latin (Cyrillic, Greek, ...): Qt gives such keys
// their letter's code point.
bool isNonLatinLetter(int qtKey) {
    if (qtKey <= 0 || qtKey > 0xFFFF) return false;
    const QChar c(static_cast<char16_t>(qtKey));
    return c.isLetter() && c.script() != QChar::Script_Latin;
}

}  // namespace

int virtualKeyCode(int qtKey, quint32 scanCode) {
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;  // Shift+Tab is the Tab key too
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: break;
    }
    // Qt numbers letters and digits as the virtual keys do: 'A' is 65, '0' is 48.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // A layout without Latin letters keeps W/A/S/D where a US keyboard has them.
    if (isNonLatinLetter(qtKey)) return letterAtPlace(scanCode);
    return 0;
}

std::string keyName(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
    const QString keypad = modifiers.testFlag(Qt::KeypadModifier) ? QStringLiteral("小键盘") : QString();
    switch (qtKey) {
    case Qt::Key_Left: return (keypad + QStringLiteral("←")).toStdString();
    case Qt::Key_Up: return (keypad + QStringLiteral("↑")).toStdString();
    case Qt::Key_Right: return (keypad + QStringLiteral("→")).toStdString();
    case Qt::Key_Down: return (keypad + QStringLiteral("↓")).toStdString();
    default: break;
    }
    if (text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace())
        return (keypad + text.toUpper()).toStdString();
    const QString name =
        qtKey > 0 && qtKey != Qt::Key_unknown ? QKeySequence(qtKey).toString(QKeySequence::NativeText) : QString();
    if (!name.isEmpty()) return (keypad + name).toStdString();
    return "键" + std::to_string(scanCode);
}

int qtKeyOf(int virtualKey) {
    switch (virtualKey) {
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    default: break;
    }
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) return virtualKey;
    return 0;
}

}  // namespace youlong
