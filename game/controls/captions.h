// The form's captions by name. The form numbers its labels lbl(0) .. lbl(23) and the
// panels' captions lblC(0) .. lblC(37); these two enums are the one table of that
// numbering, and everything else reaches a caption by its name.
#pragma once

#include <array>

namespace youlong {

// The numbering is laid out as a table, the captions of one place on a line: the
// formatter leaves it as it is.
// clang-format off

// The game window's labels, Game::lbl.
enum FormLabel : int {
    // The title's three commands, each as a word and its highlighted twin (index + 1).
    kLblStart = 0, kLblStartLit = 1,
    kLblSettings = 2, kLblSettingsLit = 3,
    kLblQuit = 4, kLblQuitLit = 5,
    kLblTimeLeft = 6,          // a map's countdown
    kLblCredit = 7,            // the title's credit line
    // The one-player score board, right to left: score, "挑战", the score to beat, (holder).
    kLblBest = 8, kLblChallenge = 9, kLblHolder = 10, kLblScore = 11,
    kLblGameOver = 12,         // the sliding "Game Over"
    kLblLives = 13,            // the challenge's lives left
    kLblTitleYoulong = 14, kLblTitleWushuang = 15,  // the title "游 龙" "无双"
    // The two-player board: the pair record's holders and scores (a level's count and
    // reach in the challenge), the score to beat, the pair's score and each snake's.
    kLblPairHolder1 = 16, kLblPairBest = 17, kLblPairHolderScore1 = 18,
    kLblPairHolder2 = 19, kLblPairHolderScore2 = 20,
    kLblPairScore = 21, kLblPairScore1 = 22, kLblPairScore2 = 23,
    kFormLabelCount = 24,
};

// The title's command words; each word's highlighted twin is the label after it.
inline constexpr std::array<FormLabel, 3> kTitleWords{kLblStart, kLblSettings, kLblQuit};
inline constexpr FormLabel litTwin(FormLabel word) { return static_cast<FormLabel>(word + 1); }
// What the title shows besides its words: the credit and the two title words.
inline constexpr std::array<FormLabel, 3> kTitleFrame{kLblCredit, kLblTitleYoulong, kLblTitleWushuang};
inline constexpr std::array<FormLabel, 4> kSoloBoard{kLblBest, kLblChallenge, kLblHolder, kLblScore};
inline constexpr std::array<FormLabel, 8> kPairBoard{
    kLblPairHolder1, kLblPairBest,  kLblPairHolderScore1, kLblPairHolder2,
    kLblPairHolderScore2, kLblPairScore, kLblPairScore1, kLblPairScore2};

// The panels' captions, Game::lblC.
enum PanelCaption : int {
    // The settings panel: initial settings (picCont(0)).
    kCapLength = 0, kCapSpeed = 1, kCapShape = 2, kCapStartScore = 4,
    kCapSquare = 10, kCapRound = 11, kCapSettingsHeading = 14,
    // The game type (picCont(1)).
    kCapFreePlay = 7, kCapCustomMaps = 8, kCapChallenge = 9, kCapTypeHeading = 15, kCapTwoPlayer = 25,
    // The selected map's record, under the preview (picCont(3)).
    kCapMapBest = 12, kCapMapHolder = 13,
    // Free play (picCont(4)) and the challenge with its hero list (picCont(5), (6)).
    kCapFreePlayWelcome = 27, kCapFreePlayHolder = 35, kCapFreePlayBest = 36,
    kCapRulesHeading = 3, kCapHeroHeading = 37,
    // The panel's own credits.
    kCapVersion = 5, kCapPanelCredit = 23,
    // The one-player name box picShow(0).
    kCapSoloTitle = 28, kCapSoloPrompt = 29, kCapSoloCredit = 6,
    // The two-player name box picShow(2).
    kCapPairTitle = 33, kCapPairPlayer1 = 32, kCapPairPlayer2 = 34, kCapPairCredit = 31,
    // The next-level panel Picture3.
    kCapNextTitle = 26, kCapNextHeading = 17, kCapNextSpeed = 22, kCapNextLength = 21, kCapNextShape = 20,
    kCapNextSquare = 18, kCapNextRound = 19, kCapNextStartScore = 24, kCapNextCredit = 16,
    kPanelCaptionCount = 38,  // lblC(30) is not used
};

// The game types by gameMode (0 free play, 1 custom maps, 2 challenge).
inline constexpr std::array<PanelCaption, 3> kTypeCaptions{kCapFreePlay, kCapCustomMaps, kCapChallenge};
// The segment shapes by segmentShape (0 square, 1 round), in the settings and next-level panels.
inline constexpr std::array<PanelCaption, 2> kShapeCaptions{kCapSquare, kCapRound};
inline constexpr std::array<PanelCaption, 2> kNextShapeCaptions{kCapNextSquare, kCapNextRound};

// clang-format on

}  // namespace youlong
