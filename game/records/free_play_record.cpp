// The free-play record of a single player in the per-user store: read, and written whole or not at all.
#include "game/records/free_play_record.h"

#include <algorithm>
#include <cctype>

namespace youlong {

namespace {

// The reader and the writer address the same two entries of one section, so a stored record is
// what the next read finds. The score travels as decimal text and comes back through
// leadingNumber.
const char* const kApp = "Youlong";
const char* const kSection = "HighScore";
const char* const kScoreKey = "NO.1";
const char* const kNameKey = "NO.1's Name";

}  // namespace

int16_t leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    // Capping at every digit keeps a long run of digits from overflowing. The cap lies beyond the
    // score range, so the final clamp still applies: "99999999" stops at 100000 and returns 32767,
    // "-99999999" returns -32768.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value * 10 + (text[i] - '0'), 100000LL);
    if (negative) value = -value;
    return static_cast<int16_t>(std::clamp(value, -32768LL, 32767LL));
}

FreePlayRecord readFreePlayRecord(Platform& platform) {
    FreePlayRecord r;
    r.score = leadingNumber(platform.getSetting(kApp, kSection, kScoreKey, ""));
    r.holder = platform.getSetting(kApp, kSection, kNameKey, "");
    return r;
}

bool writeFreePlayRecord(Platform& platform, const FreePlayRecord& record) {
    return platform.saveSettings(kApp, kSection,
                                 {{kScoreKey, std::to_string(record.score)}, {kNameKey, record.holder}});
}

}  // namespace youlong
