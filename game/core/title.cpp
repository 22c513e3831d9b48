// The title menu's hover: a word lights up under the pointer with a click; and the same
// from the keyboard.
#include "game/core/game.h"

namespace youlong {

void Game::lbl_MouseMove(int index) {
    if (index != kLblStart && index != kLblSettings && index != kLblQuit) return;
    const auto word = static_cast<FormLabel>(index);
    files.playSound("Click.wav", options.sound);
    lbl[word].visible = false;
    lbl[litTwin(word)].visible = true;
}

void Game::Form_MouseMove() {
    if (inGame) return;
    for (FormLabel word : kTitleWords) {
        lbl[word].visible = true;
        lbl[litTwin(word)].visible = false;
    }
}

// The title from the keyboard, as the pointer works it: an arrow lights the next word
// (Down and Right onwards, Up and Left back, round the three; the first press lights the
// first word or the last), with its click; Enter acts on the lit word, however it was
// lit, as a click on it. False for a key the title leaves to the game's other keys (Esc).
bool Game::titleKeyDown(int keyCode) {
    if (inGame || focus != Focus::Window) return false;  // a panel over the title has the keys
    // The lit word; none while every word shows both looks (start-up, before any move).
    int lit = -1, litCount = 0;
    for (size_t i = 0; i < kTitleWords.size(); ++i)
        if (lbl[litTwin(kTitleWords[i])].visible && !lbl[kTitleWords[i]].visible) {
            lit = static_cast<int>(i);
            ++litCount;
        }
    if (litCount != 1) lit = -1;
    if (keyCode == kKeyEnter) {
        if (lit >= 0) lbl_Click(litTwin(kTitleWords[static_cast<size_t>(lit)]));
        return true;
    }
    const bool onwards = keyCode == kKeyDown || keyCode == kKeyRight;
    if (!onwards && keyCode != kKeyUp && keyCode != kKeyLeft) return false;
    const int n = static_cast<int>(kTitleWords.size());
    const int next = lit < 0 ? (onwards ? 0 : n - 1) : (lit + (onwards ? 1 : n - 1)) % n;
    Form_MouseMove();
    lbl_MouseMove(kTitleWords[static_cast<size_t>(next)]);
    return true;
}

}  // namespace youlong
