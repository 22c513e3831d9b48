// A name given in a name box: the record or the hero-list entry stored under it, and play goes on.
#include "game/controls/number_format.h"
#include "game/core/game.h"
#include "game/records/free_play_record.h"
#include "game/records/hero_list.h"
#include "game/records/settings_file.h"

namespace youlong {

void NameCommands::giveKeysTo(Focus box) { g_.focus = box; }

void NameCommands::soloNameGiven(const std::string& name) {
    Game& g = g_;
    if (g.challenge.challengeMode) {
        insertHero(g.settings.heroList1, name, g.challenge.level);
        if (!writeHeroList(g.files.iniPath(), 1, g.settings.heroList1)) g.files.reportFailedWrite("英雄榜");
        g.nameBoxes.closeSolo();
        g.focus = Focus::Window;
        g.challenge.nextLevel.Label7_Click();
        return;
    }

    g.holderName = name;
    if (g.settings.gameMode != GameType::FreePlay) {
        if (g.files.mapPath().empty()) {
            g.files.reportNoMap("纪录");
        } else {
            if (!g.recordReplay.storeSoloMapRecord(g.hasReplay)) g.hasReplay = false;
        }
    } else if (!writeFreePlayRecord(g.platform_, {g.highScore, g.holderName})) {
        g.files.reportFailedWrite("最高分纪录");
    }
    g.captions.setCaption(kLblHolder, "(" + g.holderName + ")");
    g.captions.setCaption(kLblBest, format000(g.highScore));
    g.layout.LayoutScoreBoard();
    g.nameBoxes.closeSolo();
    g.focus = Focus::Window;
    g.StartRound();
}

void NameCommands::pairNamesGiven(const std::string& name1, const std::string& name2) {
    Game& g = g_;
    if (g.challenge.challengeMode) {
        insertHero(g.settings.heroList2, name1 + " 和 " + name2, g.challenge.level);
        if (!writeHeroList(g.files.iniPath(), 2, g.settings.heroList2)) g.files.reportFailedWrite("双雄英雄榜");
        g.nameBoxes.closePair();
        g.focus = Focus::Window;
        g.challenge.nextLevel.Label7_Click();
        return;
    }

    const SnakeState& s1 = g.snakes[0];
    const SnakeState& s2 = g.snakes[1];
    g.settings.pairRecord = PairRecord{name1, name2, s1.score, s2.score, g.pairScore};
    g.captions.setCaption(kLblPairBest, format000(g.pairScore));
    g.captions.setCaption(kLblPairHolderScore1, format000(s1.score));
    g.captions.setCaption(kLblPairHolderScore2, format000(s2.score));
    g.captions.setCaption(kLblPairHolder1, "(" + name1 + ")");
    g.captions.setCaption(kLblPairHolder2, "(" + name2 + ")");
    if (g.settings.gameMode == GameType::FreePlay) {
        if (!writePairRecord(g.files.iniPath(), g.settings.pairRecord)) g.files.reportFailedWrite("双雄纪录");
    } else if (g.files.mapPath().empty()) {
        g.files.reportNoMap("双雄纪录");
    } else if (!writeMapPairRecord(g.files.mapPath(), g.playfield.identity(), g.settings.pairRecord)) {
        g.files.reportFailedMapWrite("这张地图的双雄纪录", g.playfield.blockCount);
    }
    g.layout.LayoutScoreBoard();
    g.nameBoxes.closePair();
    g.focus = Focus::Window;
    g.StartRound();
}

KeptRecord RecordKeeping::mapRecord() const {
    const MapIdentity map = g_.playfield.identity();
    return KeptRecord{map.n, g_.highScore, g_.holderName, g_.settings.initLength, map.digest};
}

}  // namespace youlong
