// A name given in a name box: the record or the hero-list entry stored under it, and play goes on.
#include "game/controls/number_format.h"
#include "game/core/game.h"
#include "game/records/free_play_record.h"
#include "game/records/hero_list.h"
#include "game/records/settings_file.h"

namespace youlong {

// Takes the name or names entered after a game and stores them with the result. In challenge mode
// they go into a hero list in the ini file and play moves on through the next-level handler;
// otherwise they become the record holder for free play or for the current map, and a new round
// starts. A failed write is reported but does not stop play: the box still closes and the focus
// returns to the window.
void Game::soloNameGiven(const std::string& name) {
    if (challenge.challengeMode) {
        insertHero(settings.heroList1, name, challenge.level);
        if (!writeHeroList(files.iniPath(), 1, settings.heroList1)) files.reportFailedWrite("英雄榜");
        nameBoxes.closeSolo();
        focus = Focus::Window;
        challenge.nextLevel.Label7_Click(lblC);
        return;
    }

    // Set before the record is stored, because mapRecord() and the free-play write both read
    // holderName.
    holderName = name;
    if (settings.gameMode != GameType::FreePlay) {
        if (files.mapPath(settings.mapFile).empty()) {
            files.reportNoMap("纪录");
        } else {
            // When the store returns false, hasReplay is cleared so that the game does not go on
            // claiming a replay for this map.
            if (!recordReplay.storeSoloMapRecord(mapRecord(), hasReplay, settings.mapFile, files)) hasReplay = false;
        }
    } else if (!writeFreePlayRecord(platform_, {highScore, holderName})) {
        files.reportFailedWrite("最高分纪录");
    }
    captions.setCaption(kLblHolder, "(" + holderName + ")");
    captions.setCaption(kLblBest, format000(highScore));
    layout.LayoutScoreBoard(formPieces());
    nameBoxes.closeSolo();
    focus = Focus::Window;
    StartRound();
}

// The two-player counterpart: both names share one hero-list entry, and the early return leaves
// the pair record untouched in challenge mode.
void Game::pairNamesGiven(const std::string& name1, const std::string& name2) {
    if (challenge.challengeMode) {
        insertHero(settings.heroList2, name1 + " 和 " + name2, challenge.level);
        if (!writeHeroList(files.iniPath(), 2, settings.heroList2)) files.reportFailedWrite("双雄英雄榜");
        nameBoxes.closePair();
        focus = Focus::Window;
        challenge.nextLevel.Label7_Click(lblC);
        return;
    }

    const SnakeState& s1 = snakes[0];
    const SnakeState& s2 = snakes[1];
    // Replaced in memory before any write, so the new record and its captions stand even if saving
    // fails.
    settings.pairRecord = PairRecord{name1, name2, s1.score, s2.score, pairScore};
    captions.setCaption(kLblPairBest, format000(pairScore));
    captions.setCaption(kLblPairHolderScore1, format000(s1.score));
    captions.setCaption(kLblPairHolderScore2, format000(s2.score));
    captions.setCaption(kLblPairHolder1, "(" + name1 + ")");
    captions.setCaption(kLblPairHolder2, "(" + name2 + ")");
    // Free play keeps its pair record in the ini file; other modes keep it in the map file,
    // written together with the playfield's identity.
    if (settings.gameMode == GameType::FreePlay) {
        if (!writePairRecord(files.iniPath(), settings.pairRecord)) files.reportFailedWrite("双雄纪录");
    } else if (files.mapPath(settings.mapFile).empty()) {
        files.reportNoMap("双雄纪录");
    } else if (!writeMapPairRecord(files.mapPath(settings.mapFile), playfield.identity(), settings.pairRecord)) {
        files.reportFailedMapWrite("这张地图的双雄纪录", settings.mapFile, playfield.blockCount);
    }
    layout.LayoutScoreBoard(formPieces());
    nameBoxes.closePair();
    focus = Focus::Window;
    StartRound();
}

// Reads the current members, so highScore and holderName must be up to date before the call.
KeptRecord Game::mapRecord() {
    const MapIdentity map = playfield.identity();
    return KeptRecord{map.n, highScore, holderName, settings.initLength, map.digest};
}

}  // namespace youlong
