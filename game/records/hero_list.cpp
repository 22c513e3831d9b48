// The hero lists' order rule and the "蛇王" title.
#include "game/records/hero_list.h"

#include <algorithm>

#include "game/controls/number_format.h"
#include "game/records/game_rules.h"

namespace youlong {

// Keeps a five-place list in falling order of level by shifting entries down to make room, and
// turns a level into its shown text.
void insertHero(HeroList& list, const std::string& name, int level) {
    int p = 0;
    while (p < 5 && list.levels[p] >= level) ++p;
    if (p == 5) p = 0;
    // Runs from the bottom up so no entry is overwritten before it is copied: with p = 2, place 3
    // goes to 4, then 2 to 3.
    for (int i = 3; i >= p; --i) {
        list.names[i + 1] = list.names[i];
        list.levels[i + 1] = list.levels[i];
    }
    list.names[p] = name;
    list.levels[p] = static_cast<int16_t>(std::clamp(level, -32768, 32767));
}

std::string heroLevelText(int level) { return level > kLastLevel ? "蛇王" : format00(level); }

}  // namespace youlong
