// The form laid out on the measured screen: the labels, the title menu, the panels, the
// preview grid and the score board; again at the title when the screen's size changes.
#include "game/parts/form_layout.h"

#include <algorithm>

namespace youlong {

namespace {

// Centres a box of its own size on the screen.
void centre(Panel& panel, int32_t screenW, int32_t screenH) {
    panel.left = (screenW - panel.width) / 2;
    panel.top = (screenH - panel.height) / 2;
}

}  // namespace

PlayArea fourByThreeArea(int32_t screenW, int32_t screenH) {
    constexpr int32_t kTwips = 15;  // a pixel
    const int32_t w = screenW / kTwips, h = screenH / kTwips;
    // Rounded to the nearest pixel; a screen wider than 4:3 keeps its height, a taller one its width.
    const int32_t areaW = std::min<int32_t>(w, (h * 4 + 1) / 3), areaH = std::min<int32_t>(h, (w * 3 + 2) / 4);
    return {areaW * kTwips, areaH * kTwips};
}

void FormLayout::measureScreen(const FormPieces& f) {
    screenW = platform_.screenWidthTwips();
    screenH = platform_.screenHeightTwips();
    if (f.options.wholeMap) {
        const PlayArea area = fourByThreeArea(screenW, screenH);
        screenW = area.width;
        screenH = area.height;
    }
    f.grid.compute(screenW, screenH);
    const auto cell = static_cast<float>(f.grid.cellSize);
    for (Shape* shape : {&f.snakes[0].body[0], &f.snakes[1].body[0], &f.food}) {
        shape->width = cell;
        shape->height = cell;
    }
}

void FormLayout::layOutLabels(const FormPieces& f) {
    // The title word's design place, a little below the top edge; on a small screen,
    // where the captions are drawn smaller, it keeps a fifth of its height clear of the
    // menu's first word (at 30 per cent) instead.
    const double firstWordTop = (screenH - f.labels[kLblStart].height) * 3 / 10;
    // On a large screen, where the captions are drawn larger, it stands low enough for
    // the edition word rising from its end (five sixths of its height) to stay on it.
    f.labels[kLblTitleYoulong].top = std::min(std::max(1440.0, f.labels[kLblTitleYoulong].height * 5 / 6 + 120),
                                              firstWordTop - 1.2 * f.labels[kLblTitleYoulong].height);
    f.labels[kLblCredit].left = screenW - 1.1 * f.labels[kLblCredit].width;
    f.labels[kLblCredit].top = screenH - 2 * f.labels[kLblCredit].height;
    f.labels[kLblGameOver].left = (screenW - f.labels[kLblGameOver].width) / 2;
    f.labels[kLblTitleYoulong].left =
        (screenW - f.labels[kLblTitleYoulong].width) / 2 - f.labels[kLblTitleYoulong].width / 4;
    f.labels[kLblTitleWushuang].left = f.labels[kLblTitleYoulong].left + f.labels[kLblTitleYoulong].width;
    f.labels[kLblTitleWushuang].top = f.labels[kLblTitleYoulong].top - f.labels[kLblTitleYoulong].height * 5 / 6;
    f.labels[kLblLives].left = screenW - f.labels[kLblLives].width;
    f.labels[kLblLives].top = 0;
    f.labels[kLblTimeLeft].left = 0;
    f.labels[kLblTimeLeft].top = 0;
    // The two-player score board, built outwards from the joint score to beat.
    f.labels[kLblPairBest].left = (screenW - f.labels[kLblPairBest].width) / 2;
    f.labels[kLblPairBest].top = screenH - f.labels[kLblPairBest].height;
    f.labels[kLblPairScore].left = f.labels[kLblPairBest].left;
    f.labels[kLblPairScore].top = f.labels[kLblPairBest].top - f.labels[kLblPairScore].height;
    f.labels[kLblPairHolderScore1].left = f.labels[kLblPairBest].left + f.labels[kLblPairBest].width;
    f.labels[kLblPairHolderScore1].top = screenH - f.labels[kLblPairHolderScore1].height;
    f.labels[kLblPairHolderScore2].left = f.labels[kLblPairBest].left - f.labels[kLblPairHolderScore2].width;
    f.labels[kLblPairHolderScore2].top = screenH - f.labels[kLblPairHolderScore2].height;
    f.labels[kLblPairScore2].left = f.labels[kLblPairHolderScore2].left;
    f.labels[kLblPairScore2].top = f.labels[kLblPairHolderScore2].top - f.labels[kLblPairScore2].height;
    f.labels[kLblPairScore1].left = f.labels[kLblPairHolderScore1].left;
    f.labels[kLblPairScore1].top = f.labels[kLblPairHolderScore1].top - f.labels[kLblPairScore1].height;

    // The title menu: each word centred across the screen at 30, 50 and 70 per cent.
    for (size_t i = 0; i < kTitleWords.size(); ++i) {
        const int tenths = 3 + 2 * static_cast<int>(i);
        for (FormLabel l : {kTitleWords[i], litTwin(kTitleWords[i])}) {
            Label& word = f.labels[l];
            word.left = (screenW - word.width) / 2;
            word.top = (screenH - word.height) * tenths / 10;
        }
    }
}

// The labels, panels, preview grid and title menu placed for the screen as measured.
void FormLayout::layOutForm(const FormPieces& f) {
    layOutLabels(f);

    centre(f.settingsPanel, screenW, screenH);
    centre(f.nameBoxes.picShow[0], screenW, screenH);
    centre(f.nextLevel.Picture3, screenW, screenH);
    centre(f.nameBoxes.picShow[2], screenW, screenH);
    centre(f.optionsPanel, screenW, screenH);

    f.mapBrowser.buildPreviewGrid(f.grid.mapScale, screenW, screenH);

    // The settings panel's three game-type pages share one place.
    for (int page : {4, 5}) {
        std::array<Panel, 7>& pages = f.settingsPages;
        pages[static_cast<size_t>(page)].left = pages[3].left;
        pages[static_cast<size_t>(page)].top = pages[3].top;
    }
}

void FormLayout::followScreenAtTitle(const FormPieces& f) {
    screenChangedInGame = false;
    measureScreen(f);
    platform_.screenChanged(screenW, screenH);
    // Every caption measured again, for the new screen's text size.
    f.captions.measureAll();
    layOutForm(f);
    // The preview grid was built anew: an open panel shows its selected map on it again.
    if (f.settingsPanel.visible) f.mapBrowser.File1_Click();
}

void FormLayout::LayoutScoreBoard(const FormPieces& f) {
    if (f.settings.twoPlayer) {
        for (FormLabel l : kSoloBoard) f.labels[l].visible = false;
        f.labels[kLblPairHolder1].left = f.labels[kLblPairHolderScore1].left + f.labels[kLblPairHolderScore1].width;
        f.labels[kLblPairHolder1].top = screenH - f.labels[kLblPairHolder1].height;
        f.labels[kLblPairHolder2].left = f.labels[kLblPairHolderScore2].left - f.labels[kLblPairHolder2].width;
        f.labels[kLblPairHolder2].top = screenH - f.labels[kLblPairHolder2].height;
        for (FormLabel l : kPairBoard) f.labels[l].visible = true;
        return;
    }
    for (FormLabel l : kPairBoard) f.labels[l].visible = false;
    const double w8 = f.labels[kLblBest].width, w9 = f.labels[kLblChallenge].width, w10 = f.labels[kLblHolder].width,
                 w11 = f.labels[kLblScore].width;
    // Right to left: score, "挑战" set a little higher, the score to beat, (holder).
    f.labels[kLblScore].left = screenW - (w8 + w11 + w9 + w10);
    f.labels[kLblScore].top = screenH - f.labels[kLblScore].height;
    f.labels[kLblChallenge].left = screenW - (w8 + w9 + w10);
    f.labels[kLblChallenge].top = screenH - 1.3 * f.labels[kLblChallenge].height;
    f.labels[kLblBest].left = screenW - (w8 + w10);
    f.labels[kLblBest].top = screenH - f.labels[kLblBest].height;
    f.labels[kLblHolder].left = screenW - w10;
    f.labels[kLblHolder].top = screenH - f.labels[kLblHolder].height;
    for (FormLabel l : kSoloBoard) f.labels[l].visible = true;
}

}  // namespace youlong
