// The title's commands and the game start: the one place where a game is set up.
#include <algorithm>
#include <optional>
#include <string>

#include "game/core/game.h"
#include "game/parts/parked_shapes.h"
#include "game/records/free_play_record.h"
#include "game/records/player_name.h"
#include "game/records/settings_file.h"

namespace youlong {

void Game::lbl_Click(int index) {
    lbl[kLblLives].visible = false;
    imgFood.fillColour = kFoodOnePlayer;
    switch (index) {
    case kLblStartLit: Start(); break;
    case kLblSettingsLit: settingsPanel.OpenSettingsPanel(); break;
    case kLblQuitLit:
        platform_.setScreenSaverRunning(false);
        platform_.endProgram();
        break;
    default: break;
    }
}

void Game::Start() {
    readAllSettings(files.iniPath(), settings);
    startGame();
}

namespace {

// The game types a start can set a field up for; a damaged file may hold any other number.
bool knownGameType(GameType type) {
    return type == GameType::FreePlay || type == GameType::CustomMap || type == GameType::Challenge;
}

}  // namespace

void Game::startGame() {
    // A game type the file should not hold sets up no game (a record stored under it would
    // land in a map that was never played): the title stays and the player is told.
    if (!knownGameType(settings.gameMode)) {
        platform_.messageBox("Youlong.ini 里存的游戏类型(" + std::to_string(static_cast<int>(settings.gameMode)) +
                                 ")无法识别,游戏没有开始。\n请在「设置」里选一种游戏类型。",
                             "游龙无双", MessageIcon::Information);
        return;
    }
    files.newGame();  // a new game reads its map afresh
    pausePenaltyTaken = true;
    newRecord = false;
    platform_.showCursor(false);
    playScreen = true;
    inGame = true;
    roundLive = true;
    for (FormLabel word : kTitleWords) lbl[word].visible = lbl[litTwin(word)].visible = false;
    for (FormLabel l : kTitleFrame) lbl[l].visible = false;

    // The stored values are taken as they are, but for what would break the game. A speed
    // whose interval (160 - speed) a timer cannot take is not set: the step timers keep
    // the interval they have, as a timer refuses an interval outside 0 .. 65535 ms.
    if (settings.speedSetting == 0) settings.speedSetting = kDefaultSpeed;
    const int64_t interval = int64_t{kStepBase} - settings.speedSetting;
    if (interval >= 0 && interval <= kMaxTimerInterval) {
        snakes[0].stepTimer.setInterval(static_cast<int>(interval));
        snakes[1].stepTimer.setInterval(static_cast<int>(interval));
    }
    // The computer plays snake 2 only where there is one; the option is read as it stands now.
    computer.on = settings.twoPlayer && options.computer;
    computer.strength = options.computerStrength;
    if (settings.initLength == 0) settings.initLength = kDefaultLength;
    snakes[0].tail = settings.initLength - 1;
    snakes[1].tail = settings.initLength - 1;
    snakes[0].score = static_cast<int16_t>(settings.initLength / 2);
    snakes[1].score = snakes[0].score;
    // No joint score yet: the last game's would show, and a pause would take a point of it.
    pairScore = 0;
    captions.setCaption(kLblPairScore, format000(pairScore));
    captions.showScore(snakes[0], kSnakeTraits[0]);
    captions.showScore(snakes[1], kSnakeTraits[1]);

    snakes[0].body[0].kind =
        settings.segmentShape == SegmentShape::Square ? ShapeKind::RoundedRectangle : ShapeKind::Circle;
    parkObstaclePlaceholder(playfield.Block, grid);
    parkSecondSnakeHead(snakes[1].body, grid);

    switch (settings.gameMode) {
    case GameType::FreePlay: {
        challenge.challengeMode = false;
        // The head starts in the cell touching the field's centre from the upper left.
        grid.setFreePlayStart();
        const FreePlayRecord best = readFreePlayRecord(platform_);
        highScore = best.score;
        holderName = shownHolder(best.holder);
        captions.setCaption(kLblHolder, "(" + holderName + ")");
        captions.setCaption(kLblBest, format000(highScore));
        layout.LayoutScoreBoard(formPieces());
        playfield.mapTimeLimit = 0;
        timeLeft = 999;
        countdownTimer.setEnabled(false);
        lbl[kLblTimeLeft].visible = false;
        break;
    }
    case GameType::CustomMap:
        challenge.challengeMode = false;
        if (!loadCustomMap()) return;
        break;
    case GameType::Challenge:
        challenge.challengeMode = true;
        if (!challenge.startLevel(*this)) return;
        break;
    }

    snakes[0].body[0].left = static_cast<float>(grid.start1X);
    snakes[0].body[0].top = static_cast<float>(grid.start1Y);
    snakes[0].loadBody(settings.initLength, kBody1);  // the body stacked on the head's cell
    snakes[0].body[0].visible = true;

    food.PlaceFood(foodField());
    imgFood.left = static_cast<float>(food.x);
    imgFood.top = static_cast<float>(food.y);
    const bool foodOnField = !food.parked;

    if (settings.twoPlayer) {
        imgFood.fillColour = kFoodTwoPlayers;
        food.placeSecondSnakeHead(foodField(), snakes[1].body[0]);
        snakes[1].loadBody(settings.initLength, kBody2);
        snakes[1].body[0].visible = true;
        showPairHolders(settings.pairRecord);
        captions.setCaption(kLblPairHolder1, "(" + settings.pairRecord.name1 + ")");
        captions.setCaption(kLblPairHolderScore1, format000(settings.pairRecord.score1));
        captions.setCaption(kLblPairHolder2, "(" + settings.pairRecord.name2 + ")");
        captions.setCaption(kLblPairHolderScore2, format000(settings.pairRecord.score2));
        captions.setCaption(kLblPairBest, format000(settings.pairRecord.pairScore));
        highScore = settings.pairRecord.pairScore;
        if (challenge.challengeMode) challenge.showLevelPairBoard(*this);
        else if (computer.steers()) showComputerPairBoard();
        layout.LayoutScoreBoard(formPieces());
        snakes[1].watchTimer.setEnabled(true);
    }

    // Food parked for want of a free cell stays hidden until a meal's draw finds one.
    imgFood.visible = foodOnField;
    snakes[0].stepTimer.setEnabled(true);
    snakes[0].watchTimer.setEnabled(true);
}

// A map that cannot be played: the game goes back to the title before the message names it.
bool Game::refuseMissingMap(const std::string& message) {
    ReturnToTitle();
    platform_.messageBox(message, "游龙无双", MessageIcon::Error);
    return false;
}

// The field of a custom-map game from the selected map, with its records on the boards;
// its game is recorded, or played back at the kept length. No map selected (an empty
// Maps folder) plays as an empty field; a map that was chosen but is gone, unreadable or
// no plain file name does not start.
bool Game::loadCustomMap() {
    const std::string& mapFile = settings.mapFile;
    std::optional<MapData> found = MapData{};
    std::string problem;
    playfield.fileDigest.reset();
    if (!mapFile.empty()) found = playfield.readCustomMap(files.mapPath(settings.mapFile), problem);
    if (!found) return refuseMissingMap("地图 " + mapFile + " " + problem + "。\n请在设置里另选一张地图。");
    const MapData& map = *found;

    highScore = playfield.readMapHeader(map);
    playfield.replayLength = map.replayLength;
    holderName = shownHolder(map.holderName, kMapHolderLength);
    settings.pairRecord = map.pairRecord;
    captions.setCaption(kLblHolder, "(" + holderName + ")");
    captions.showScore(snakes[0], kSnakeTraits[0]);
    captions.setCaption(kLblBest, format000(highScore));
    layout.LayoutScoreBoard(formPieces());
    playfield.buildMapField(map, grid);
    StartCountdown();

    recorder.startGame();
    // The record game's length, as the map keeps it; one no snake can have (a damaged
    // map's 0 or less) leaves the setting's.
    const int16_t length = playfield.replayLength;
    if (recorder.replaying() && length == lengthASnakeCanHave(length)) {
        settings.initLength = length;
        snakes[0].tail = settings.initLength - 1;
        snakes[0].score = static_cast<int16_t>(settings.initLength / 2);
        captions.showScore(snakes[0], kSnakeTraits[0]);
    }
    return true;
}

}  // namespace youlong
