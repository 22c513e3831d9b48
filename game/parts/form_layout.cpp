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

void FormLayout::measureScreen() {
    screenW = platform_.screenWidthTwips();
    screenH = platform_.screenHeightTwips();
    if (options_.wholeMap) {
        const PlayArea area = fourByThreeArea(screenW, screenH);
        screenW = area.width;
        screenH = area.height;
    }
    grid_.compute(screenW, screenH);
    const auto cell = static_cast<float>(grid_.cellSize);
    for (Shape* shape : {&pieces_.snakes[0].body[0], &pieces_.snakes[1].body[0], &pieces_.food}) {
        shape->width = cell;
        shape->height = cell;
    }
}

void FormLayout::layOutLabels() {
    // The title word's design place, a little below the top edge; on a small screen,
    // where the captions are drawn smaller, it keeps a fifth of its height clear of the
    // menu's first word (at 30 per cent) instead.
    const double firstWordTop = (screenH - lbl_[kLblStart].height) * 3 / 10;
    // On a large screen, where the captions are drawn larger, it stands low enough for
    // the edition word rising from its end (five sixths of its height) to stay on it.
    lbl_[kLblTitleYoulong].top = std::min(std::max(1440.0, lbl_[kLblTitleYoulong].height * 5 / 6 + 120),
                                          firstWordTop - 1.2 * lbl_[kLblTitleYoulong].height);
    lbl_[kLblCredit].left = screenW - 1.1 * lbl_[kLblCredit].width;
    lbl_[kLblCredit].top = screenH - 2 * lbl_[kLblCredit].height;
    lbl_[kLblGameOver].left = (screenW - lbl_[kLblGameOver].width) / 2;
    lbl_[kLblTitleYoulong].left = (screenW - lbl_[kLblTitleYoulong].width) / 2 - lbl_[kLblTitleYoulong].width / 4;
    lbl_[kLblTitleWushuang].left = lbl_[kLblTitleYoulong].left + lbl_[kLblTitleYoulong].width;
    lbl_[kLblTitleWushuang].top = lbl_[kLblTitleYoulong].top - lbl_[kLblTitleYoulong].height * 5 / 6;
    lbl_[kLblLives].left = screenW - lbl_[kLblLives].width;
    lbl_[kLblLives].top = 0;
    lbl_[kLblTimeLeft].left = 0;
    lbl_[kLblTimeLeft].top = 0;
    // The two-player score board, built outwards from the joint score to beat.
    lbl_[kLblPairBest].left = (screenW - lbl_[kLblPairBest].width) / 2;
    lbl_[kLblPairBest].top = screenH - lbl_[kLblPairBest].height;
    lbl_[kLblPairScore].left = lbl_[kLblPairBest].left;
    lbl_[kLblPairScore].top = lbl_[kLblPairBest].top - lbl_[kLblPairScore].height;
    lbl_[kLblPairHolderScore1].left = lbl_[kLblPairBest].left + lbl_[kLblPairBest].width;
    lbl_[kLblPairHolderScore1].top = screenH - lbl_[kLblPairHolderScore1].height;
    lbl_[kLblPairHolderScore2].left = lbl_[kLblPairBest].left - lbl_[kLblPairHolderScore2].width;
    lbl_[kLblPairHolderScore2].top = screenH - lbl_[kLblPairHolderScore2].height;
    lbl_[kLblPairScore2].left = lbl_[kLblPairHolderScore2].left;
    lbl_[kLblPairScore2].top = lbl_[kLblPairHolderScore2].top - lbl_[kLblPairScore2].height;
    lbl_[kLblPairScore1].left = lbl_[kLblPairHolderScore1].left;
    lbl_[kLblPairScore1].top = lbl_[kLblPairHolderScore1].top - lbl_[kLblPairScore1].height;

    // The title menu: each word centred across the screen at 30, 50 and 70 per cent.
    for (size_t i = 0; i < kTitleWords.size(); ++i) {
        const int tenths = 3 + 2 * static_cast<int>(i);
        for (FormLabel l : {kTitleWords[i], litTwin(kTitleWords[i])}) {
            Label& word = lbl_[l];
            word.left = (screenW - word.width) / 2;
            word.top = (screenH - word.height) * tenths / 10;
        }
    }
}

// The labels, panels, preview grid and title menu placed for the screen as measured.
void FormLayout::layOutForm() {
    layOutLabels();

    centre(pieces_.settingsPanel, screenW, screenH);
    centre(pieces_.nameBoxes.picShow[0], screenW, screenH);
    centre(pieces_.nextLevel.Picture3, screenW, screenH);
    centre(pieces_.nameBoxes.picShow[2], screenW, screenH);

    pieces_.mapBrowser.buildPreviewGrid(grid_.mapScale, screenW, screenH);

    // The settings panel's three game-type pages share one place.
    for (int page : {4, 5}) {
        std::array<Panel, 7>& pages = pieces_.settingsPages;
        pages[static_cast<size_t>(page)].left = pages[3].left;
        pages[static_cast<size_t>(page)].top = pages[3].top;
    }
}

void FormLayout::followScreenAtTitle() {
    screenChangedInGame = false;
    measureScreen();
    platform_.screenChanged(screenW, screenH);
    // Every caption measured again, for the new screen's text size.
    captions_.measureAll();
    layOutForm();
    // The preview grid was built anew: an open panel shows its selected map on it again.
    if (pieces_.settingsPanel.visible) pieces_.mapBrowser.File1_Click();
}

void FormLayout::LayoutScoreBoard() {
    if (settings_.twoPlayer) {
        for (FormLabel l : kSoloBoard) lbl_[l].visible = false;
        lbl_[kLblPairHolder1].left = lbl_[kLblPairHolderScore1].left + lbl_[kLblPairHolderScore1].width;
        lbl_[kLblPairHolder1].top = screenH - lbl_[kLblPairHolder1].height;
        lbl_[kLblPairHolder2].left = lbl_[kLblPairHolderScore2].left - lbl_[kLblPairHolder2].width;
        lbl_[kLblPairHolder2].top = screenH - lbl_[kLblPairHolder2].height;
        for (FormLabel l : kPairBoard) lbl_[l].visible = true;
        return;
    }
    for (FormLabel l : kPairBoard) lbl_[l].visible = false;
    const double w8 = lbl_[kLblBest].width, w9 = lbl_[kLblChallenge].width, w10 = lbl_[kLblHolder].width,
                 w11 = lbl_[kLblScore].width;
    // Right to left: score, "挑战" set a little higher, the score to beat, (holder).
    lbl_[kLblScore].left = screenW - (w8 + w11 + w9 + w10);
    lbl_[kLblScore].top = screenH - lbl_[kLblScore].height;
    lbl_[kLblChallenge].left = screenW - (w8 + w9 + w10);
    lbl_[kLblChallenge].top = screenH - 1.3 * lbl_[kLblChallenge].height;
    lbl_[kLblBest].left = screenW - (w8 + w10);
    lbl_[kLblBest].top = screenH - lbl_[kLblBest].height;
    lbl_[kLblHolder].left = screenW - w10;
    lbl_[kLblHolder].top = screenH - lbl_[kLblHolder].height;
    for (FormLabel l : kSoloBoard) lbl_[l].visible = true;
}

}  // namespace youlong
