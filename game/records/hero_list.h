// Entering a run into a hero list of the level challenge.
#pragma once

#include <string>

#include "game/records/settings_file.h"

namespace youlong {

// Puts (name, level) before the first entry with a lower level (or first when none is
// lower); later entries move down one place and the fifth is dropped. Among equal
// levels the earlier entry stays ahead.
void insertHero(HeroList& list, const std::string& name, int level);

// A level as a hero list shows it: "蛇王" for a winner of the last level, else "00".
std::string heroLevelText(int level);

}  // namespace youlong
