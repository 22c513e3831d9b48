// The record's ghost as the scene draws it: faint, in its own colour, beneath the player's snake and food.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "game/core/game.h"
#include "game/core/record_ghost.h"
#include "game/ui/colour.h"
#include "game/ui/scene.h"
#include "game/ui/screen_units.h"
#include "tests/support/recorded_games.h"
#include "tests/ui/offscreen_app.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

QImage painted(const Game& g, const RecordGhost* ghost) {
    Scene scene;
    scene.capture(g, nullptr, Scene::Options{.hint = true, .ghost = ghost});
    QImage image(g.layout.screenW / kTwipsPerPixel, g.layout.screenH / kTwipsPerPixel, QImage::Format_RGB32);
    image.fill(noDesktopColour());
    QPainter p(&image);
    scene.paint(p, QRegion(image.rect()), Qt::black);
    return image;
}

QPoint centreOf(const Shape& s) { return twipsToPixelRect(s.left, s.top, s.width, s.height).center(); }

TEST(GhostScene, FaintInItsColourAndBeneathThePlayersSnakeAndFood) {
    offscreenApp();
    RecordedGame corner;
    for (const RecordedGame& g : recordedGames())
        if (g.name == "Corner") corner = g;
    const fs::path app = fs::path(YOULONG_TEST_TMP) / "ghost-scene";
    makeProgramFolder(corner, app);
    FolderPlatform p;
    p.folder = app;
    Game g(p);
    g.Form_Load();
    g.lbl_Click(kLblStartLit);
    RecordGhost ghost;
    ghost.follow(g, true);
    ASSERT_TRUE(ghost.onField()) << ghost.caption();

    // Both stand on the start cell: the player's head looks as it does without a ghost
    // (inside its rounded corners, where the ghost may show).
    const QImage alone = painted(g, nullptr), raced = painted(g, &ghost);
    QRect head = twipsToPixelRect(g.grid.start1X, g.grid.start1Y, g.grid.cellSize, g.grid.cellSize);
    head = head.adjusted(head.width() / 5, 0, -head.width() / 5, 0);
    for (int y = head.top(); y <= head.bottom(); ++y)
        for (int x = head.left(); x <= head.right(); ++x)
            ASSERT_EQ(raced.pixel(x, y), alone.pixel(x, y)) << "at " << x << "," << y;
    EXPECT_EQ(raced.pixel(centreOf(g.imgFood)), alone.pixel(centreOf(g.imgFood)));

    // Apart, the ghost's head and food show faint: azure over the background, far from
    // every colour of the play.
    g.clock.handleEvent([&] { g.Form_KeyDown(kKeyRight); });
    for (int i = 0; i < 12; ++i) {
        g.clock.advanceTo(g.snakes[0].stepTimer.due());
        ghost.follow(g, true);
    }
    const QImage apart = painted(g, &ghost), without = painted(g, nullptr);
    for (const Shape* s : {&ghost.body().front(), &ghost.food()}) {
        const QColor seen(apart.pixel(centreOf(*s)));
        EXPECT_NE(seen.rgb(), QColor(without.pixel(centreOf(*s))).rgb()) << "the ghost is drawn";
        EXPECT_GT(seen.blue(), seen.red() + 20) << "azure";
        for (Colour play : {kHead1, kBody1, kHead2, kBody2, kObstacle, kFoodOnePlayer, kFoodTwoPlayers, kGhostColour})
            EXPECT_NE(seen.rgb(), toQColor(play).rgb()) << "faint, not a solid colour of the play";
    }
}

}  // namespace
}  // namespace youlong
