// The record's ghost as the scene draws it: faint, in its own colour, beneath the player's snake and food.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "game/controls/palette.h"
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

    // Apart, the ghost's head and food show faint: a frame and a ring in azure over the
    // background, far from every colour of the play; inside them the background.
    g.clock.handleEvent([&] { g.Form_KeyDown(kKeyRight); });
    for (int i = 0; i < 12; ++i) {
        g.clock.advanceTo(g.snakes[0].stepTimer.due());
        ghost.follow(g, true);
    }
    const QImage apart = painted(g, &ghost), without = painted(g, nullptr);
    const QRect ghostHead =
        twipsToPixelRect(ghost.body().front().left, ghost.body().front().top, g.grid.cellSize, g.grid.cellSize);
    const QRect food = twipsToPixelRect(ghost.food().left, ghost.food().top, g.grid.cellSize, g.grid.cellSize);
    EXPECT_EQ(apart.pixel(ghostHead.center()), without.pixel(ghostHead.center())) << "a frame, not a filled cell";
    for (const QPoint at :
         {QPoint(ghostHead.left() + 1, ghostHead.center().y()), QPoint(food.center().x(), food.top() + 2)}) {
        const QColor seen(apart.pixel(at));
        EXPECT_NE(seen.rgb(), QColor(without.pixel(at)).rgb()) << "the ghost is drawn";
        EXPECT_GT(seen.blue(), seen.red() + 20) << "azure";
        for (Colour play : {kHead1, kBody1, kHead2, kBody2, kObstacle, kFoodOnePlayer, kFoodTwoPlayers, kGhostColour})
            EXPECT_NE(seen.rgb(), toQColor(play).rgb()) << "faint, not a solid colour of the play";
    }

    // In the colour-safe palette the ghost takes a colour of its own there too.
    g.options.colourSafe = true;
    Scene safe;
    safe.capture(g, nullptr, Scene::Options{.hint = true, .ghost = &ghost});
    ASSERT_FALSE(safe.group(Scene::kGhost).empty());
    for (const Scene::Item& item : safe.group(Scene::kGhost)) EXPECT_EQ(item.colour, kGhostColourSafe);
    for (FieldRole role :
         {FieldRole::Head1, FieldRole::Body1, FieldRole::Head2, FieldRole::Body2, FieldRole::Food, FieldRole::Obstacle})
        EXPECT_NE(safeFill(role), kGhostColourSafe);
}

// Each step repaints only what changed, the ghost's cells compared as sets and only their
// frames repainted: drawn in turn, the changes give every moment of the field as painted
// afresh, the ghost's race and its fading included (no frame left behind, none missing).
TEST(GhostScene, EachStepsChangesDrawnInTurnGiveTheMomentPaintedAfresh) {
    offscreenApp();
    RecordedGame edge;
    for (const RecordedGame& g : recordedGames())
        if (g.name == "Edge") edge = g;
    const fs::path app = fs::path(YOULONG_TEST_TMP) / "ghost-scene-steps";
    makeProgramFolder(edge, app);
    FolderPlatform p;
    p.folder = app;
    Game g(p);
    g.Form_Load();
    g.lbl_Click(kLblStartLit);
    RecordGhost ghost;
    ghost.follow(g, true);
    ASSERT_TRUE(ghost.onField()) << ghost.caption();

    Scene shown;
    shown.capture(g, nullptr, Scene::Options{.hint = true, .ghost = &ghost});
    QImage screen = painted(g, &ghost);
    g.clock.handleEvent([&] { g.Form_KeyDown(kKeyRight); });
    const QRect field = twipsToPixelRect(0, 0, g.grid.cols * g.grid.cellSize, (g.grid.rows - 2) * g.grid.cellSize);
    int steps = 0;
    for (; steps < edge.end + RecordGhost::kFadeSteps + 5 && g.roundLive; ++steps) {
        if (steps > 0) g.clock.advanceTo(g.snakes[0].stepTimer.due());
        ghost.follow(g, true);
        Scene next;
        next.capture(g, &shown, Scene::Options{.hint = true, .ghost = &ghost});
        const QRegion changed = next.difference(shown);
        {
            QPainter painter(&screen);
            painter.setClipRegion(changed);
            for (const QRect& r : changed) painter.fillRect(r, noDesktopColour());
            next.paint(painter, changed, Qt::black);
        }
        std::swap(shown, next);
        // The field above the board (whose captions reach into the row above the last):
        // text drawn afresh can differ by some shades at its edges from one painting to the next.
        const QImage fresh = painted(g, &ghost);
        QRect wrong;
        for (int y = 0; y < field.bottom(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (screen.pixel(x, y) != fresh.pixel(x, y)) wrong |= QRect(x, y, 1, 1);
        ASSERT_TRUE(wrong.isEmpty()) << "after step " << steps << " of the player: wrong pixels within " << wrong.x()
                                     << "," << wrong.y() << " " << wrong.width() << "x" << wrong.height();
    }
    EXPECT_TRUE(ghost.ended());
    EXPECT_FALSE(ghost.onField()) << "faded away within the steps played";
}

}  // namespace
}  // namespace youlong
