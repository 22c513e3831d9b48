// The game window at design time: its labels, shapes and timers as the form defines them.
#include "game/core/game.h"

namespace youlong {

namespace {

constexpr const char* kFangSong = "仿宋_GB2312";

struct LabelDesign {
    const char* caption;
    Colour colour;
    Font font;
};

Font fangSong(double size) { return Font{kFangSong, size, false, false}; }

// Captions, colours and fonts of lbl(0) .. lbl(23), in the order of FormLabel.
const LabelDesign kLabels[kFormLabelCount] = {
    {"开始", kMagenta, fangSong(42)},
    {"开始", kBlue, fangSong(42)},
    {"设置", kMagenta, fangSong(42)},
    {"设置", kBlue, fangSong(42)},
    {"退出", kMagenta, fangSong(42)},
    {"退出", kBlue, fangSong(42)},
    {"00", kRed, fangSong(42)},
    {"程序设计:游龙小组", kBlue, fangSong(26.25)},
    {"000", kBlue, fangSong(42)},
    {"挑战", kMagenta, fangSong(26.25)},
    {"(保持者)", kBlue, fangSong(36)},
    {"000", kBlue, fangSong(42)},
    {"Game Over", kRed, Font{"Trebuchet MS", 42, true, false}},
    {"00", kGreen, fangSong(42)},
    {"游 龙", kGreen, fangSong(42)},
    {"无双", kBlue, Font{kFangSong, 72, false, true}},
    {"(保持者123)", kBlue, fangSong(36)},
    {"000", kMagenta, fangSong(36)},
    {"000", kBlue, fangSong(42)},
    {"(保持者123)", kBlue, fangSong(36)},
    {"000", kBlue, fangSong(42)},
    {"000", kMagenta, fangSong(36)},
    {"000", kBlue, fangSong(42)},
    {"000", kBlue, fangSong(42)},
};

// Shown at start-up: the six menu words, the credit and the two title words.
bool visibleAtDesign(int i) {
    return i <= kLblQuitLit || i == kLblCredit || i == kLblTitleYoulong || i == kLblTitleWushuang;
}

}  // namespace

Game::Game(Platform& platform)
    : clock(platform, *this),
      captions(lbl, platform),
      files(platform),
      challenge(platform, *this),
      mapBrowser(*this),
      optionsPanel(options, platform, focus, *this),
      settingsPanel(settings, lblC, mapBrowser, optionsPanel, platform, files.appDir, focus, *this),
      nameBoxes(*this),
      layout(platform),
      recordReplay(platform),
      platform_(platform) {
    attachTimers();
    for (int i = 0; i < kFormLabelCount; ++i) {
        Label& l = lbl[static_cast<size_t>(i)];
        l.foreColour = kLabels[i].colour;
        l.font = kLabels[i].font;
        l.visible = visibleAtDesign(i);
        captions.setCaption(i, kLabels[i].caption);
    }
    lbl[kLblGameOver].top = 1020;

    snakes[0].body[0].kind = ShapeKind::RoundedRectangle;
    snakes[0].body[0].fillColour = kHead1;
    snakes[1].body[0].kind = ShapeKind::RoundedRectangle;
    snakes[1].body[0].fillColour = kHead2;
    playfield.Block[0].kind = ShapeKind::RoundedRectangle;
    playfield.Block[0].fillColour = kObstacle;
    imgFood.kind = ShapeKind::Circle;
    imgFood.fillColour = kFoodOnePlayer;
    // No time limit until a round sets one, so a watch pass before any round ends nothing.
    timeLeft = 999;
}

FoodField Game::foodField() { return {grid, snakes, playfield.Block, imgFood, settings, recorder, platform_}; }

FormPieces Game::formPieces() {
    return {lbl,
            captions,
            grid,
            settings,
            options,
            settingsPanel.Picture1,
            settingsPanel.picCont,
            nameBoxes,
            challenge.nextLevel,
            mapBrowser,
            optionsPanel.PictureOptions,
            snakes,
            imgFood};
}

}  // namespace youlong
