// The name boxes: a typed name stores the record or the hero-list entry, and play goes on.
#include "game/core/game.h"
#include "game/records/free_play_record.h"
#include "game/records/hero_list.h"
#include "game/records/player_name.h"
#include "game/records/settings_file.h"

namespace youlong {

// Esc in a name box stores the record under the default holder name for every field
// left empty, as Enter would: a player who will not type is never held in the box.
static void fillEmptyWithDefault(TextBox& field) {
    // Tests the storable form, not the raw text: a field of nothing but control characters counts
    // as empty here, as it does in the key handlers.
    if (storableName(field.text).empty()) field.setText(kDefaultHolder);
}

void Game::Text_Change(Focus box, const std::string& typed) {
    switch (box) {
    case Focus::Text1: Text1.setText(typed); break;
    case Focus::Text3: Text3.setText(typed); break;
    case Focus::Text4: Text4.setText(typed); break;
    default: break;
    }
}

// A name that comes out empty returns early and leaves the box open with the keyboard. Otherwise
// the name goes to the hero list in a challenge, or else to the one-player record, and the box
// closes.
void Game::Text1_KeyPress(int keyAscii) {
    if (keyAscii == kKeyEsc) fillEmptyWithDefault(Text1);
    if (keyAscii != kKeyEnter && keyAscii != kKeyEsc) return;
    const std::string name = storableName(Text1.text);
    if (name.empty()) return;

    // The challenge leaves through the next-level command and returns, so the score board and
    // StartRound below belong to the other game types only.
    if (challengeMode) {
        insertHero(settings.heroList1, name, level);
        if (!writeHeroList(iniPath(), 1, settings.heroList1)) reportFailedWrite("英雄榜");
        picShow[0].visible = false;
        focus = Focus::Window;
        nextLevel.Label7_Click();
        return;
    }

    holderName = name;
    if (settings.gameMode != 0) {
        // Without a map the player is told so, but the new holder still goes on the score board
        // and the next round starts. A failed write is treated the same way: reported, then play
        // continues.
        if (mapPath().empty()) {
            reportNoMap("纪录");
        } else {
            storeSoloMapRecord();
        }
    } else if (!writeFreePlayRecord(platform_, {highScore, holderName})) {
        reportFailedWrite("最高分纪录");
    }
    setCaption(kLblHolder, "(" + holderName + ")");
    setCaption(kLblBest, format000(highScore));
    LayoutScoreBoard();
    picShow[0].visible = false;
    focus = Focus::Window;
    StartRound();
}

void Game::Text3_KeyPress(int keyAscii) {
    // Esc in the first box ends the whole entry: the second box's handler fills both fields and
    // stores them, without a stop at Text4.
    if (keyAscii == kKeyEsc) return Text4_KeyPress(kKeyEsc);
    // Enter here stores nothing. It only moves the keyboard on, and only once the first name is
    // usable.
    if (keyAscii == kKeyEnter && !storableName(Text3.text).empty()) focus = Focus::Text4;
}

void Game::Text4_KeyPress(int keyAscii) {
    if (keyAscii == kKeyEsc) {
        fillEmptyWithDefault(Text3);
        fillEmptyWithDefault(Text4);
    }
    if (keyAscii != kKeyEnter && keyAscii != kKeyEsc) return;
    const std::string name1 = storableName(Text3.text);
    const std::string name2 = storableName(Text4.text);
    // Text3 is checked again because its text is read afresh here. Both names must be usable
    // before anything is stored.
    if (name1.empty() || name2.empty()) return;

    if (challengeMode) {
        // The pair takes one place in the list, under a single joined name.
        insertHero(settings.heroList2, name1 + " 和 " + name2, level);
        if (!writeHeroList(iniPath(), 2, settings.heroList2)) reportFailedWrite("双雄英雄榜");
        picShow[2].visible = false;
        focus = Focus::Window;
        nextLevel.Label7_Click();
        return;
    }

    // Set before the writes because they take the record from settings, and before StartRound so
    // that it holds the scores of the round just ended. If a write fails, the record still stands
    // in memory and on the labels.
    settings.pairRecord = PairRecord{name1, name2, snakes[0].score, snakes[1].score, pairScore};
    setCaption(kLblPairBest, format000(pairScore));
    setCaption(kLblPairHolderScore1, format000(snakes[0].score));
    setCaption(kLblPairHolderScore2, format000(snakes[1].score));
    setCaption(kLblPairHolder1, "(" + name1 + ")");
    setCaption(kLblPairHolder2, "(" + name2 + ")");
    if (settings.gameMode == 0) {
        if (!writePairRecord(iniPath(), settings.pairRecord)) reportFailedWrite("双雄纪录");
    } else if (mapPath().empty()) {
        reportNoMap("双雄纪录");
    } else if (!writeMapPairRecord(mapPath(), blockCount, settings.pairRecord)) {
        reportFailedMapWrite("这张地图的双雄纪录");
    }
    LayoutScoreBoard();
    picShow[2].visible = false;
    focus = Focus::Window;
    StartRound();
}

} // namespace youlong
