// The level challenge: a level's field, the next-level panel and the next-level command.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "game/core/game.h"
#include "game/records/free_play_record.h"
#include "game/records/settings_file.h"

namespace youlong {

namespace {

constexpr int16_t kLeastLastTarget = 30;

} // namespace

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
    if (level == kLastLevel)
        highScore = std::max(readFreePlayRecord(platform_).score, kLeastLastTarget);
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

void Game::hscTmpS_Change() {
    lblC[kCapNextSpeed].caption = "速度(" + format000(hscTmpS.value) + "):";
}

void Game::hscTmpL_Change() {
    lblC[kCapNextLength].caption = "长度(" + format00(hscTmpL.value) + "):";
    lblC[kCapNextStartScore].caption = "初始分数:" + format000(hscTmpL.value / 2);
}

void Game::optTmpShape_Click(int index) {
    if (index != 0 && index != 1) return;
    optTmpShape[0].value = index == 0;
    optTmpShape[1].value = index == 1;
    for (PanelCaption c : kNextShapeCaptions) lblC[c].font.bold = false;
    lblC[kNextShapeCaptions[static_cast<size_t>(index)]].font.bold = true;
}

void Game::setHscTmpS(int value) {
    if (hscTmpS.setValue(value)) hscTmpS_Change();
}

void Game::setHscTmpL(int value) {
    if (hscTmpL.setValue(value)) hscTmpL_Change();
}

void Game::Label7_MouseMove() { Label7.font.bold = true; }

void Game::Picture3_MouseMove() { Label7.font.bold = false; }

void Game::Picture3_KeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter) Label7_Click();
    if (keyAscii == kKeyEsc && Picture3.visible) {
        // Esc leaves for the title with the level counted as cleared: a challenge started
        // from the title goes on at the next level with the lives won. The panel's choices
        // are not stored.
        platform_.showCursor(false);  // undoes the panel's showing; the title shows it again
        Picture3.visible = false;
        focus = Focus::Window;
        lblC[kCapNextTitle].caption = "恭喜过关!";
        ++level;
        Form_KeyDown(kKeyEsc);
    }
}

void Game::Label7_Click() {
    if (Picture3.visible) platform_.showCursor(false);
    Picture3.visible = false;
    if (focus == Focus::Picture3) focus = Focus::Window;
    lblC[kCapNextTitle].caption = "恭喜过关!";

    ++level;
    if (level > kLastLevel || lives == 0) level = 1;
    settings.speedSetting = hscTmpS.value;
    settings.initLength = hscTmpL.value;
    settings.segmentShape = optTmpShape[0].value ? 0 : 1;
    if (!writeLevelSettings(iniPath(), settings.speedSetting, settings.initLength, settings.segmentShape))
        reportFailedWrite("下一关的设置");

    Block.unloadAll();
    parkObstaclePlaceholder();

    // The round start resets both snakes' step state; their bodies go again at once,
    // before any timer can show them, and the game start builds them anew.
    playScreen = true;
    StartRound();
    snakes[0].body.unloadAll();
    if (settings.twoPlayer == 1) {
        snakes[1].body[0].visible = false;
        snakes[1].body.unloadAll();
    }

    platform_.showCursor(true);
    lbl_Click(kLblStartLit);
}

} // namespace youlong
