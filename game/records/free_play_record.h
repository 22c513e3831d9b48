// The free-play record of a single player, kept in the per-user settings store.
#pragma once

#include <cstdint>
#include <string>

#include "game/platform/platform.h"

namespace youlong {

struct FreePlayRecord {
    int16_t score = 0;   // "NO.1", stored as decimal text
    std::string holder;  // "NO.1's Name"; empty when never stored
};

// The number at the start of a text, as the store's readers take it: leading blanks,
// an optional sign and the digits up to the first other character; 0 when there are
// none. Clamped to the range of a score.
int16_t leadingNumber(const std::string& text);

FreePlayRecord readFreePlayRecord(Platform& platform);

// Stores score and holder as one change of the store: a failed or interrupted write
// leaves the old record whole.
bool writeFreePlayRecord(Platform& platform, const FreePlayRecord& record);

}  // namespace youlong
