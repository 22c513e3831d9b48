// The name boxes picShow(0) and picShow(2): their fields, their key handlers, and the commands they give the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"

namespace youlong {

// What the name boxes ask of the game; the game implements it (name_entry.cpp).
class NameBoxCommands {
public:
    virtual ~NameBoxCommands() = default;
    // One player's name was given: the record or the hero-list entry is stored under it,
    // the box is closed and play goes on.
    virtual void soloNameGiven(const std::string& name) = 0;
    // The pair's two names were given: likewise for a pair.
    virtual void pairNamesGiven(const std::string& name1, const std::string& name2) = 0;
    // The keys go to another box (Enter in the pair's first field).
    virtual void giveKeysTo(Focus box) = 0;
};

class NameBoxes {
public:
    // The boxes' titles and player captions are panel captions.
    NameBoxes(std::array<PanelLabel, kPanelCaptionCount>& captions, NameBoxCommands& game)
        : lblC_(captions), game_(game) {}
    NameBoxes(const NameBoxes&) = delete;
    NameBoxes& operator=(const NameBoxes&) = delete;

    // A box shown under its headline with empty fields, the keys in its (first) field;
    // the pair's box names each player with his score when it is given.
    void openSolo(const std::string& headline);
    void openPair(const std::string& headline, std::optional<std::array<int16_t, 2>> scores);
    // ... or hidden again.
    void closeSolo() { picShow[0].visible = false; }
    void closePair() { picShow[2].visible = false; }
    bool shown() const { return picShow[0].visible || picShow[2].visible; }

    void Text1_KeyPress(int keyAscii);
    void Text3_KeyPress(int keyAscii);
    void Text4_KeyPress(int keyAscii);
    // The player typed in a name box: the box keeps what it can store (TextBox::setText).
    void Text_Change(Focus box, const std::string& typed);

    // The boxes, read by the window: picShow[0] for one player, picShow[2] for a pair (1 is unused).
    std::array<Panel, 3> picShow{{{0, 0, 4755, 3435, false}, {}, {0, 0, 4755, 3615, false}}};
    TextBox Text1{"", 7, 300, 1740, 4155, 555};  // one player's name
    TextBox Text3{"", 7, 480, 1320, 3855, 555};  // player one of a pair
    TextBox Text4{"", 7, 480, 2340, 3855, 555};  // player two of a pair

private:
    std::array<PanelLabel, kPanelCaptionCount>& lblC_;
    NameBoxCommands& game_;
};

}  // namespace youlong
