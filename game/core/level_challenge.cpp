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

bool Challenge::startLevel() {
    if (level < 1 || level > kLastLevel) level = 1;
    const std::string file = format00(level) + ".8H";
    std::string problem;
    const std::optional<MapData> found = Playfield::readPlayableMap(s_.files.appDir / "Maps" / "Ggzj" / file, problem);
    if (!found)
        return s_.playfield.refuseMissingMap("第" + format00(level) + "关的地图 Maps/Ggzj/" + file + " " + problem +
                                             "。\n闯关无法开始。");
    const MapData& map = *found;

    challengeMode = true;
    if (level == 1) lives = 1;
    s_.captions.setCaption(kLblLives, format00(lives - 1));
    s_.lbl[kLblLives].visible = true;

    s_.playfield.readMapHeader(map);
    // A damaged level with no target would be cleared by the first meal, or by none.
    s_.highScore = std::max<int16_t>(s_.highScore, 1);
    levelTarget_ = s_.highScore;
    if (level == 1) {
        s_.settings.initLength = kMinLength;
        s_.snakes[0].tail = 4;
        s_.snakes[0].score = 2;
    }
    if (level == kLastLevel) s_.highScore = std::max(readFreePlayRecord(platform_).score, kLeastLastTarget);
    s_.captions.showScore(s_.snakes[0], kSnakeTraits[0]);
    s_.captions.setCaption(kLblBest, format000(s_.highScore));
    s_.captions.setCaption(kLblHolder, "(第" + format00(level) + "关,共" + std::to_string(kLastLevel) + "关)");
    s_.layout.LayoutScoreBoard();
    s_.playfield.buildMapField(map);
    return true;
}

void Challenge::showLevelPairBoard() {
    s_.snakes[1].tail = s_.settings.initLength - 1;
    s_.snakes[1].score = static_cast<int16_t>(s_.settings.initLength / 2);
    s_.highScore = levelTarget_;
    if (level == kLastLevel) {
        readPairRecord(s_.files.iniPath(), s_.settings);
        s_.highScore = std::max(s_.settings.pairRecord.pairScore, kLeastLastTarget);
    }
    s_.captions.setCaption(kLblPairBest, format000(s_.highScore));
    s_.captions.showScore(s_.snakes[0], kSnakeTraits[0]);
    s_.captions.showScore(s_.snakes[1], kSnakeTraits[1]);
    s_.captions.setCaption(kLblPairHolderScore1, "010");
    s_.captions.setCaption(kLblPairHolderScore2, format000(level));
    s_.captions.setCaption(kLblPairHolder2, "(已经闯至)");
    s_.captions.setCaption(kLblPairHolder1, "(共有关卡)");
}

// Esc leaves for the title with the level counted as cleared: a challenge started from
// the title goes on at the next level with the lives won.
void Challenge::leaveForTitle() {
    s_.focus = Focus::Window;
    ++level;
    game_.leaveForTitle();
}

void Challenge::playNextLevel(const LevelChoice& choice) {
    if (s_.focus == Focus::Picture3) s_.focus = Focus::Window;
    ++level;
    if (level > kLastLevel || lives == 0) level = 1;
    GameSettings& settings = s_.settings;
    settings.speedSetting = choice.speed;
    settings.initLength = choice.length;
    settings.segmentShape = choice.shape;
    if (!writeLevelSettings(s_.files.iniPath(), settings.speedSetting, settings.initLength, settings.segmentShape))
        s_.files.reportFailedWrite("下一关的设置");
    game_.playLevel();
}

// ---- what the challenge asks of the game ----

void LevelCommands::haltRound(bool bothSnakes) {
    g_.countdownTimer.setInterval(0);
    g_.roundLive = false;
    g_.snakes[0].stepTimer.setEnabled(false);
    if (bothSnakes) g_.snakes[1].stepTimer.setEnabled(false);
}

void LevelCommands::playLevel() {
    Game& g = g_;
    g.playfield.clear();

    // The round start resets both snakes' step state; their bodies go again at once,
    // before any timer can show them, and the game start builds them anew.
    g.playScreen = true;
    g.StartRound();
    g.snakes[0].body.unloadAll();
    if (g.settings.twoPlayer) {
        g.snakes[1].body[0].visible = false;
        g.snakes[1].body.unloadAll();
    }

    g.platform_.showCursor(true);
    g.lbl_Click(kLblStartLit);
}

void LevelCommands::leaveForTitle() { g_.Form_KeyDown(kKeyEsc); }

}  // namespace youlong
