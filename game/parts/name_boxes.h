// The name boxes picShow(0) and picShow(2): their fields and their key handlers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/controls/captions.h"
#include "game/controls/panel_controls.h"

namespace youlong {

// What a given name means, a rule of the game above the boxes: it implements it
// (game/core/name_entry.cpp).
class NamesGiven {
public:
    virtual ~NamesGiven() = default;
    // One player's name was given: the record or the hero-list entry is stored under it,
    // the box is closed and play goes on.
    virtual void soloNameGiven(const std::string& name) = 0;
    // The pair's two names were given: likewise for a pair.
    virtual void pairNamesGiven(const std::string& name1, const std::string& name2) = 0;
};

class NameBoxes {
public:
    explicit NameBoxes(NamesGiven& names) : names_(names) {}
    NameBoxes(const NameBoxes&) = delete;
    NameBoxes& operator=(const NameBoxes&) = delete;

    // A box shown under its headline with empty fields, the keys in its (first) field;
    // the pair's box names each player with his score when it is given. The boxes'
    // titles and player captions are panel captions (the game's lblC); the keys go where
    // `focus` says.
    void openSolo(const std::string& headline, std::array<PanelLabel, kPanelCaptionCount>& captions, Focus& focus);
    void openPair(const std::string& headline, std::optional<std::array<int16_t, 2>> scores,
                  std::array<PanelLabel, kPanelCaptionCount>& captions, Focus& focus);
    // ... or hidden again.
    void closeSolo() { picShow[0].visible = false; }
    void closePair() { picShow[2].visible = false; }
    bool shown() const { return picShow[0].visible || picShow[2].visible; }

    void Text1_KeyPress(int keyAscii);
    // Enter gives the keys to Text4; in either field Tab (or Shift+Tab) gives them to
    // the other one, the two fields taking turns either way.
    void Text3_KeyPress(int keyAscii, Focus& focus);
    void Text4_KeyPress(int keyAscii, Focus& focus);
    // The player typed in a name box: the box keeps what it can store (TextBox::setText).
    void Text_Change(Focus box, const std::string& typed);

    // The boxes, read by the window: picShow[0] for one player, picShow[2] for a pair (1 is unused).
    std::array<Panel, 3> picShow{{{0, 0, 4755, 3435, false}, {}, {0, 0, 4755, 3615, false}}};
    TextBox Text1{"", 7, 300, 1740, 4155, 555};  // one player's name
    TextBox Text3{"", 7, 480, 1320, 3855, 555};  // player one of a pair
    TextBox Text4{"", 7, 480, 2340, 3855, 555};  // player two of a pair

private:
    NamesGiven& names_;
};

}  // namespace youlong
