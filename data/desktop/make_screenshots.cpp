// Draws the software centre's screenshots of the game and the editor at build time, with
// their own models and drawing code: the game's model runs headless on its own clock (as
// the GIF export plays a replay) and its scene is painted as the window paints it; the
// editor's window, with a sample map open, is drawn offscreen. PNG files.
// The same pictures every run.
// Usage: youlong_make_screenshots SHIPPED_DIR OUT_DIR (the shipped Maps/ are read from
// a copy in OUT_DIR/program, which is removed after).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "editor/editor_platform.h"
#include "editor/map_editor.h"
#include "editor/ui/editor_window.h"
#include "game/core/game.h"
#include "game/platform/headless_platform.h"
#include "game/records/settings_file.h"
#include "game/ui/colour.h"
#include "game/ui/font_map.h"
#include "game/ui/qt_platform.h"
#include "game/ui/scene.h"
#include "game/ui/screen_units.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

// The screen the game was laid out for first; on it the score board lies beside the field.
constexpr int kWidth = 1024, kHeight = 768;  // 4:3

// The headless machine with Qt's text metrics, so the captions stand where the window
// puts them, and with its random numbers from their fixed seed, so the food falls the same
// way every run.
class MeasuringPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    TextExtent textExtent(const std::string& caption, const Font& font) override { return qtTextExtent(caption, font); }
    void randomize() override {}
};

bool save(const Game& game, const fs::path& file) {
    Scene scene;
    scene.capture(game);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(noDesktopColour());
    QPainter painter(&image);
    scene.paint(painter, QRegion(0, 0, kWidth, kHeight), QGuiApplication::palette().color(QPalette::ButtonText));
    painter.end();
    if (!image.save(QString::fromStdString(file.string()), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

using Cell = std::pair<int, int>;

// A player who goes for the food by a shortest free way, and not into a dead end.
class Player {
public:
    explicit Player(Game& g) : g_(g) {}

    // False when the snake crashed, or found no way to the food, before its meals.
    bool eat(int meals) {
        const int goal = g_.snakes[0].score + meals;
        for (int steps = 0; g_.snakes[0].score < goal && !g_.crashed && steps < 5000; ++steps) {
            // As the window does: the key, then whatever its wait made due; a turn may
            // step at once, and then the next way is chosen from there.
            const int key = choose();
            const int tick = g_.recorder.tick();
            if (key != g_.snakes[0].dir) {
                g_.clock.handleEvent([&] { g_.Form_KeyDown(key); });
                g_.clock.advanceTo(g_.clock.now());
            }
            if (g_.recorder.tick() == tick) g_.clock.advanceTo(g_.snakes[0].stepTimer.due());
        }
        return g_.snakes[0].score >= goal && !g_.crashed;
    }

private:
    // The nearest cell: a map's obstacles are scaled to the screen and may lie between
    // cells, and whatever is within half a cell of the head is hit.
    Cell cellOf(const Shape& s) const {
        const float cs = static_cast<float>(g_.grid.cellSize);
        return {static_cast<int>(std::lround(s.left / cs)), static_cast<int>(std::lround(s.top / cs))};
    }
    Cell ahead(Cell c, int key) const {
        const int cols = g_.grid.cols, rows = g_.grid.rows;
        if (key == kKeyLeft) c.first = (c.first + cols - 1) % cols;
        if (key == kKeyRight) c.first = (c.first + 1) % cols;
        if (key == kKeyUp) c.second = (c.second + rows - 1) % rows;
        if (key == kKeyDown) c.second = (c.second + 1) % rows;
        return c;
    }
    // Of the free ways that are not back, one leading into room enough for the snake, by
    // the shortest path to the food; when none has room, the one with most.
    int choose() const {
        std::set<Cell> taken;
        for (const Shape& b : g_.playfield.Block.elements())
            if (b.visible) taken.insert(cellOf(b));
        int length = 0;
        for (const Shape& b : g_.snakes[0].body.elements())
            if (b.visible) taken.insert(cellOf(b)), ++length;
        // The body stands still here, though its tail moves on: half its length of room will do.
        const int enough = length / 2;
        const Cell head = cellOf(g_.snakes[0].body[0]), food = cellOf(g_.imgFood);
        const int dir = g_.snakes[0].dir;
        const int back = dir == kKeyLeft    ? kKeyRight
                         : dir == kKeyRight ? kKeyLeft
                         : dir == kKeyUp    ? kKeyDown
                         : dir == kKeyDown  ? kKeyUp
                                            : 0;
        int best = dir == 0 ? kKeyRight : dir;
        int bestRoom = -1, bestDistance = 1 << 30;
        for (int key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) {
            const Cell first = ahead(head, key);
            if (key == back || taken.count(first)) continue;
            const auto [room, distance] = roomAndDistance(first, food, taken);
            const bool roomy = room > enough;
            const bool better =
                roomy ? (bestRoom <= enough || distance < bestDistance) : (bestRoom <= enough && room > bestRoom);
            if (better) best = key, bestRoom = room, bestDistance = distance;
        }
        return best;
    }

    // The cells reachable from `from` around `taken`, and the steps to `food` (large when
    // it cannot be reached).
    std::pair<int, int> roomAndDistance(Cell from, Cell food, const std::set<Cell>& taken) const {
        std::map<Cell, int> steps{{from, 0}};
        std::deque<Cell> queue{from};
        int distance = 1 << 30;
        while (!queue.empty()) {
            const Cell c = queue.front();
            queue.pop_front();
            if (c == food) distance = std::min(distance, steps[c]);
            for (int key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) {
                const Cell next = ahead(c, key);
                if (taken.count(next) || steps.count(next)) continue;
                steps[next] = steps[c] + 1;
                queue.push_back(next);
            }
        }
        return {static_cast<int>(steps.size()), distance};
    }

    Game& g_;
};

// The editor's machine: a screen of the game's screenshots' size, and no one to answer.
class ScreenshotEditorPlatform : public editor::EditorPlatform {
public:
    double screenWidthTwips() override { return kWidth * kTwipsPerPixel; }
    double screenHeightTwips() override { return kHeight * kTwipsPerPixel; }
    void messageBox(const std::string& text, const std::string&, editor::MessageIcon) override {
        std::fprintf(stderr, "the editor said: %s\n", text.c_str());
    }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void closeWindow() override {}
};

// The editor's window with the maze among the sample maps open in it.
bool saveEditor(const fs::path& shipped, const fs::path& out) {
    const fs::path program = out / "editor-program";
    fs::remove_all(program);
    fs::create_directories(program / "Maps");
    fs::copy_file(shipped / "Maps" / "九曲迷宫.8H", program / "Maps" / "九曲迷宫.8H");
    ScreenshotEditorPlatform platform;
    editor::MapEditor editor(platform, program);
    editor.Form_Load();
    editor.cmdRead_Click();
    editor.selectFile(0);
    editor.cmdOK_Click();
    editor::ui::EditorWindow window(editor);
    window.sync();
    window.show();
    QApplication::processEvents();
    const bool ok = window.grab().toImage().save(QString::fromStdString((out / "editor.png").string()), "PNG");
    if (!ok) std::fprintf(stderr, "cannot write %s\n", (out / "editor.png").c_str());
    fs::remove_all(program);
    return ok;
}

int run(const fs::path& shipped, const fs::path& out) {
    const fs::path program = out / "program";
    fs::remove_all(program);
    fs::create_directories(program / "Movies");
    fs::copy(shipped / "Maps", program / "Maps", fs::copy_options::recursive);
    // A game on the timed one of the sample maps (its countdown shows), at a middle
    // speed, snake 1 alone.
    GameSettings s;
    s.speedSetting = 60;
    s.initLength = 5;
    s.gameMode = GameType::CustomMap;
    s.mapFile = "限时冲刺.8H";
    if (!writeGameSettings(settingsFileIn(program), s)) return 1;

    layoutScale() = layoutScaleFor(kWidth, kHeight);
    MeasuringPlatform platform(kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel, program);
    Game game(platform);
    game.Form_Load();
    bool ok = save(game, out / "title.png");
    game.lbl_Click(kLblStartLit);
    if (!Player(game).eat(12)) {
        std::fprintf(stderr, "no picture of a game in progress: score %d after %d steps%s\n", game.snakes[0].score,
                     game.recorder.tick(), game.crashed ? ", crashed" : ", no way to the food");
        return 1;
    }
    ok = save(game, out / "game.png") && ok;
    fs::remove_all(program);
    ok = saveEditor(shipped, out) && ok;
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace youlong

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: youlong_make_screenshots SHIPPED_DIR OUT_DIR\n");
        return 2;
    }
    // Qt's offscreen screen, the size of the pictures (the editor's window is laid out on it).
    const std::filesystem::path screen = std::filesystem::path(argv[2]) / "screen.json";
    std::filesystem::create_directories(argv[2]);
    std::ofstream(screen) << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" << youlong::kWidth
                          << R"(, "height": )" << youlong::kHeight
                          << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screen.c_str());
    QApplication app(argc, argv);
    youlong::installFontSubstitutions();
    const int status = youlong::run(argv[1], argv[2]);
    std::filesystem::remove(screen);
    return status;
}
