// The level challenge: a level's field, and the next level the panel asks for.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "game/core/game.h"
#include "game/core/parked_shapes.h"
#include "game/records/free_play_record.h"
#include "game/records/settings_file.h"

namespace youlong {

namespace {

constexpr int16_t kLeastLastTarget = 30;

}  // namespace

bool Game::startLevel() {
    if (level < 1 || level > kLastLevel) level = 1;
    const std::string file = format00(level) + ".8H";
    const std::optional<MapData> found = readPlayableMap(appDir / "Maps" / "Ggzj" / file);
    if (!found)
        return refuseMissingMap("第" + format00(level) + "关的地图 Maps/Ggzj/" + file +
                                " 找不到或无法读取。\n闯关无法开始。");
    const MapData& map = *found;

    challengeMode = true;
    if (level == 1) lives = 1;
    setCaption(kLblLives, format00(lives - 1));
    lbl[kLblLives].visible = true;

    readMapHeader(map);
    // A damaged level with no target would be cleared by the first meal, or by none.
    highScore = std::max<int16_t>(highScore, 1);
    levelTarget_ = highScore;
    if (level == 1) {
        settings.initLength = kMinLength;
        snakes[0].tail = 4;
        snakes[0].score = 2;
    }
    if (level == kLastLevel) highScore = std::max(readFreePlayRecord(platform_).score, kLeastLastTarget);
    showScore(snakes[0], kSnakeTraits[0]);
    setCaption(kLblBest, format000(highScore));
    setCaption(kLblHolder, "(第" + format00(level) + "关,共" + std::to_string(kLastLevel) + "关)");
    LayoutScoreBoard();
    buildMapField(map);
    return true;
}

// The two-player board of a challenge level: the level and the target instead of a record.
void Game::showLevelPairBoard() {
    snakes[1].tail = settings.initLength - 1;
    snakes[1].score = static_cast<int16_t>(settings.initLength / 2);
    highScore = levelTarget_;
    if (level == kLastLevel) {
        readPairRecord(iniPath(), settings);
        highScore = std::max(settings.pairRecord.pairScore, kLeastLastTarget);
    }
    setCaption(kLblPairBest, format000(highScore));
    showScore(snakes[0], kSnakeTraits[0]);
    showScore(snakes[1], kSnakeTraits[1]);
    setCaption(kLblPairHolderScore1, "010");
    setCaption(kLblPairHolderScore2, format000(level));
    setCaption(kLblPairHolder2, "(已经闯至)");
    setCaption(kLblPairHolder1, "(共有关卡)");
}

void Game::LevelCommands::showCursor(bool shown) { g_.platform_.showCursor(shown); }

// Esc leaves for the title with the level counted as cleared: a challenge started from
// the title goes on at the next level with the lives won.
void Game::LevelCommands::leaveForTitle() {
    g_.focus = Focus::Window;
    ++g_.level;
    g_.Form_KeyDown(kKeyEsc);
}

void Game::LevelCommands::playNextLevel(const LevelChoice& choice) {
    Game& g = g_;
    if (g.focus == Focus::Picture3) g.focus = Focus::Window;
    ++g.level;
    if (g.level > kLastLevel || g.lives == 0) g.level = 1;
    g.settings.speedSetting = choice.speed;
    g.settings.initLength = choice.length;
    g.settings.segmentShape = static_cast<int16_t>(choice.shape);
    if (!writeLevelSettings(g.iniPath(), g.settings.speedSetting, g.settings.initLength, g.settings.segmentShape))
        g.reportFailedWrite("下一关的设置");

    g.Block.unloadAll();
    parkObstaclePlaceholder(g.Block, g.grid);

    // The round start resets both snakes' step state; their bodies go again at once,
    // before any timer can show them, and the game start builds them anew.
    g.playScreen = true;
    g.StartRound();
    g.snakes[0].body.unloadAll();
    if (g.settings.twoPlayer == 1) {
        g.snakes[1].body[0].visible = false;
        g.snakes[1].body.unloadAll();
    }

    g.platform_.showCursor(true);
    g.lbl_Click(kLblStartLit);
}

}  // namespace youlong
