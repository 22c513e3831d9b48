// A name typed by a player, as it can be stored: at most 7 characters the file's code page holds.
#pragma once

#include <string>

#include "game/records/game_rules.h"
#include "mapfile/pair_record.h"

namespace youlong {

constexpr int kNameLength = 7;
// The editor's holder box takes 8 characters.
constexpr int kMapHolderLength = 8;

// The first 7 characters of the typed text, control characters dropped, and every
// character the file's code page (GBK) cannot hold replaced by "?", so that what the
// labels show is what the files keep.
std::string storableName(const std::string& typed);

// A name read from a file or the settings store, as the labels show it: at most the
// characters its name box could have typed, without characters that print nothing. A
// damaged file can hold anything, and must not push the scores off the screen.
std::string shownName(const std::string& stored, int maxCharacters = kNameLength);
// A record holder as the labels show it: the shown name, or the default holder when
// nothing of it is left.
std::string shownHolder(const std::string& stored, int maxCharacters = kNameLength);
// Both holders of a pair record, each as shownHolder shows it.
void showPairHolders(PairRecord& pair);

}  // namespace youlong
