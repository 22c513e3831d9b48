// The form laid out on the measured screen: its labels, the panels, the preview grid and
// the grid the playfield is drawn on.
#pragma once

#include <array>
#include <cstdint>

#include "game/controls/form.h"
#include "game/controls/panel_controls.h"
#include "game/parts/form_captions.h"
#include "game/parts/grid.h"
#include "game/parts/map_browser.h"
#include "game/parts/name_boxes.h"
#include "game/parts/next_level_panel.h"
#include "game/parts/snake.h"
#include "game/platform/platform.h"
#include "game/records/game_settings.h"
#include "game/records/player_options.h"

namespace youlong {

// What the layout reads and places, which the game hands to each call (Game::formPieces):
// the form's labels and their captions, the grid worked out from the screen, the score
// board's shape from the settings (one player or a pair), the area played on from the
// options (the whole screen, or its middle 4:3 with the whole map); the boxes centred on
// the screen, the map browser's preview grid, and the shapes made one cell large.
struct FormPieces {
    FormLabels& labels;
    FormCaptions& captions;
    Grid& grid;
    const GameSettings& settings;
    const PlayerOptions& options;
    Panel& settingsPanel;                 // Picture1
    std::array<Panel, 7>& settingsPages;  // its picCont boxes
    NameBoxes& nameBoxes;
    NextLevelPanel& nextLevel;
    MapBrowser& mapBrowser;
    Panel& optionsPanel;  // PictureOptions
    std::array<SnakeState, 2>& snakes;
    Shape& food;
};

// The largest 4:3 area of a screen (twips), in whole pixels: the screen itself when it
// is 4:3; 1920 x 1080 pixels give 1440 x 1080. Centred on the screen by the window.
struct PlayArea {
    int32_t width = 0, height = 0;  // twips
};
PlayArea fourByThreeArea(int32_t screenW, int32_t screenH);

class FormLayout {
public:
    explicit FormLayout(Platform& platform) : platform_(platform) {}
    FormLayout(const FormLayout&) = delete;
    FormLayout& operator=(const FormLayout&) = delete;

    // The screen's size (or, with the whole map, its largest centred 4:3 area, which the
    // game then takes for the screen), the grid from it, and the shapes made one cell large.
    void measureScreen(const FormPieces& f);
    // The form's labels in their places on the measured screen: the title, the
    // "Game Over" banner, the lives, the countdown and the pair's score board.
    void layOutLabels(const FormPieces& f);
    // ... and the panels, the preview grid and the settings pages with them.
    void layOutForm(const FormPieces& f);
    // At the title: everything measured and laid out again for the screen's new size.
    // During a game the field keeps its grid to the end of the game (screenChangedInGame);
    // the title it returns to is laid out anew.
    void followScreenAtTitle(const FormPieces& f);
    // The score labels at the bottom of the playfield, for one player or for a pair.
    void LayoutScoreBoard(const FormPieces& f);

    int32_t screenW = 0, screenH = 0;  // the measured screen, in twips
    bool screenChangedInGame = false;

private:
    Platform& platform_;
};

}  // namespace youlong
