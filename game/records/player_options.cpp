// The players' options in the per-user store: read value by value (a bad value is its
// default), written whole or not at all.
#include "game/records/player_options.h"

#include <cctype>
#include <set>

namespace youlong {

namespace {

// Turns the options into text values of one store section and back. The table from optionRows
// drives both directions, so a plain option needs only its row there to be read and written. The
// eight steering keys are handled beside it, under names built from snake and direction. Reading
// starts from a default PlayerOptions and replaces only what proves valid, while writing gathers
// everything for a single save.
const char* const kApp = "Youlong";
const char* const kSection = "Options";
const char* const kDirectionNames[4] = {"Left", "Up", "Right", "Down"};

// "Snake1Up": the store's key of one snake's direction.
std::string keyStoreKey(size_t snake, size_t direction) {
    return "Snake" + std::to_string(snake + 1) + kDirectionNames[direction];
}

// A whole decimal number, nothing else; -1 for any other text.
int wholeNumber(const std::string& text) {
    // Nine digits at most keep std::stoi within a 32-bit int: 999999999 fits, while a longer text
    // could make it throw.
    if (text.empty() || text.size() > 9) return -1;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoi(text);
}

// "<key code> <name>"; the game's own key for anything else.
ChosenKey readChosenKey(const std::string& text) {
    // Only the first space divides, so a key's name may itself contain spaces. Without a space the
    // whole text is taken as the code, and the npos test below then rejects it: "38 W" is
    // accepted, "38" and "38 " are not.
    const size_t space = text.find(' ');
    const int code = wholeNumber(text.substr(0, space));
    if (code <= 0 || code > 255 || space == std::string::npos || space + 1 >= text.size()) return {};
    return ChosenKey{static_cast<uint32_t>(code), text.substr(space + 1)};
}

std::string storedKey(const ChosenKey& key) {
    // Code 0 stands for the game's own key and is stored as empty text, which readChosenKey turns
    // back into a default ChosenKey.
    return key.scanCode == 0 ? std::string() : std::to_string(key.scanCode) + " " + key.name;
}

}  // namespace

const std::vector<OptionRow>& optionRows() {
    // The store keys are what saved values are found by: rename one and the player's saved choice
    // reads as missing.
    static const std::vector<OptionRow> rows = {
        optionRow<&PlayerOptions::sound>("Sound", "声音（M 键随时开关）"),
        optionRow<&PlayerOptions::colourSafe>("ColourSafe", "色盲友好配色：明暗也不同，纯色底"),
        optionRow<&PlayerOptions::wholeMap>("WholeMap", "完整地图：宽屏上只用中间 4:3 的区域，24×18 的地图整张可见"),
        optionRow<&PlayerOptions::padsSwapped>("PadsSwapped", "手柄对调（手柄1操纵蛇2）"),
        optionRow<&PlayerOptions::padsOff>("PadsOff", "不用手柄"),
        optionRow<&PlayerOptions::computer>("Computer", "电脑控制蛇二"),
        optionRow<&PlayerOptions::computerStrength>("ComputerStrength", "电脑强度", {"新手", "老手", "高手"}),
        optionRow<&PlayerOptions::raceRecord>("RaceRecord", "与纪录同跑（G 键在两局之间开关）"),
    };
    return rows;
}

PlayerOptions readPlayerOptions(Platform& platform) {
    PlayerOptions options;
    for (const OptionRow& row : optionRows()) {
        // A missing value comes back as the empty fallback, becomes -1 and fails the range test,
        // so the default stays. With three strengths, 0 to 2 are taken and 3 is ignored.
        const int value = wholeNumber(platform.getSetting(kApp, kSection, row.storeKey, ""));
        if (value >= 0 && value < row.count()) row.set(options, value);
    }
    std::set<uint32_t> taken;
    bool twice = false;
    for (size_t s = 0; s < 2; ++s)
        for (size_t d = 0; d < 4; ++d) {
            ChosenKey& key = options.keys[s][d];
            key = readChosenKey(platform.getSetting(kApp, kSection, keyStoreKey(s, d), ""));
            // insert reports false for a code already seen, on either snake. Code 0 is left out
            // because several directions may keep the game's own key.
            if (key.scanCode != 0 && !taken.insert(key.scanCode).second) twice = true;
        }
    // One code on two directions drops all eight choices, not just the clashing pair.
    if (twice) options.keys = {};
    return options;
}

bool writePlayerOptions(Platform& platform, const PlayerOptions& options) {
    Platform::SettingValues values;
    for (const OptionRow& row : optionRows()) values.emplace_back(row.storeKey, std::to_string(row.get(options)));
    for (size_t s = 0; s < 2; ++s)
        for (size_t d = 0; d < 4; ++d) values.emplace_back(keyStoreKey(s, d), storedKey(options.keys[s][d]));
    // Everything goes in one call, since saveSettings promises all or none only for the values
    // handed over together.
    return platform.saveSettings(kApp, kSection, values);
}

}  // namespace youlong
