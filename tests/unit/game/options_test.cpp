// The players' options: the store, the options panel over the settings panel, the sound
// switch and the keys chosen for each snake.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "game/parts/key_choice.h"

using namespace youlong;

namespace {

const auto kOptions = [](const std::string& key) { return std::make_tuple("Youlong", "Options", key); };

// A key press as the window hands it on: I at its US place, K, and the arrows.
const KeyPress kKeyI{73, 31, "I"};
const KeyPress kKeyK{75, 45, "K"};
const KeyPress kUpArrow{kKeyUp, 111, "↑"};

class OptionsTest : public CoreTest {
protected:
    void openOptions() {
        g.settingsPanel.OpenSettingsPanel();
        g.settingsPanel.cmdOptions_Click();
    }
    // A key pressed in play, through the chosen keys as the window passes it on.
    void play(const KeyPress& k) { key(steeringCode(g.options.keys, k.code, k.scanCode)); }
    void panelKey(const KeyPress& k) { g.optionsPanel.PictureOptions_KeyDown(k); }
    const std::string& message() const { return g.optionsPanel.lblKeyMessage.caption; }
};

}  // namespace

TEST(PlayerOptions, AMissingOrDamagedStoreGivesTheDefaults) {
    struct Row {
        const char* key;
        const char* value;
    };
    const Row damaged[] = {
        {"Sound", "2"},        {"Sound", "yes"},      {"Sound", "-1"},    {"Sound", ""},
        {"Snake1Up", "abc I"}, {"Snake1Up", "300 X"}, {"Snake1Up", "31"}, {"Snake1Up", "0 I"},
    };
    FakePlatform p;
    EXPECT_EQ(readPlayerOptions(p), PlayerOptions{});
    for (const Row& r : damaged) {
        SCOPED_TRACE(std::string(r.key) + "=" + r.value);
        p.settings.clear();
        p.settings[kOptions(r.key)] = r.value;
        EXPECT_EQ(readPlayerOptions(p), PlayerOptions{});
    }
    // One key given to two directions: the game's own keys for all.
    p.settings.clear();
    p.settings[kOptions("Snake1Up")] = "31 I";
    p.settings[kOptions("Snake2Left")] = "31 I";
    p.settings[kOptions("Sound")] = "0";
    const PlayerOptions read = readPlayerOptions(p);
    EXPECT_EQ(read.keys, PlayerOptions{}.keys);
    EXPECT_FALSE(read.sound);
}

TEST(PlayerOptions, WhatIsStoredIsReadBackBesideTheFreePlayRecord) {
    FakePlatform p;
    PlayerOptions o;
    o.sound = false;
    o.keys[1][kGoUp] = ChosenKey{31, "Ш"};
    ASSERT_TRUE(writePlayerOptions(p, o));
    EXPECT_EQ(readPlayerOptions(p), o);
    EXPECT_EQ(p.settings.at(kOptions("Snake2Up")), "31 Ш");
    for (const auto& [where, value] : p.settings) EXPECT_EQ(std::get<0>(where), "Youlong");
}

TEST_F(OptionsTest, ThePanelOpensFromTheSettingsAndEscGoesBackToThem) {
    openOptions();
    EXPECT_TRUE(g.optionsPanel.PictureOptions.visible);
    EXPECT_EQ(g.focus, Focus::Options);
    EXPECT_EQ(g.optionsPanel.cmdKey[0][kGoUp].caption, "↑");
    EXPECT_EQ(g.optionsPanel.cmdKey[1][kGoLeft].caption, "A");
    EXPECT_EQ(g.optionsPanel.rows[0].check.value, 1);  // the sound is on
    panelKey({kKeyEsc, 9, "Escape"});
    EXPECT_FALSE(g.optionsPanel.PictureOptions.visible);
    EXPECT_TRUE(g.settingsPanel.Picture1.visible);
    EXPECT_EQ(g.focus, Focus::Picture1);
    EXPECT_TRUE(p.settings.empty()) << "nothing changed, nothing stored";
}

TEST_F(OptionsTest, SoundOffPlaysNothingAndMSwitchesItAtAnyMoment) {
    openOptions();
    g.optionsPanel.chkOption_Click(0);
    EXPECT_FALSE(g.options.sound);
    EXPECT_EQ(g.optionsPanel.rows[0].check.value, 0);
    EXPECT_EQ(p.settings.at(kOptions("Sound")), "0");
    g.optionsPanel.cmdClose_Click();

    start();
    g.snakes[0].score = 5;
    key(kKeyUp);
    key(kKeySpace);  // a pause that costs a point sounds
    EXPECT_TRUE(p.sounds.empty());
    key(kKeyM);
    EXPECT_TRUE(g.options.sound);
    EXPECT_EQ(p.settings.at(kOptions("Sound")), "1");
    key(kKeyUp);
    key(kKeySpace);
    EXPECT_EQ(p.soundNames(), std::vector<std::string>{"Pause.wav"});
}

TEST_F(OptionsTest, AChosenKeySteersAsTheOwnKeyDidAndTheOwnKeyNoMore) {
    openOptions();
    g.optionsPanel.cmdKey_Click(0, kGoUp);
    EXPECT_EQ(g.optionsPanel.cmdKey[0][kGoUp].caption, "请按键");
    panelKey(kKeyI);
    EXPECT_EQ(g.optionsPanel.cmdKey[0][kGoUp].caption, "I");
    EXPECT_FALSE(g.optionsPanel.waiting());
    EXPECT_EQ(p.settings.at(kOptions("Snake1Up")), "31 I");
    g.optionsPanel.cmdClose_Click();

    start({.speed = 80});
    play(kUpArrow);
    EXPECT_TRUE(p.sleeps.empty()) << "the arrow no longer steers";
    EXPECT_FALSE(g.snakes[0].armed);
    play(kKeyI);  // the immediate step, as with the arrow
    EXPECT_EQ(p.sleeps, std::vector<int>{80});
    EXPECT_EQ(g.snakes[0].dir, kKeyUp);
    EXPECT_EQ(cellOf(g.snakes[0].body[0]), Cell(11, 7));
    play(kKeyI);  // held: its repeats make no extra step
    EXPECT_EQ(p.sleeps.size(), 1u);
}

TEST_F(OptionsTest, AKeyTakenIsRefusedWithWhatHoldsIt) {
    struct Row {
        KeyPress key;
        const char* word;  // in the refusal
    };
    const Row rows[] = {
        {{kKeyW, 25, "W"}, "“W”已是蛇二的“上”键"},
        {{kKeyDown, 116, "↓"}, "“↓”已是蛇一的“下”键"},
        {{kKeySpace, 65, "Space"}, "空格键用于暂停"},
        {{kKeyEnter, 36, "Return"}, "回车键用于重新开始"},
        {{kKeyM, 58, "M"}, "M 键用于开关声音"},
        {{0, 0, "?"}, "认不出这个键"},
        {{kKeyTab, 23, "Tab"}, "Tab 键用于在面板里移动标记"},
    };
    openOptions();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        g.optionsPanel.cmdKey_Click(0, kGoUp);
        panelKey(r.key);
        EXPECT_NE(message().find(r.word), std::string::npos) << message();
        EXPECT_TRUE(g.optionsPanel.waiting()) << "still waiting for a key";
        EXPECT_EQ(g.options.keys, PlayerOptions{}.keys);
    }
    // Esc while a key is asked for changes nothing and keeps the panel open.
    panelKey({kKeyEsc, 9, "Escape"});
    EXPECT_FALSE(g.optionsPanel.waiting());
    EXPECT_TRUE(g.optionsPanel.PictureOptions.visible);
    EXPECT_EQ(g.optionsPanel.cmdKey[0][kGoUp].caption, "↑");

    // A chosen key is taken too, by its place: K for snake 2's up, then for snake 1's.
    g.optionsPanel.cmdKey_Click(1, kGoUp);
    panelKey(kKeyK);
    g.optionsPanel.cmdKey_Click(0, kGoLeft);
    panelKey({0, 45, "Л"});  // the same place on another layout
    EXPECT_NE(message().find("已是蛇二的“上”键"), std::string::npos) << message();
    // W, freed by snake 2, may now go to snake 1.
    panelKey({kKeyW, 25, "W"});
    EXPECT_EQ(g.options.keys[0][kGoLeft], (ChosenKey{25, "W"}));
}

TEST_F(OptionsTest, DefaultBringsTheOwnKeysBack) {
    openOptions();
    g.optionsPanel.cmdKey_Click(1, kGoDown);
    panelKey(kKeyK);
    g.optionsPanel.cmdKey_Click(0, kGoRight);
    panelKey(kKeyI);
    g.optionsPanel.cmdDefaultKeys_Click();
    EXPECT_EQ(g.options.keys, PlayerOptions{}.keys);
    EXPECT_EQ(g.optionsPanel.cmdKey[1][kGoDown].caption, "S");
    EXPECT_EQ(p.settings.at(kOptions("Snake1Right")), "");
    EXPECT_EQ(readPlayerOptions(p).keys, PlayerOptions{}.keys);
    EXPECT_EQ(steeringCode(g.options.keys, kKeyS, 39), kKeyS);
}

TEST_F(OptionsTest, AStoreThatCannotBeWrittenKeepsTheChoiceForThisRunAndSaysSo) {
    p.settingsWritable = false;
    openOptions();
    g.optionsPanel.chkOption_Click(0);
    EXPECT_FALSE(g.options.sound);
    EXPECT_NE(message().find("没能存下"), std::string::npos);
}

// A chosen key is matched by its place, whatever the layout, and shown by the name the
// layout in use gives that place (the name it was chosen by where the layout is unknown).
TEST_F(OptionsTest, AChosenKeyKeepsItsPlaceAndTakesItsNameFromTheLayout) {
    p.layout = {{31, "I"}};
    openOptions();
    g.optionsPanel.cmdKey_Click(1, kGoUp);
    panelKey(kKeyI);
    EXPECT_EQ(g.optionsPanel.cmdKey[1][kGoUp].caption, "I");
    g.optionsPanel.cmdClose_Click();

    p.layout = {{31, "Ш"}};  // a Russian layout: that place types Ш
    openOptions();
    EXPECT_EQ(g.optionsPanel.cmdKey[1][kGoUp].caption, "Ш");
    g.optionsPanel.cmdClose_Click();
    start({.twoPlayer = true});
    play({0, 31, "Ш"});  // a Cyrillic letter the game has no code for
    EXPECT_EQ(g.snakes[1].wantDir, kKeyW);
    EXPECT_TRUE(g.snakes[1].armed);

    p.layout.clear();
    openOptions();
    EXPECT_EQ(g.optionsPanel.cmdKey[1][kGoUp].caption, "I");
}
