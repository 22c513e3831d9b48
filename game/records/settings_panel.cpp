// The settings panel over the title: opened with the stored settings, OK stores them and starts.
#include "game/core/game.h"
#include "mapfile/whole_file.h"
#include "game/records/free_play_record.h"
#include "game/records/hero_list.h"
#include "game/records/player_name.h"
#include "game/records/settings_file.h"

namespace youlong {

namespace {

// Drives the settings panel from stored values to a started game. Opening reads the file into
// settings, sets the controls from it and runs their handlers, which write corrected values back
// into settings and redraw captions, lists and lines. While the panel is open, each change goes
// through a setter that runs the handler only on a real change. OK collects the remaining choices,
// stores them and starts the game; Cancel only hides the panel. The handlers share settings, so
// each must update its field before calling the drawing methods that read it.
constexpr Colour kBlack = 0;

// The lines from each game type's option down to the check box.
const std::vector<int> kTypePaths[3] = {{0, 4, 5, 6, 3}, {1, 5, 6, 3}, {2, 6, 3}};

} // namespace

void Game::OpenSettingsPanel() {
    // The chart is redrawn on opening only when it was marked stale. Cls wipes the old drawing
    // first, so the new one does not land on top of it.
    if (mapBrowser.chartStale) {
        mapBrowser.chartStale = false;
        mapBrowser.p1.Cls();
        mapBrowser.DrawMapChart();
    }
    readPanelSettings(iniPath(), settings);
    // A damaged file may hold values no control can show: the controls show the
    // nearest they can, and OK stores what they show.
    Check1.value = settings.twoPlayer == 1 ? 1 : 0;
    // Called directly and not through setCheck1, which returns early when the value is unchanged
    // and would leave the captions, map list and hero list of the previous opening.
    Check1_Click();
    ShowHeroList();
    hscSpeed.setValue(settings.speedSetting);
    hscLen.setValue(settings.initLength);
    // The change handlers run whatever setValue returned, so that the captions and settings take
    // the value the scroll bar really holds.
    hscSpeed_Change();
    hscLen_Change();
    const int shape = settings.segmentShape == 0 ? 0 : 1;
    chooseOption(optLen, shape);
    optLen_Click(shape);
    // A stored type outside 0 to 2, such as 7, is shown as type 0. optM_Click then writes the
    // corrected type into settings, and the tests on gameMode below rely on that.
    const int type = settings.gameMode >= 0 && settings.gameMode <= 2 ? settings.gameMode : 0;
    chooseOption(optM, type);
    optM_Click(type);
    if (settings.gameMode == 1) {
        mapBrowser.refreshMapList();
        mapBrowser.selectStoredMap(settings.mapFile, settings.mapIndex);
    }
    if (settings.gameMode == 0) ShowFreePlayRecord();
    cmdOK.bold = cmdCancel.bold = cmdMovie.bold = cmdExport.bold = false;
    Picture1.visible = true;
    focus = Focus::Picture1;
}

void Game::setCheck1(int value) {
    // An unchanged value must not run the handler, since that would rebuild the map list and
    // redraw the lists for nothing.
    if (Check1.value == value) return;
    Check1.value = value;
    Check1_Click();
}

void Game::chooseOptM(int index) {
    if (chooseOption(optM, index)) optM_Click(index);
}

void Game::chooseOptLen(int index) {
    if (chooseOption(optLen, index)) optLen_Click(index);
}

void Game::setHscSpeed(int value) {
    if (hscSpeed.setValue(value)) hscSpeed_Change();
}

void Game::setHscLen(int value) {
    if (hscLen.setValue(value)) hscLen_Change();
}

void Game::optM_Click(int index) {
    // The index is used below to pick from kTypeCaptions, so anything outside 0 to 2 has to stop
    // here.
    if (index < 0 || index > 2) return;
    picCont[3].visible = picCont[4].visible = picCont[5].visible = false;
    if (index == 0) picCont[4].visible = true;
    if (index == 2) picCont[5].visible = true;
    if (index == 1) {
        picCont[3].visible = true;
        // Nothing is selected in the list yet, so the stored index is read again and the stored
        // map chosen. A map the player has already picked is kept.
        if (mapBrowser.File1.listIndex < 0) {
            readMapIndex(iniPath(), settings);
            mapBrowser.selectStoredMap(settings.mapFile, settings.mapIndex);
        }
    }
    showReplayButtons(false);
    for (PanelCaption c : kTypeCaptions) lblC[c].font.bold = false;
    lblC[kTypeCaptions[static_cast<size_t>(index)]].font.bold = true;
    settings.gameMode = static_cast<int16_t>(index);
    if (index == 0) ShowFreePlayRecord();
    HighlightTypePath();
}

void Game::Check1_Click() {
    // Comes first because ShowHeroList and ShowFreePlayRecord choose between the single and pair
    // records by this field.
    settings.twoPlayer = static_cast<int16_t>(Check1.value);
    mapBrowser.refreshMapList();
    if (mapBrowser.File1.listIndex >= 0) mapBrowser.File1_Click();
    PanelLabel& caption = lblC[kCapTwoPlayer];
    if (Check1.value == 1) {
        // Stands after File1_Click so that pair play ends with both replay buttons hidden,
        // whatever the map's click did to them.
        showReplayButtons(false);
        caption.foreColour = kPink;
        caption.font.bold = true;
        lblC[kCapHeroHeading].caption = "过关斩将英雄榜(双雄)";
    } else {
        caption.foreColour = kBlack;
        caption.font.bold = false;
        lblC[kCapHeroHeading].caption = "过关斩将英雄榜";
    }
    ShowHeroList();
    if (settings.gameMode == 0) ShowFreePlayRecord();
    HighlightTypePath();
}

void Game::lblC_Click(int index) {
    // Caption 25 toggles the check box. Captions 7 to 9 stand for types 0 to 2, so a click on 8
    // chooses type 1.
    if (index == 25) setCheck1(Check1.value == 0 ? 1 : 0);
    if (index >= 7 && index <= 9) chooseOptM(index - 7);
}

void Game::hscSpeed_Change() {
    lblC[kCapSpeed].caption = "速度(" + format000(hscSpeed.value) + "):";
    settings.speedSetting = hscSpeed.value;
}

void Game::hscLen_Change() {
    lblC[kCapLength].caption = "长度(" + format00(hscLen.value) + "):";
    settings.initLength = hscLen.value;
    // Integer division rounds down: a length of 5 shows a start score of 2.
    lblC[kCapStartScore].caption = "初始分数:" + format000(settings.initLength / 2);
}

// Only the captions change here. The shape reaches settings in cmdOK_Click, which reads it from
// optLen[0].
void Game::optLen_Click(int index) {
    if (index < 0 || index > 1) return;
    for (PanelCaption c : kShapeCaptions) lblC[c].font.bold = false;
    lblC[kShapeCaptions[static_cast<size_t>(index)]].font.bold = true;
}

void Game::ShowHeroList() {
    const HeroList& list = settings.twoPlayer != 0 ? settings.heroList2 : settings.heroList1;
    // A pair's entry is "name1 和 name2".
    const int longest = settings.twoPlayer != 0 ? 2 * kNameLength + 3 : kNameLength;
    for (size_t i = 0; i < 5; ++i) {
        lblGK[i].caption = heroLevelText(list.levels[i]);
        lblName[i].caption = shownName(list.names[i], longest);
    }
}

void Game::ShowFreePlayRecord() {
    if (settings.twoPlayer != 0) {
        // The panel's own read skips this record, so it is fetched each time it is shown. If it
        // cannot be read, the pair record already in memory is displayed.
        readPairRecord(iniPath(), settings);
        showPairHolders(settings.pairRecord);
        lblC[kCapFreePlayBest].caption = "最高分:" + format000(settings.pairRecord.pairScore);
        lblC[kCapFreePlayHolder].caption = "保持者:" + settings.pairRecord.name1 + " 和 " + settings.pairRecord.name2;
        return;
    }
    // The single player's holder is shown as stored: nothing stored shows no name.
    const FreePlayRecord record = readFreePlayRecord(platform_);
    lblC[kCapFreePlayBest].caption = "最高分:" + format000(record.score);
    lblC[kCapFreePlayHolder].caption = "保持者:" + shownName(record.holder);
}

void Game::HighlightTypePath() {
    for (Line& line : Line1) {
        line.colour = kBlack;
        line.width = 1;
    }
    for (PanelCaption c : kTypeCaptions) lblC[c].foreColour = kBlack;
    if (Check1.value == 0 || settings.gameMode < 0 || settings.gameMode > 2) return;
    for (int i : kTypePaths[settings.gameMode]) {
        Line1[static_cast<size_t>(i)].colour = kPink;
        Line1[static_cast<size_t>(i)].width = 2;
    }
    lblC[kTypeCaptions[static_cast<size_t>(settings.gameMode)]].foreColour = kPink;
}

void Game::cmdOK_Click() {
    settings.speedSetting = hscSpeed.value;
    settings.initLength = hscLen.value;
    settings.segmentShape = optLen[0].value ? 0 : 1;
    const std::string* map = mapBrowser.selected();
    const bool selected = map != nullptr;
    // With no map selected the index is -1 and the name empty, so the two fields always agree on
    // whether there is a map.
    settings.mapIndex = static_cast<int16_t>(selected ? mapBrowser.File1.listIndex : -1);
    settings.mapFile = selected ? *map : std::string();
    // A custom-map game needs a map: say so and let the player choose one or cancel.
    if (settings.gameMode == 1 && !selected) {
        const std::string why = mapBrowser.File1.items.empty() ? "地图文件夹 Maps 里还没有地图，请先用地图编辑器做一张，"
                                                    : "请先在右边的列表里选一张地图，";
        platform_.messageBox("《自得其乐》要在地图上玩。\n" + why + "或者选别的游戏类型。", "游龙无双",
                             MessageIcon::Information);
        // The panel stays open and nothing has been written to the file.
        return;
    }
    // Settings that cannot be stored are still played: the game starts with the
    // panel's choices, and the player is told they will not be there next time.
    if (writeGameSettings(iniPath(), settings)) {
        Picture1.visible = false;
        focus = Focus::Window;
        lbl_Click(kLblStartLit);
        return;
    }
    platform_.messageBox(failedSettingsMessage(lastFileError()), "游龙无双", MessageIcon::Warning);
    Picture1.visible = false;
    focus = Focus::Window;
    // What "开始" does, with the panel's choices in place of the stored ones; the rest
    // (hero lists, the pair record) is read as stored.
    const GameSettings chosen = settings;
    // Overwrites settings with the stored values, which is why the choices were copied first. The
    // seven fields put back below are the ones writeGameSettings stores; a new stored setting
    // needs a line in both places.
    readAllSettings(iniPath(), settings);
    settings.speedSetting = chosen.speedSetting;
    settings.initLength = chosen.initLength;
    settings.segmentShape = chosen.segmentShape;
    settings.gameMode = chosen.gameMode;
    settings.mapIndex = chosen.mapIndex;
    settings.mapFile = chosen.mapFile;
    settings.twoPlayer = chosen.twoPlayer;
    startGame();
}

// Nothing is written. The values the handlers put into settings stay in memory until the next
// opening reads the file again.
void Game::cmdCancel_Click() {
    Picture1.visible = false;
    focus = Focus::Window;
}

void Game::cmdOK_MouseMove() {
    cmdOK.bold = true;
    cmdCancel.bold = cmdMovie.bold = cmdExport.bold = false;
}

void Game::cmdCancel_MouseMove() {
    cmdCancel.bold = true;
    cmdOK.bold = cmdMovie.bold = cmdExport.bold = false;
}

void Game::cmdMovie_MouseMove() {
    cmdMovie.bold = true;
    cmdOK.bold = cmdCancel.bold = cmdExport.bold = false;
}

// The pointer is over the panel but on no button, so none stays bold.
void Game::Picture1_MouseMove() { cmdOK.bold = cmdCancel.bold = cmdMovie.bold = cmdExport.bold = false; }

void Game::Picture1_KeyDown(int keyCode) {
    if (!Picture1.visible) return;
    if (keyCode == kKeyEnter) cmdOK_Click();
    if (keyCode == kKeyEsc) cmdCancel_Click();
}

} // namespace youlong
