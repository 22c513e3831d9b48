// Keys chosen for the snakes' directions: matched by their place, refused when taken.
#include "game/parts/key_choice.h"

#include "game/parts/snake.h"

namespace youlong {

namespace {

// The game's own keys' names: the arrows as arrows, the letters as letters.
const char* const kOwnNames[2][4] = {{"←", "↑", "→", "↓"}, {"A", "W", "D", "S"}};

// Scan code 0 marks a direction without a chosen key, which then keeps the game's own key.
bool chosen(const ChosenKey& key) { return key.scanCode != 0; }

}  // namespace

int ownKeyCode(size_t snake, Direction direction) {
    const Steering& k = kSnakeTraits[snake].keys;
    // The order left, up, right, down must match the values of Direction, which index this array
    // as well as kOwnNames and kWords.
    const int codes[4] = {k.left, k.up, k.right, k.down};
    return codes[direction];
}

std::string shownKeyName(const ChosenKey& key, size_t snake, Direction direction) {
    return chosen(key) ? key.name : kOwnNames[snake][direction];
}

std::string keyNameOn(Platform& platform, const ChosenKey& key, size_t snake, Direction direction) {
    // An empty name from the platform falls back to the name stored with the key.
    const std::string onLayout = chosen(key) ? platform.keyName(key.scanCode) : std::string();
    return onLayout.empty() ? shownKeyName(key, snake, direction) : onLayout;
}

std::string steeringKeysWord(Platform& platform, const SnakeKeys& keys, size_t snake) {
    // One chosen key is enough to have all four spelled out: with only up moved to I, snake 1 gets
    // "I ← ↓ →".
    const bool own = !chosen(keys[0]) && !chosen(keys[1]) && !chosen(keys[2]) && !chosen(keys[3]);
    if (snake == 0 && own) return "方向键";
    std::string word;
    for (Direction d : {kGoUp, kGoLeft, kGoDown, kGoRight}) {
        if (!word.empty()) word += ' ';
        word += keyNameOn(platform, keys[d], snake, d);
    }
    return word;
}

int steeringCode(const std::array<SnakeKeys, 2>& keys, int code, uint32_t scanCode) {
    // Chosen keys of both snakes are matched before any own key is silenced. If snake 1's up is
    // put on W and snake 2's up elsewhere, W must give snake 1's up code; the loop below, run
    // first, would return 0.
    for (size_t s = 0; s < 2; ++s)
        for (int d = 0; d < 4; ++d)
            if (chosen(keys[s][static_cast<size_t>(d)]) && keys[s][static_cast<size_t>(d)].scanCode == scanCode)
                return ownKeyCode(s, static_cast<Direction>(d));
    for (size_t s = 0; s < 2; ++s)
        for (int d = 0; d < 4; ++d)
            if (chosen(keys[s][static_cast<size_t>(d)]) && code == ownKeyCode(s, static_cast<Direction>(d))) return 0;
    return code;
}

std::string refusalOf(const std::array<SnakeKeys, 2>& keys, const KeyPress& key, size_t snake, Direction direction) {
    switch (key.code) {
    case kKeySpace: return "空格键用于暂停，不能用作方向键";
    case kKeyTab: return "Tab 键用于在面板里移动标记，不能用作方向键";
    case kKeyEnter: return "回车键用于重新开始，不能用作方向键";
    case kKeyEsc: return "Esc 键用于返回，不能用作方向键";
    case kKeyM: return "M 键用于开关声音，不能用作方向键";
    case kKeyG: return "G 键用于在两局之间开关与纪录同跑，不能用作方向键";
    default: break;
    }
    // A place of 0 could not be stored as a choice, since chosen() would read it as none.
    if (key.scanCode == 0) return "认不出这个键在键盘上的位置，请换一个键";
    for (size_t s = 0; s < 2; ++s)
        for (int d = 0; d < 4; ++d) {
            // The direction being set is skipped, so its present key can be picked again.
            if (s == snake && d == direction) continue;
            const ChosenKey& held = keys[s][static_cast<size_t>(d)];
            // A chosen key is compared by place, an own key by code. An own key whose direction
            // has moved to another key no longer counts as held, so it can be picked.
            const bool same = chosen(held) ? held.scanCode == key.scanCode
                                           : key.code != 0 && key.code == ownKeyCode(s, static_cast<Direction>(d));
            if (same)
                return "“" + key.name + "”已是" + snakeWord(s) + "的“" + directionWord(static_cast<Direction>(d)) +
                       "”键";
        }
    return {};
}

const char* snakeWord(size_t snake) { return snake == 0 ? "蛇一" : "蛇二"; }

const char* directionWord(Direction direction) {
    static const char* const kWords[4] = {"左", "上", "右", "下"};
    return kWords[direction];
}

}  // namespace youlong
