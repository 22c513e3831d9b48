// Typed names cut to the name fields' length and to what GBK can hold.
#include "game/records/player_name.h"

#include "game/controls/panel_controls.h"
#include "mapfile/text_codec.h"

namespace youlong {

std::string storableName(const std::string& typed) { return fromGbk(toGbk(limitCharacters(typed, kNameLength))); }

std::string shownName(const std::string& stored, int maxCharacters) { return limitCharacters(stored, maxCharacters); }

std::string shownHolder(const std::string& stored, int maxCharacters) {
    const std::string shown = shownName(stored, maxCharacters);
    return shown.empty() ? kDefaultHolder : shown;
}

void showPairHolders(PairRecord& pair) {
    pair.name1 = shownHolder(pair.name1);
    pair.name2 = shownHolder(pair.name2);
}

}  // namespace youlong
