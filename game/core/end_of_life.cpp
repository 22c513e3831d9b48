// What a met target or an ended life means: the next level, lives, records, hero lists, game over.
#include <algorithm>
#include <array>
#include <optional>

#include "game/controls/number_format.h"
#include "game/core/game.h"
#include "game/records/settings_file.h"

namespace youlong {

void Challenge::prepareNextLevelPanel(Game& g) {
    GameSettings& settings = g.settings;
    readLevelSettings(g.files.iniPath(), settings);
    if (settings.speedSetting == 0) settings.speedSetting = kDefaultSpeed;
    if (settings.initLength == 0) settings.initLength = kDefaultLength;
    nextLevel.setChoices(LevelChoice{settings.speedSetting, settings.initLength, settings.segmentShape}, g.lblC);
}

void Challenge::showNextLevelPanel(Game& g) {
    g.platform().showCursor(true);
    nextLevel.show();
    g.focus = Focus::Picture3;
}

void Challenge::CheckLevelTarget(Game& g) {
    if (!challengeMode) return;
    // A score past the target (a start longer than the target) clears the level too.
    const GameSettings& settings = g.settings;
    const bool solo = !settings.twoPlayer && g.snakes[0].score >= g.highScore;
    const bool pair = settings.twoPlayer && g.pairScore >= g.highScore;
    if (solo || pair) {
        g.files.playSound("Great.wav", g.options.sound);
        // The met target stops the play: the countdown, the round, snake 1's step (and snake 2's).
        g.countdownTimer.setInterval(0);
        g.roundLive = false;
        g.snakes[0].stepTimer.setEnabled(false);
        if (pair) g.snakes[1].stepTimer.setEnabled(false);
        if (level >= kLastLevel) {
            // A person and the computer clear the last level with no place on the pairs'
            // hero list: the panel's command starts the challenge again from level 1.
            if (pair && g.computer.steers()) {
                g.lblC[kCapNextTitle].caption = "人机通关!";
                showNextLevelPanel(g);
                prepareNextLevelPanel(g);
                return;
            }
            if (solo) {
                g.nameBoxes.openSolo("荣登榜首!", g.lblC, g.focus);
                level = settings.heroList1.levels[0] + kWinnerBonus;
            } else {
                g.nameBoxes.openPair("荣登榜首!", std::array{g.snakes[0].score, g.snakes[1].score}, g.lblC, g.focus);
                level = settings.heroList2.levels[0] + kWinnerBonus;
            }
            return;
        }
        showNextLevelPanel(g);
    }
    prepareNextLevelPanel(g);
}

bool Challenge::grantLevelOneLives(Game& g) {
    if (!challengeMode || level != 1) return false;
    SnakeState& s1 = g.snakes[0];
    if (g.settings.twoPlayer) s1.score = static_cast<int16_t>(s1.score + g.snakes[1].score);
    if (s1.score < kPointsPerLife) return false;
    lives = s1.score / kPointsPerLife;
    g.lblC[kCapNextTitle].caption = "恭喜获得" + format00(lives) + "条命!";
    g.files.playSound("Great.wav", g.options.sound);
    showNextLevelPanel(g);
    prepareNextLevelPanel(g);
    return true;
}

bool Challenge::spendLife(Game& g) {
    if (!challengeMode || lives < 1) return false;
    --lives;
    g.captions.setCaption(g.lbl, kLblLives, format00(lives - 1));
    if (lives > 0) {
        g.files.playSound("Ouch.wav", g.options.sound);
        return true;
    }
    g.captions.setCaption(g.lbl, kLblLives, format00(0));
    const GameSettings& settings = g.settings;
    if (settings.twoPlayer && !g.computer.steers() && level > settings.heroList2.levels[4]) {
        g.files.playSound("Great.wav", g.options.sound);
        g.nameBoxes.openPair("恭喜上榜!", std::nullopt, g.lblC, g.focus);
        return true;
    }
    if (!settings.twoPlayer && level > settings.heroList1.levels[4]) {
        g.files.playSound("Great.wav", g.options.sound);
        g.nameBoxes.openSolo("恭喜上榜!", g.lblC, g.focus);
        return true;
    }
    return false;
}

[[gnu::hot]] void Game::EndLife() {
    if (!crashed) return;
    snakes[0].watchTimer.setEnabled(false);
    snakes[1].watchTimer.setEnabled(false);
    countdownTimer.setInterval(0);
    roundLive = false;
    snakes[0].stepTimer.setEnabled(false);
    snakes[1].stepTimer.setEnabled(false);
    // A replay cannot tell a time-up from the turns: its countdown keeps another pace.
    if (timeLeft == 0) recorder.recordAfterStep(kTimeUpRecord, settings.gameMode == GameType::CustomMap);
    // The step that met the target may also have run the head into something: the
    // level is cleared all the same and the box already open stays the only one.
    if (challenge.nextLevel.Picture3.visible || nameBoxes.shown()) return;
    if (challenge.grantLevelOneLives(*this)) return;

    // In the challenge the score to beat is the level's target, so passing it is no
    // record: an ended life there always counts against the lives. A pair with the
    // computer sets no pair record either: that record is a pair of people's.
    if (!newRecord || challenge.challengeMode || computer.steers()) {
        if (challenge.spendLife(*this)) return;
        files.playSound("Ouch.wav", options.sound);
        lbl[kLblGameOver].visible = true;
        bannerTimer.setEnabled(true);
        return;
    }

    mapBrowser.chartStale = true;
    newRecord = false;
    highScore = snakes[0].score;
    files.playSound("Great.wav", options.sound);
    if (settings.twoPlayer) {
        highScore = pairScore;
        nameBoxes.openPair("挑战成功!", std::array{snakes[0].score, snakes[1].score}, lblC, focus);
        return;
    }
    snakes[0].wantDir = 0;
    snakes[0].dir = 0;
    // The flag the name entry stores: only a replay of this very game belongs to the record.
    if (settings.gameMode == GameType::CustomMap)
        hasReplay =
            !recorder.replaying() && recordReplay.keepRecordReplay(mapRecord(), settings.mapFile, recorder, files);
    nameBoxes.openSolo("挑战成功!", lblC, focus);
}

}  // namespace youlong
