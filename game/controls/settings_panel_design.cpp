// The settings panel Picture1 as the form designs it: its boxes, captions, lines, texts and hero rows.
#include "game/controls/settings_panel_design.h"

namespace youlong {

namespace {

constexpr Colour kBlack = 0;
const Font kSong9{"宋体", 9};
const Font kSong9Bold{"宋体", 9, true};
const Font kSong105{"宋体", 10.5};
const Font kSong105Bold{"宋体", 10.5, true};
const Font kSong12Bold{"宋体", 12, true};
const Font kKai1575{"楷体_GB2312", 15.75};
const Font kKai1425{"楷体_GB2312", 14.25};

// The panel's texts, a paragraph a line: the panel breaks them to its width.
const char* const kFreePlayGuide =
    "《无拘无束》模式没有任何时间或障碍限制，是菜鸟上手、高手热身的绝佳去处\n"
    "\n"
    "操作指南：\n"
    "\n"
    "1、方向键: 控制移动方向（双打时另一方用W（上）S（下）A（左）D（右）控制）\n"
    "\n"
    "2、空格键：暂停（取消暂停按方向键或WSAD键）\n"
    "\n"
    "3、回车键：重新开始\n"
    "\n"
    "4、Esc键：回到主界面\n"
    "\n"
    "分享地图：\n"
    "\n";

const char* const kChallengeRules =
    "1、第一关决定有几条命：生命条数=在60秒时间内得到的分数\\5。本关只能从初始长度=5打起\n"
    "\n"
    "2、从第二关到第十关就用这些命去闯，命死光就Game Over了\n"
    "\n"
    "3、英雄榜可记录前五名，成绩由闯到的关卡数决定\n"
    "\n"
    "4、最后一关要吃足与《无拘无束》中最高成绩相等的食物方可过关。本关特殊照顾：死亡后若还有命接,则上一条命的成绩不丢失\n"
    "\n"
    "5、能闯过（注意不是闯到）最后一关者，将获得“蛇王”称号，并无条件升至第一名\n"
    "\n"
    "6、友情提醒：暂停一次扣一分，初始分数与速度无关，而是等于初始长度\\2\n";

Line line(double x1, double y1, double x2, double y2) { return Line{x1, y1, x2, y2, kBlack, 1}; }

// One column of the hero list: row 0 magenta, rows 1 to 4 blue, all 楷体 14.25 pt.
struct HeroColumn {
    const char* texts[5];
    double lefts[5];
    double tops[5];
    double widths[5];
    TextAlign align;
};

std::array<PanelLabel, 5> heroColumn(const HeroColumn& c) {
    std::array<PanelLabel, 5> rows;
    for (size_t i = 0; i < 5; ++i)
        rows[i] = panelCaption(c.texts[i], c.lefts[i], c.tops[i], c.widths[i], 330, i == 0 ? kMagenta : kBlue, kKai1425,
                               c.align);
    return rows;
}

constexpr double kRowTops[5] = {540, 975, 1410, 1845, 2280};

}  // namespace

std::array<Panel, 7> designSettingsBoxes() {
    return {{
        {7260, 2520, 3015, 2000, true},   // picCont(0) initial settings
        {7260, 240, 3015, 2000, true},    // picCont(1) game type
        {},                               // picCont(2), the map preview: its box is Game::preview.box
        {300, 240, 6675, 7695, false},    // picCont(3) custom maps
        {300, 8400, 6675, 7695, true},    // picCont(4) free play (moved at start-up)
        {7260, 8400, 6675, 7695, false},  // picCont(5) challenge (moved at start-up)
        {180, 60, 6435, 2685, true},      // picCont(6) hero list, inside picCont(5)
    }};
}

void addSettingsPanelCaptions(std::array<PanelLabel, kPanelCaptionCount>& c) {
    // picCont(0), the initial settings.
    c[kCapSettingsHeading] = panelCaption("初始化设置", 1020, 120, 1200, 255, kBlack, kSong9Bold);
    c[kCapSpeed] = panelCaption("速度(000):", 240, 480, 900, 255, kBlack, kSong9);
    c[kCapLength] = panelCaption("长度(00):", 240, 840, 840, 255, kBlack, kSong9);
    c[kCapShape] = panelCaption("蛇形:", 240, 1200, 510, 255, kBlack, kSong9);
    c[kCapSquare] = panelCaption("方", 960, 1200, 255, 255, kBlack, kSong9Bold);
    c[kCapRound] = panelCaption("圆", 1500, 1200, 255, 255, kBlack, kSong9);
    c[kCapStartScore] = panelCaption("初始分数:000", 240, 1560, 1500, 255, kPink, kSong9Bold);
    // picCont(1), the game type.
    c[kCapTypeHeading] = panelCaption("游戏类型", 1080, 120, 1000, 255, kBlack, kSong9Bold);
    c[kCapFreePlay] = panelCaption("无拘无束", 1260, 480, 1200, 285, kBlack, kSong105Bold);
    c[kCapCustomMaps] = panelCaption("自得其乐", 1260, 840, 1200, 285, kBlack, kSong105);
    c[kCapChallenge] = panelCaption("过关斩将", 1260, 1200, 1200, 285, kBlack, kSong105);
    c[kCapTwoPlayer] = panelCaption("启动双雄模式", 1680, 1620, 1260, 255, kBlack, kSong9);
    // picCont(4), free play; the holder ends where the guide does.
    c[kCapFreePlayWelcome] = panelCaption("欢迎进入《无拘无束》模式！", 1260, 300, 4800, 375, kBlue, kKai1575);
    c[kCapFreePlayBest] = panelCaption("最高分:000", 300, 7080, 1800, 285, kMagenta, kSong105Bold);
    c[kCapFreePlayHolder] = panelCaption("保持者:qox", 5220, 7080, 1215, 285, kBlue, kSong105Bold, TextAlign::Right);
    // picCont(5), the challenge, and its hero list in picCont(6).
    c[kCapRulesHeading] = panelCaption("游戏须知", 2700, 2760, 1400, 375, kBlue, kKai1575);
    c[kCapHeroHeading] = panelCaption("过关斩将英雄榜", 2100, 120, 2235, 375, kBlue, kKai1575, TextAlign::Centre);
    // Picture1's own credits.
    c[kCapVersion] = panelCaption("游龙无双 V1.6", 7320, 7080, 2400, 300, kBlue, kSong12Bold);
    // Only four characters fit after "程序设计:" before the panel's right edge.
    c[kCapPanelCredit] = panelCaption("程序设计:游龙小组", 8340, 7515, 2235, 300, kBlue, kSong12Bold);
}

std::array<Line, 7> designTypeTree() {
    return {{
        line(360, 600, 960, 600),     // to optM(0)
        line(360, 960, 960, 960),     // to optM(1)
        line(360, 1320, 960, 1320),   // to optM(2)
        line(360, 1695, 1560, 1695),  // to Check1
        line(360, 600, 360, 960),     // the trunk
        line(360, 960, 360, 1320),
        line(360, 1320, 360, 1690),
    }};
}

std::array<PanelLabel, 5> designHeroPlaces() {
    return heroColumn({{"第一名", "第二名", "第三名", "第四名", "第五名"},
                       {300, 300, 300, 300, 300},
                       {kRowTops[0], kRowTops[1], kRowTops[2], kRowTops[3], kRowTops[4]},
                       {915, 915, 915, 915, 915},
                       TextAlign::Centre});
}

std::array<PanelLabel, 5> designHeroLevels() {
    // Row 0 is wider: it shows "蛇王" at start.
    return heroColumn({{"蛇王", "01", "01", "01", "01"},
                       {1260, 1410, 1410, 1410, 1410},
                       {kRowTops[0], kRowTops[1], kRowTops[2], kRowTops[3], kRowTops[4]},
                       {615, 315, 315, 315, 315},
                       TextAlign::Centre});
}

std::array<PanelLabel, 5> designHeroNames() {
    return heroColumn({{"", "", "", "", ""},
                       {2040, 2040, 2040, 2040, 2040},
                       {510, 945, 1380, 1815, 2280},
                       {4215, 4215, 4215, 4215, 4215},
                       TextAlign::Left});
}

std::string freePlayGuide(const std::string& mapsFolder) {
    return std::string(kFreePlayGuide) + "你的地图存放在 " + mapsFolder +
           "，把其中的 .8H 文件复制给朋友，放进他的 Maps 文件夹就能玩了\n";
}

std::array<TextArea, 2> designPanelTexts() {
    const Font song12{"宋体", 12};
    return {{
        {kChallengeRules, song12, 300, 3180, 6195, 4395},
        {freePlayGuide("Maps"), song12, 240, 960, 6195, 4275},
    }};
}

}  // namespace youlong
