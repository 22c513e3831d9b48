// The settings panel over the title: opened with the stored settings, OK stores them and starts.
#include "game/controls/number_format.h"
#include "game/core/game.h"
#include "game/records/free_play_record.h"
#include "game/records/hero_list.h"
#include "game/records/player_name.h"
#include "game/records/settings_file.h"
#include "mapfile/whole_file.h"

namespace youlong {

namespace {

constexpr Colour kBlack = 0;

// The lines from each game type's option down to the check box.
const std::vector<int> kTypePaths[3] = {{0, 4, 5, 6, 3}, {1, 5, 6, 3}, {2, 6, 3}};

}  // namespace

void SettingsPanel::OpenSettingsPanel() {
    // Redrawn after a new record, and when the editor has added or removed a map since.
    const bool otherMaps = maps_.refreshChartMaps();
    if (maps_.chartStale || otherMaps) {
        maps_.chartStale = false;
        maps_.p1.Cls();
        maps_.DrawMapChart();
    }
    readPanelSettings(iniPath(), settings_);
    // A damaged file may hold values no control can show: the controls show the
    // nearest they can, and OK stores what they show.
    Check1.value = settings_.twoPlayer ? 1 : 0;
    Check1_Click();
    ShowHeroList();
    hscSpeed.setValue(settings_.speedSetting);
    hscLen.setValue(settings_.initLength);
    hscSpeed_Change();
    hscLen_Change();
    const int shape = static_cast<int>(settings_.segmentShape);
    chooseOption(optLen, shape);
    optLen_Click(shape);
    // A game type no option stands for shows as the first, free play.
    const int stored = static_cast<int>(settings_.gameMode);
    const int type = stored >= 0 && stored < static_cast<int>(optM.size()) ? stored : 0;
    chooseOption(optM, type);
    optM_Click(type);
    if (settings_.gameMode == GameType::CustomMap) {
        maps_.refreshMapList();
        maps_.selectStoredMap(settings_.mapFile, settings_.mapIndex);
    }
    if (settings_.gameMode == GameType::FreePlay) ShowFreePlayRecord();
    cmdOK.bold = cmdCancel.bold = cmdMovie.bold = cmdExport.bold = cmdOptions.bold = false;
    Picture1.visible = true;
    game_.panelHasKeys(true);
}

void SettingsPanel::setCheck1(int value) {
    if (Check1.value == value) return;
    Check1.value = value;
    Check1_Click();
}

void SettingsPanel::chooseOptM(int index) {
    if (chooseOption(optM, index)) optM_Click(index);
}

void SettingsPanel::chooseOptLen(int index) {
    if (chooseOption(optLen, index)) optLen_Click(index);
}

void SettingsPanel::setHscSpeed(int value) {
    if (hscSpeed.setValue(value)) hscSpeed_Change();
}

void SettingsPanel::setHscLen(int value) {
    if (hscLen.setValue(value)) hscLen_Change();
}

void SettingsPanel::optM_Click(int index) {
    if (index < 0 || index > 2) return;
    picCont[3].visible = picCont[4].visible = picCont[5].visible = false;
    if (index == 0) picCont[4].visible = true;
    if (index == 2) picCont[5].visible = true;
    if (index == 1) {
        picCont[3].visible = true;
        if (maps_.File1.listIndex < 0) {
            readMapIndex(iniPath(), settings_);
            maps_.selectStoredMap(settings_.mapFile, settings_.mapIndex);
        }
    }
    showReplayButtons(false);
    for (PanelCaption c : kTypeCaptions) lblC_[c].font.bold = false;
    lblC_[kTypeCaptions[static_cast<size_t>(index)]].font.bold = true;
    settings_.gameMode = static_cast<GameType>(index);  // the options are in the order of the types
    if (index == 0) ShowFreePlayRecord();
    HighlightTypePath();
}

void SettingsPanel::Check1_Click() {
    settings_.twoPlayer = Check1.value == 1;
    maps_.refreshMapList();
    if (maps_.File1.listIndex >= 0) maps_.File1_Click();
    PanelLabel& caption = lblC_[kCapTwoPlayer];
    if (Check1.value == 1) {
        showReplayButtons(false);
        caption.foreColour = kPink;
        caption.font.bold = true;
        lblC_[kCapHeroHeading].caption = "过关斩将英雄榜(双雄)";
    } else {
        caption.foreColour = kBlack;
        caption.font.bold = false;
        lblC_[kCapHeroHeading].caption = "过关斩将英雄榜";
    }
    ShowHeroList();
    if (settings_.gameMode == GameType::FreePlay) ShowFreePlayRecord();
    HighlightTypePath();
}

void SettingsPanel::lblC_Click(int index) {
    if (index == 25) setCheck1(Check1.value == 0 ? 1 : 0);
    if (index >= 7 && index <= 9) chooseOptM(index - 7);
}

void SettingsPanel::hscSpeed_Change() {
    lblC_[kCapSpeed].caption = "速度(" + format000(hscSpeed.value) + "):";
    settings_.speedSetting = hscSpeed.value;
}

void SettingsPanel::hscLen_Change() {
    lblC_[kCapLength].caption = "长度(" + format00(hscLen.value) + "):";
    settings_.initLength = hscLen.value;
    lblC_[kCapStartScore].caption = "初始分数:" + format000(settings_.initLength / 2);
}

void SettingsPanel::optLen_Click(int index) {
    if (index < 0 || index > 1) return;
    for (PanelCaption c : kShapeCaptions) lblC_[c].font.bold = false;
    lblC_[kShapeCaptions[static_cast<size_t>(index)]].font.bold = true;
}

void SettingsPanel::ShowHeroList() {
    const HeroList& list = settings_.twoPlayer ? settings_.heroList2 : settings_.heroList1;
    // A pair's entry is "name1 和 name2".
    const int longest = settings_.twoPlayer ? 2 * kNameLength + 3 : kNameLength;
    for (size_t i = 0; i < 5; ++i) {
        lblGK[i].caption = heroLevelText(list.levels[i]);
        lblName[i].caption = shownName(list.names[i], longest);
    }
}

void SettingsPanel::ShowFreePlayRecord() {
    if (settings_.twoPlayer) {
        readPairRecord(iniPath(), settings_);
        showPairHolders(settings_.pairRecord);
        lblC_[kCapFreePlayBest].caption = "最高分:" + format000(settings_.pairRecord.pairScore);
        lblC_[kCapFreePlayHolder].caption =
            "保持者:" + settings_.pairRecord.name1 + " 和 " + settings_.pairRecord.name2;
        return;
    }
    // The single player's holder is shown as stored: nothing stored shows no name.
    const FreePlayRecord record = readFreePlayRecord(platform_);
    lblC_[kCapFreePlayBest].caption = "最高分:" + format000(record.score);
    lblC_[kCapFreePlayHolder].caption = "保持者:" + shownName(record.holder);
}

void SettingsPanel::HighlightTypePath() {
    for (Line& line : Line1) {
        line.colour = kBlack;
        line.width = 1;
    }
    for (PanelCaption c : kTypeCaptions) lblC_[c].foreColour = kBlack;
    if (Check1.value == 0) return;
    const auto type = static_cast<size_t>(settings_.gameMode);
    for (int i : kTypePaths[type]) {
        Line1[static_cast<size_t>(i)].colour = kPink;
        Line1[static_cast<size_t>(i)].width = 2;
    }
    lblC_[kTypeCaptions[type]].foreColour = kPink;
}

void SettingsPanel::cmdOK_Click() {
    settings_.speedSetting = hscSpeed.value;
    settings_.initLength = hscLen.value;
    settings_.segmentShape = optLen[0].value ? SegmentShape::Square : SegmentShape::Round;
    const std::string* map = maps_.selected();
    const bool selected = map != nullptr;
    settings_.mapIndex = static_cast<int16_t>(selected ? maps_.File1.listIndex : -1);
    settings_.mapFile = selected ? *map : std::string();
    // A custom-map game needs a map: say so and let the player choose one or cancel.
    if (settings_.gameMode == GameType::CustomMap && !selected) {
        const std::string why = maps_.File1.items.empty() ? "地图文件夹 Maps 里还没有地图，请先用地图编辑器做一张，"
                                                          : "请先在右边的列表里选一张地图，";
        platform_.messageBox("《自得其乐》要在地图上玩。\n" + why + "或者选别的游戏类型。", "游龙无双",
                             MessageIcon::Information);
        return;
    }
    // Settings that cannot be stored are still played: the game starts with the
    // panel's choices, and the player is told they will not be there next time.
    if (writeGameSettings(iniPath(), settings_)) {
        Picture1.visible = false;
        game_.panelHasKeys(false);
        game_.startStored();
        return;
    }
    platform_.messageBox(failedSettingsMessage(lastFileError()), "游龙无双", MessageIcon::Warning);
    Picture1.visible = false;
    game_.panelHasKeys(false);
    // What "开始" does, with the panel's choices in place of the stored ones; the rest
    // (hero lists, the pair record) is read as stored.
    const GameSettings chosen = settings_;
    readAllSettings(iniPath(), settings_);
    settings_.speedSetting = chosen.speedSetting;
    settings_.initLength = chosen.initLength;
    settings_.segmentShape = chosen.segmentShape;
    settings_.gameMode = chosen.gameMode;
    settings_.mapIndex = chosen.mapIndex;
    settings_.mapFile = chosen.mapFile;
    settings_.twoPlayer = chosen.twoPlayer;
    game_.startAsChosen();
}

void SettingsPanel::cmdCancel_Click() {
    Picture1.visible = false;
    game_.panelHasKeys(false);
}

void SettingsPanel::cmdOK_MouseMove() {
    cmdOK.bold = true;
    cmdCancel.bold = cmdMovie.bold = cmdExport.bold = cmdOptions.bold = false;
}

void SettingsPanel::cmdCancel_MouseMove() {
    cmdCancel.bold = true;
    cmdOK.bold = cmdMovie.bold = cmdExport.bold = cmdOptions.bold = false;
}

void SettingsPanel::cmdMovie_MouseMove() {
    cmdMovie.bold = true;
    cmdOK.bold = cmdCancel.bold = cmdExport.bold = cmdOptions.bold = false;
}

void SettingsPanel::Picture1_MouseMove() {
    cmdOK.bold = cmdCancel.bold = cmdMovie.bold = cmdExport.bold = cmdOptions.bold = false;
}

void SettingsPanel::cmdOptions_Click() { game_.openOptions(); }

void SettingsPanel::cmdOptions_MouseMove() {
    cmdOptions.bold = true;
    cmdOK.bold = cmdCancel.bold = cmdMovie.bold = cmdExport.bold = false;
}

void SettingsPanel::Picture1_KeyDown(int keyCode) {
    if (!Picture1.visible) return;
    if (keyCode == kKeyEnter) cmdOK_Click();
    if (keyCode == kKeyEsc) cmdCancel_Click();
}

void PanelCommands::panelHasKeys(bool has) { g_.focus = has ? Focus::Picture1 : Focus::Window; }

void PanelCommands::startStored() { g_.lbl_Click(kLblStartLit); }

void PanelCommands::startAsChosen() { g_.startGame(); }

void PanelCommands::openOptions() { g_.optionsPanel.OpenOptionsPanel(); }

// The selected map's header and records in the panel's labels; the replay buttons show
// for a kept replay of a one-player custom-map game.
void BrowserCommands::mapSelected(const MapData& map) {
    Game& g = g_;
    g.playfield.readMapHeader(map);
    g.holderName = shownName(map.holderName, kMapHolderLength);
    g.settings.pairRecord = map.pairRecord;
    g.hasReplay = map.hasReplay == 1;
    g.settingsPanel.showReplayButtons(g.hasReplay);

    if (g.settings.twoPlayer) {
        showPairHolders(g.settings.pairRecord);
        g.lblC[kCapMapBest].caption = "最高分:" + format000(g.settings.pairRecord.pairScore);
        g.lblC[kCapMapHolder].caption = "保持者:" + g.settings.pairRecord.name1 + " 和 " + g.settings.pairRecord.name2;
    } else {
        if (g.holderName.empty()) g.holderName = kDefaultHolder;
        g.lblC[kCapMapBest].caption = "最高分:" + format000(g.highScore);
        g.lblC[kCapMapHolder].caption = "保持者:" + g.holderName;
    }
    if (g.settings.gameMode != GameType::CustomMap || g.settings.twoPlayer) g.settingsPanel.showReplayButtons(false);
}

void BrowserCommands::mapUnusable(MapFileState state) {
    g_.lblC[kCapMapHolder].caption = state == MapFileState::Damaged ? "地图已损坏" : "地图无法读取";
}

void BrowserCommands::noMapSelected() { g_.settingsPanel.showReplayButtons(false); }

void BrowserCommands::mapChosen() { g_.settingsPanel.cmdOK_Click(); }

}  // namespace youlong
