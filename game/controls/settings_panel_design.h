// The settings panel Picture1 as the form designs it: its boxes, captions, lines, texts and hero rows.
#pragma once

#include <array>
#include <string>

#include "game/controls/panel_controls.h"

namespace youlong {

// The boxes picCont(0) .. picCont(6): places inside Picture1 (picCont(6) inside picCont(5)).
// picCont(2), the map preview in picCont(3), is the map browser's own record.
std::array<Panel, 7> designSettingsBoxes();

// Adds the settings panel's captions to the panels' caption array.
void addSettingsPanelCaptions(std::array<PanelLabel, kPanelCaptionCount>& captions);

// The tree Line1(0) .. Line1(6) in picCont(1), all black and 1 pixel wide.
std::array<Line, 7> designTypeTree();

// The hero list rows in picCont(6): places, levels and names.
std::array<PanelLabel, 5> designHeroPlaces();  // lblNO
std::array<PanelLabel, 5> designHeroLevels();  // lblGK
std::array<PanelLabel, 5> designHeroNames();   // lblName

// txt(0), the challenge rules in picCont(5), and txt(1), the free-play guide in picCont(4).
std::array<TextArea, 2> designPanelTexts();
// The free-play guide, ending with where the player's maps are kept (the runtime
// folder in use) and how to share one.
std::string freePlayGuide(const std::string& mapsFolder);

}  // namespace youlong
