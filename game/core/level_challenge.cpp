// The level challenge: a level's field, and the next level the panel asks for.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "game/controls/number_format.h"
#include "game/core/game.h"
#include "game/records/free_play_record.h"
#include "game/records/settings_file.h"

namespace youlong {

namespace {

constexpr int16_t kLeastLastTarget = 30;

}  // namespace

bool Challenge::startLevel(Game& g) {
    if (level < 1 || level > kLastLevel) level = 1;
    const std::string file = format00(level) + ".8H";
    std::string problem;
    const std::optional<MapData> found = Playfield::readPlayableMap(g.files.appDir / "Maps" / "Ggzj" / file, problem);
    if (!found)
        return g.refuseMissingMap("第" + format00(level) + "关的地图 Maps/Ggzj/" + file + " " + problem +
                                  "。\n闯关无法开始。");
    const MapData& map = *found;

    challengeMode = true;
    if (level == 1) lives = 1;
    g.captions.setCaption(kLblLives, format00(lives - 1));
    g.lbl[kLblLives].visible = true;

    g.highScore = g.playfield.readMapHeader(map);
    // A damaged level with no target would be cleared by the first meal, or by none.
    g.highScore = std::max<int16_t>(g.highScore, 1);
    levelTarget_ = g.highScore;
    if (level == 1) {
        g.settings.initLength = kMinLength;
        g.snakes[0].tail = 4;
        g.snakes[0].score = 2;
    }
    if (level == kLastLevel) g.highScore = std::max(readFreePlayRecord(g.platform()).score, kLeastLastTarget);
    g.captions.showScore(g.snakes[0], kSnakeTraits[0]);
    g.captions.setCaption(kLblBest, format000(g.highScore));
    g.captions.setCaption(kLblHolder, "(第" + format00(level) + "关,共" + std::to_string(kLastLevel) + "关)");
    g.layout.LayoutScoreBoard(g.formPieces());
    g.playfield.buildMapField(map, g.grid);
    g.StartCountdown();
    return true;
}

void Challenge::showLevelPairBoard(Game& g) {
    g.snakes[1].tail = g.settings.initLength - 1;
    g.snakes[1].score = static_cast<int16_t>(g.settings.initLength / 2);
    g.highScore = levelTarget_;
    if (level == kLastLevel) {
        readPairRecord(g.files.iniPath(), g.settings);
        g.highScore = std::max(g.settings.pairRecord.pairScore, kLeastLastTarget);
    }
    g.captions.setCaption(kLblPairBest, format000(g.highScore));
    g.captions.showScore(g.snakes[0], kSnakeTraits[0]);
    g.captions.showScore(g.snakes[1], kSnakeTraits[1]);
    g.captions.setCaption(kLblPairHolderScore1, "010");
    g.captions.setCaption(kLblPairHolderScore2, format000(level));
    g.captions.setCaption(kLblPairHolder2, "(已经闯至)");
    g.captions.setCaption(kLblPairHolder1, "(共有关卡)");
}

// Esc in the next-level panel leaves for the title with the level counted as cleared:
// a challenge started from the title goes on at the next level with the lives won.
void Game::leaveForTitle() {
    focus = Focus::Window;
    ++challenge.level;
    Form_KeyDown(kKeyEsc);
}

// "进入下一关": the next level (or level 1 after the last or with no lives), played with
// the panel's choices, which are stored; the field cleared and the game started again
// from them.
void Game::playNextLevel(const LevelChoice& choice) {
    if (focus == Focus::Picture3) focus = Focus::Window;
    ++challenge.level;
    if (challenge.level > kLastLevel || challenge.lives == 0) challenge.level = 1;
    settings.speedSetting = choice.speed;
    settings.initLength = choice.length;
    settings.segmentShape = choice.shape;
    if (!writeLevelSettings(files.iniPath(), settings.speedSetting, settings.initLength, settings.segmentShape))
        files.reportFailedWrite("下一关的设置");

    playfield.clear(grid);
    // The round start resets both snakes' step state; their bodies go again at once,
    // before any timer can show them, and the game start builds them anew.
    playScreen = true;
    StartRound();
    snakes[0].body.unloadAll();
    if (settings.twoPlayer) {
        snakes[1].body[0].visible = false;
        snakes[1].body.unloadAll();
    }

    platform_.showCursor(true);
    lbl_Click(kLblStartLit);
}

}  // namespace youlong
