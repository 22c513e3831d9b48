// The settings panel played as a player would: opened with "设置", every choice made
// with the mouse, OK stores Youlong.ini and starts; reopened it shows the choices; Esc
// closes it and the title stays.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "mapfile/map_file.h"
#include "tests/e2e/support/game_session.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;

// The panel's boxes: picCont(0) initial settings, picCont(1) game type, picCont(3) custom maps.
constexpr double kInitialBox[2] = {7260, 2520};
constexpr double kTypeBox[2] = {7260, 240};
constexpr double kMapsBox[2] = {300, 240};

constexpr unsigned kBlack = 0x000000;

// The screen pixel of a point x, y twips inside a box of the panel.
QPoint at(const double box[2], double x, double y) { return panelPoint(box[0] + x, box[1] + y); }
QRect area(const double box[2], double x, double y, double w, double h) {
    return QRect(at(box, x, y), at(box, x + w, y + h));
}

std::vector<unsigned char> recordBytes(const fs::path& path, int number, size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t from = static_cast<size_t>(number - 1) * 128;
    if (from >= all.size()) return {};
    return {all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(std::min(all.size(), from + count))};
}

// The rows of a list region whose middle pixel is the selection's colour: the band of
// the selected entry, as top and bottom screen rows.
std::optional<std::pair<int, int>> selectedBand(const QImage& shot, QRect list) {
    int top = -1, bottom = -1;
    const int x = list.left() + list.width() / 2;
    for (int y = list.top(); y <= list.bottom(); ++y) {
        const QColor c(shot.pixel(x, y));
        const bool selection = c.blue() > 150 && c.red() < 120;  // the highlight is a strong blue
        if (selection && top < 0) top = y;
        if (selection) bottom = y;
        if (!selection && top >= 0) break;
    }
    if (top < 0) return std::nullopt;
    return std::make_pair(top, bottom);
}

class SettingsPanelTest : public ::testing::Test, protected GameSession {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepareApp("settings_panel"));
        // Three maps of this test's own, and no other.
        for (const auto& entry : fs::directory_iterator(app / "Maps"))
            if (entry.is_regular_file()) fs::remove(entry.path());
        for (const char* name : {"a1.8H", "b2.8H", "c3.8H"}) {
            MapData m;
            m.startPoint = {11 * 300, 8 * 300};
            m.holderName = "e2e";
            ASSERT_TRUE(writeMap(app / "Maps" / name, m));
        }
        launchGame();
        ASSERT_TRUE(waitFor([&] { return x.pixel(512, 384 - 10) != kBlack || shotHas(kBlue); }))
            << "the title never showed";
    }

    bool shotHas(unsigned colour) {
        const QImage shot = x.screenshot();
        for (int y = 0; y < shot.height(); y += 4)
            for (int xx = 0; xx < shot.width(); xx += 4)
                if ((shot.pixel(xx, y) & 0xFFFFFFu) == colour) return true;
        return false;
    }

    // Clicks p and waits until region shows something else: the click's visible effect.
    void clickAndSee(QPoint p, QRect region, const char* what) {
        const QImage before = x.screenshot().copy(region);
        x.moveMouse(p.x(), p.y());
        x.click(p.x(), p.y());
        ASSERT_TRUE(waitFor([&] { return x.screenshot().copy(region) != before; })) << what << " changed nothing";
    }

    // "设置" clicked once it answers the pointer. One click only: a second one, sent
    // while a slow panel is still coming up, would land on the panel's own controls.
    void openPanel() {
        ASSERT_TRUE(pressTitleWord(x, 1)) << "\"设置\" never answered the pointer";
        const QPoint inside = at(kMapsBox, -200, -150);  // Picture1's own background
        ASSERT_TRUE(waitFor([&] { return x.pixel(inside.x(), inside.y()) != kBlack; })) << "the panel never showed";
    }
};

TEST_F(SettingsPanelTest, ChoicesMadeWithTheMouseAreStoredShownAgainAndEscClosesThePanel) {
    openPanel();
    const QRect initial = area(kInitialBox, 0, 0, 3015, 2000);
    const QRect types = area(kTypeBox, 0, 0, 3015, 2000);
    // hscSpeed at 1140,480 (1635 x 180): its right arrow steps 80 to 90.
    clickAndSee(at(kInitialBox, 1140 + 1635 - 70, 480 + 90), initial, "the speed arrow");
    // hscLen at 1080,840: the trough right of the thumb steps 5 to 10, the arrow twice to 12.
    clickAndSee(at(kInitialBox, 1080 + 1635 - 300, 840 + 90), initial, "the length trough");
    clickAndSee(at(kInitialBox, 1080 + 1635 - 70, 840 + 90), initial, "the length arrow");
    clickAndSee(at(kInitialBox, 1080 + 1635 - 70, 840 + 90), initial, "the length arrow");
    clickAndSee(at(kInitialBox, 1260 + 127, 1200 + 127), initial, "the round option");
    clickAndSee(at(kTypeBox, 900 + 127, 840 + 127), types, "the custom maps option");

    // The list at 4080,270 of the maps page, the first map selected; the third is two rows down.
    const QRect list = area(kMapsBox, 4080, 270, 2295, 6690);
    std::optional<std::pair<int, int>> band;
    ASSERT_TRUE(waitFor([&] { return (band = selectedBand(x.screenshot(), list)).has_value(); }))
        << "no map is selected in the list";
    const int row = band->second - band->first + 1;
    const int third = band->first + row / 2 + 2 * row;
    clickAndSee({list.center().x(), third}, list, "the third map");
    ASSERT_TRUE(waitFor([&] {
        const auto now = selectedBand(x.screenshot(), list);
        return now && now->first <= third && third <= now->second;
    })) << "the third map is not selected";

    clickAndSee(at(kTypeBox, 1440 + 97, 1620 + 97), types, "the two-player box");
    const QImage chosen = x.screenshot();

    // OK at 7260,5700 of Picture1.
    const QPoint ok = panelPoint(7260 + 1500, 5700 + 217);
    x.click(ok.x(), ok.y());
    const fs::path ini = app / "Youlong.ini";
    ASSERT_TRUE(waitFor([&] { return recordBytes(ini, 8, 2).size() == 2; })) << "Youlong.ini was not written";
    EXPECT_EQ(recordBytes(ini, 1, 4), (std::vector<unsigned char>{0x5A, 0, 0, 0}));
    EXPECT_EQ(recordBytes(ini, 2, 4), (std::vector<unsigned char>{0x0C, 0, 0, 0}));
    EXPECT_EQ(recordBytes(ini, 3, 2), (std::vector<unsigned char>{1, 0}));
    EXPECT_EQ(recordBytes(ini, 4, 2), (std::vector<unsigned char>{1, 0}));
    EXPECT_EQ(recordBytes(ini, 5, 2), (std::vector<unsigned char>{2, 0}));
    EXPECT_EQ(recordBytes(ini, 6, 7), (std::vector<unsigned char>{5, 0, 'c', '3', '.', '8', 'H'}));
    EXPECT_EQ(recordBytes(ini, 8, 2), (std::vector<unsigned char>{1, 0}));
    // The game starts on the map, in two-player mode.
    ASSERT_TRUE(waitFor([&] { return cellColour(x.screenshot(), {11, 8}) == kHead; })) << "no game started on the map";

    x.key("Escape");
    ASSERT_TRUE(waitFor([&] { return shotHas(kMagenta); })) << "the title did not come back";
    openPanel();
    // The panel shows the stored choices as they were chosen: the bars, the shape, the
    // type, the tick and the third map.
    const QRect choices[] = {
        area(kInitialBox, 1140, 480, 1635, 180),
        area(kInitialBox, 1080, 840, 1635, 180),  // the bars
        area(kInitialBox, 750, 1200, 255, 255),
        area(kInitialBox, 1260, 1200, 255, 255),  // the shapes
        area(kTypeBox, 900, 480, 255, 975),
        area(kTypeBox, 1440, 1620, 195, 195),  // type and tick
        list.adjusted(2, 2, -2, -2),
    };
    for (const QRect& r : choices)
        EXPECT_TRUE(waitFor([&] { return x.screenshot().copy(r) == chosen.copy(r); }))
            << "the panel shows other choices in " << r.x() << "," << r.y();

    x.key("Escape");
    const QPoint inside = at(kMapsBox, -200, -150);
    ASSERT_TRUE(waitFor([&] { return x.pixel(inside.x(), inside.y()) == kBlack; })) << "Esc did not close the panel";
    EXPECT_TRUE(waitFor([&] { return shotHas(kMagenta); })) << "the title went away";
    EXPECT_TRUE(game->running()) << "Esc in the panel quit the game";
}

}  // namespace
}  // namespace youlong::e2e
