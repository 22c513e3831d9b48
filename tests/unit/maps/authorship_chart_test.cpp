// The map authorship chart: counting and sorting the holders, the slices' angles, the legend.
#include "tests/unit/maps/maps_fixture.h"

namespace youlong {
namespace {

using AuthorshipChart = MapsTest;

constexpr float kTwelve = 1.5707963f;
constexpr float kTurn = 6.2831852f;

// The slice's sweep anticlockwise in degrees; equal angles are the whole disc.
double sweepDegrees(const ChartSlice& s) {
    double span = s.endAngle - s.startAngle;
    if (span <= 0) span += kTurn;
    return span * 360 / kTurn;
}

std::vector<std::string> legend(const MapChart& chart) {
    std::vector<std::string> lines;
    for (const ChartText& t : chart.texts) lines.push_back(t.text);
    return lines;
}

TEST(HolderCounting, CountsByExactNameAndSortsTiesByFirstAppearance) {
    struct Case {
        std::vector<std::string> holders;
        std::vector<std::pair<std::string, int>> counts;
    } cases[] = {
        {{"qox", "abc", "qox", "abc", "qox"}, {{"qox", 3}, {"abc", 2}}},
        {{"Abc", "abc"}, {{"Abc", 1}, {"abc", 1}}},    // letter case counts
        {{"a", "b", "b", "a"}, {{"a", 2}, {"b", 2}}},  // a tie keeps the first met ahead
        {{"a", "b", "c", "c", "b", "c"}, {{"c", 3}, {"b", 2}, {"a", 1}}},
        {{"x", "y", "z", "z", "y", "y"}, {{"y", 3}, {"z", 2}, {"x", 1}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, int>> got;
        for (const HolderCount& h : countHolders(c.holders)) got.emplace_back(h.name, h.count);
        EXPECT_EQ(got, c.counts);
    }
}

TEST(HolderCounting, SharesReadAsPercentagesWithOneDecimal) {
    const std::pair<float, const char*> cases[] = {
        {0.6f, "60.0%"},     {1.0f / 3, "33.3%"}, {1.0f, "100.0%"},
        {1.0f / 7, "14.3%"}, {0.0625f, "6.3%"},   {1.0f / 200, "0.5%"},
    };
    for (const auto& [share, text] : cases) EXPECT_EQ(formatPercent(share), text) << share;
}

TEST_F(AuthorshipChart, ThreeAndTwoMapsGiveARedAndABlueSliceFromTwelveOClock) {
    saveHolders({"qox", "abc", "", "abc", "qox"});  // an empty name counts as qox
    game.Form_Load();
    const MapChart& p1 = game.mapBrowser.p1;

    ASSERT_EQ(p1.slices.size(), 2u);
    EXPECT_EQ(p1.slices[0].colour, 0x000000FFu);
    EXPECT_EQ(p1.slices[0].startAngle, kTwelve);
    EXPECT_EQ(p1.slices[0].endAngle, 0.85f * kTurn);
    EXPECT_NEAR(sweepDegrees(p1.slices[0]), 216, 1e-3);
    EXPECT_EQ(p1.slices[1].colour, 0x00FF0000u);
    EXPECT_EQ(p1.slices[1].startAngle, p1.slices[0].endAngle);
    EXPECT_NEAR(p1.slices[1].endAngle, kTwelve, 1e-6);
    EXPECT_NEAR(sweepDegrees(p1.slices[1]), 144, 1e-3);

    EXPECT_EQ(legend(p1), (std::vector<std::string>{"qox 3版 (60.0%)", "abc 2版 (40.0%)"}));
    // Each line beside its swatch, half a swatch's width to its right.
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(p1.texts[k].x, p1.lblColor[k].left + 1.5 * p1.lblColor[k].width);
        EXPECT_DOUBLE_EQ(p1.texts[k].y, p1.lblColor[k].top);
        EXPECT_TRUE(p1.lblColor[k].visible);
        EXPECT_EQ(p1.lblColor[k].backColour, kChartColours[k]);
    }
    for (size_t k = 2; k < 5; ++k) EXPECT_FALSE(p1.lblColor[k].visible) << k;
    EXPECT_FALSE(game.mapBrowser.chartStale);
}

TEST_F(AuthorshipChart, SwatchesStandInAColumnInP1sUnits) {
    game.Form_Load();
    const MapChart& p1 = game.mapBrowser.p1;
    EXPECT_EQ(p1.scaleLeft, -7);
    EXPECT_EQ(p1.scaleLeft + p1.scaleWidth, 7);
    EXPECT_EQ(p1.scaleTop, 7);
    EXPECT_EQ(p1.scaleTop + p1.scaleHeight, -12);
    EXPECT_DOUBLE_EQ(p1.lblColor[0].left, -5.5);
    EXPECT_DOUBLE_EQ(p1.lblColor[0].top, -5);
    EXPECT_NEAR(p1.lblColor[0].width * p1.twipsPerUnitX(), 375, 1e-9);
    EXPECT_NEAR(p1.lblColor[0].height * p1.twipsPerUnitY(), 195, 1e-9);
    for (size_t k = 1; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(p1.lblColor[k].left, -5.5);
        EXPECT_NEAR(p1.lblColor[k - 1].top - p1.lblColor[k].top, 1.5 * p1.lblColor[k].height, 1e-12);
    }
}

TEST_F(AuthorshipChart, OneNameIsTheWholeDisc) {
    saveHolders({"abc", "abc", "abc", "abc"});
    game.Form_Load();
    ASSERT_EQ(game.mapBrowser.p1.slices.size(), 1u);
    EXPECT_EQ(game.mapBrowser.p1.slices[0].startAngle, kTwelve);
    EXPECT_NEAR(game.mapBrowser.p1.slices[0].endAngle, kTwelve, 1e-6);
    EXPECT_EQ(legend(game.mapBrowser.p1), std::vector<std::string>{"abc 4版 (100.0%)"});
}

TEST_F(AuthorshipChart, SevenHoldersGetFiveSlicesOfASeventhAndTwoSeventhsStayBlank) {
    saveHolders({"a", "b", "c", "d", "e", "f", "g"});
    game.Form_Load();
    const MapChart& p1 = game.mapBrowser.p1;
    ASSERT_EQ(p1.slices.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(p1.slices[k].colour, kChartColours[k]);
        EXPECT_NEAR(sweepDegrees(p1.slices[k]), 360.0 / 7, 1e-3) << k;
        if (k > 0) {
            EXPECT_EQ(p1.slices[k].startAngle, p1.slices[k - 1].endAngle);
        }
    }
    EXPECT_EQ(legend(p1), (std::vector<std::string>{"a 1版 (14.3%)", "b 1版 (14.3%)", "c 1版 (14.3%)", "d 1版 (14.3%)",
                                                    "e 1版 (14.3%)"}));
    for (const ChartSwatch& s : p1.lblColor) EXPECT_TRUE(s.visible);
}

TEST_F(AuthorshipChart, TheLegendShowsNamesAsTheBrowserShowsAHolder) {
    // Counted as stored, shown cut to the holder box's 8 characters without control
    // characters, so a long name stays inside the chart's box.
    saveHolders({"一二三四五六七八九十", "一二三四五六七八九十", "ab\x01\x7f c"});
    game.Form_Load();
    EXPECT_EQ(legend(game.mapBrowser.p1),
              (std::vector<std::string>{"一二三四五六七八 2版 (66.7%)", "ab c 1版 (33.3%)"}));
}

TEST_F(AuthorshipChart, NoMapsDrawsNothingAndShowsOnlyTheFirstSwatch) {
    game.Form_Load();
    EXPECT_TRUE(game.mapBrowser.p1.slices.empty());
    EXPECT_TRUE(game.mapBrowser.p1.texts.empty());
    EXPECT_TRUE(game.mapBrowser.p1.lblColor[0].visible);
    for (size_t k = 1; k < 5; ++k) EXPECT_FALSE(game.mapBrowser.p1.lblColor[k].visible);

    // A missing Maps folder is no map either.
    std::filesystem::remove_all(maps());
    Game other(platform);
    other.Form_Load();
    EXPECT_TRUE(other.mapBrowser.File2.items.empty());
    EXPECT_TRUE(other.mapBrowser.p1.slices.empty());
}

TEST_F(AuthorshipChart, MapsThatCannotBeReadCountForQox) {
    saveHolders({"abc", "abc", "abc"});
    RecordFile(maps() / "m00.8H").write(1, RecordData().putLong(-3));    // damaged count
    RecordFile(maps() / "m01.8H").write(1, RecordData().putLong(1000));  // more than it holds
    game.Form_Load();
    std::filesystem::remove(maps() / "m02.8H");  // gone since start-up
    game.mapBrowser.p1.Cls();
    game.mapBrowser.DrawMapChart();
    EXPECT_EQ(legend(game.mapBrowser.p1), std::vector<std::string>{"qox 3版 (100.0%)"});
}

TEST_F(AuthorshipChart, ARedrawCountsTodaysHoldersOverTheMapsFoundAtStartUp) {
    saveHolders({"abc", "abc"});
    game.Form_Load();
    saveMap("new.8H", "zed");                                      // saved after start-up: not counted
    ASSERT_TRUE(writeSoloRecord(maps() / "m01.8H", 0, 9, "xyz"));  // a new record's holder: counted
    game.mapBrowser.p1.Cls();
    game.mapBrowser.DrawMapChart();
    EXPECT_EQ(legend(game.mapBrowser.p1), (std::vector<std::string>{"abc 1版 (50.0%)", "xyz 1版 (50.0%)"}));
    EXPECT_EQ(game.mapBrowser.p1.slices.size(), 2u);  // the earlier drawing was cleared
    for (size_t k = 2; k < 5; ++k) EXPECT_FALSE(game.mapBrowser.p1.lblColor[k].visible);
}

// A map the editor saves while the game runs counts the next time the panel opens.
TEST_F(AuthorshipChart, AMapSavedWhileTheGameRunsCountsWhenThePanelOpensNext) {
    saveHolders({"abc", "abc"});
    game.Form_Load();
    game.settingsPanel.OpenSettingsPanel();
    game.settingsPanel.cmdCancel_Click();
    saveMap("new.8H", "zed");
    game.settingsPanel.OpenSettingsPanel();
    EXPECT_EQ(legend(game.mapBrowser.p1), (std::vector<std::string>{"abc 2版 (66.7%)", "zed 1版 (33.3%)"}));
    EXPECT_EQ(game.mapBrowser.p1.slices.size(), 2u);
    EXPECT_NE(std::find(game.mapBrowser.File1.items.begin(), game.mapBrowser.File1.items.end(), "new.8H"),
              game.mapBrowser.File1.items.end())
        << "the browser lists it too";

    // Saved over a map of the same name with another holder: the names are as before.
    game.settingsPanel.cmdCancel_Click();
    saveMap("m00.8H", "zed");
    game.settingsPanel.OpenSettingsPanel();
    EXPECT_EQ(legend(game.mapBrowser.p1), (std::vector<std::string>{"zed 2版 (66.7%)", "abc 1版 (33.3%)"}));
    game.settingsPanel.cmdCancel_Click();
    std::filesystem::remove(maps() / "new.8H");
    game.settingsPanel.OpenSettingsPanel();
    EXPECT_EQ(legend(game.mapBrowser.p1), (std::vector<std::string>{"zed 1版 (50.0%)", "abc 1版 (50.0%)"}));
}

TEST_F(AuthorshipChart, OpeningThePanelRedrawsAfterANewRecordAndAHolderChangedInItsFile) {
    saveHolders({"abc", "abc"});
    game.Form_Load();

    game.mapBrowser.chartStale = true;  // a game ended with a new record
    game.settingsPanel.OpenSettingsPanel();
    EXPECT_FALSE(game.mapBrowser.chartStale);
    EXPECT_EQ(legend(game.mapBrowser.p1), std::vector<std::string>{"abc 2版 (100.0%)"});
    game.settingsPanel.cmdCancel_Click();

    // A holder changed in a map's file behind the game's back (the editor saved over
    // it): the file says who holds it now.
    ASSERT_TRUE(writeSoloRecord(maps() / "m00.8H", 0, 9, "xyz"));
    game.settingsPanel.OpenSettingsPanel();
    EXPECT_EQ(legend(game.mapBrowser.p1), (std::vector<std::string>{"xyz 1版 (50.0%)", "abc 1版 (50.0%)"}));
    EXPECT_EQ(game.mapBrowser.p1.slices.size(), 2u);
}

}  // namespace
}  // namespace youlong
