// The kept replays of the recorded games written as animated GIFs: read back with
// giflib, they play at the recorded speed, end on "Game Over" and show at the end what
// the game window itself shows.
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "game/core/game.h"
#include "game/core/replay_check.h"
#include "game/ui/colour.h"
#include "game/ui/font_map.h"
#include "game/ui/frame_palette.h"
#include "game/ui/game_clock.h"
#include "game/ui/game_window.h"
#include "game/ui/qt_platform.h"
#include "game/ui/replay_export.h"
#include "game/ui/scene.h"
#include "game/ui/screen_units.h"
#include "qtstart/leak_suppressions.h"
#include "tests/support/recorded_games.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;

const fs::path kTmp = fs::path(YOULONG_TEST_TMP) / ("replay-export-" + std::to_string(::getpid()));

// The recorded games were played on a 1024 x 768 screen: the offscreen screen is made
// that size, so the game window can play them too.
QApplication& app() {
    static int argc = 1;
    static char name[] = "replay_export_test";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        fs::create_directories(kTmp);
        const fs::path config = kTmp / "screen.json";
        std::ofstream(config) << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                              << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.c_str());
        qputenv("XDG_CONFIG_HOME", QByteArray((kTmp / "config").c_str()));
        auto* a = new QApplication(argc, argv);
        installFontSubstitutions();
        return a;
    }();
    return *instance;
}

// A GIF as giflib reads it back.
struct DecodedGif {
    struct Image {
        QRect rect;
        int delayCs = 0;
        int transparent = -1;
        int disposal = 0;
        std::vector<uint8_t> pixels;
    };
    bool read = false;
    QSize size;
    bool loopsForever = false;
    std::vector<QRgb> palette;
    std::vector<Image> images;

    // The picture after every image is drawn in turn over the one before; each picture
    // on the way is handed to seen.
    QImage composed(const std::function<void(const QImage&)>& seen = {}) const {
        QImage canvas(size, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        for (const Image& im : images) {
            for (int y = 0; y < im.rect.height(); ++y)
                for (int x = 0; x < im.rect.width(); ++x) {
                    const uint8_t v = im.pixels[static_cast<size_t>(y * im.rect.width() + x)];
                    if (v != im.transparent) canvas.setPixel(im.rect.x() + x, im.rect.y() + y, palette[v]);
                }
            if (seen) seen(canvas);
        }
        return canvas;
    }
};

DecodedGif decode(const fs::path& file) {
    DecodedGif gif;
    int error = 0;
    GifFileType* g = DGifOpenFileName(file.c_str(), &error);
    if (!g) return gif;
    if (DGifSlurp(g) == GIF_OK && g->SColorMap) {
        gif.read = true;
        gif.size = QSize(g->SWidth, g->SHeight);
        for (int i = 0; i < g->SColorMap->ColorCount; ++i) {
            const GifColorType c = g->SColorMap->Colors[i];
            gif.palette.push_back(qRgb(c.Red, c.Green, c.Blue));
        }
        for (int i = 0; i < g->ImageCount; ++i) {
            const SavedImage& s = g->SavedImages[i];
            for (int e = 0; e + 1 < s.ExtensionBlockCount; ++e) {
                const ExtensionBlock& b = s.ExtensionBlocks[e];
                const ExtensionBlock& next = s.ExtensionBlocks[e + 1];
                if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                    std::string(reinterpret_cast<const char*>(b.Bytes), 11) == "NETSCAPE2.0" && next.ByteCount == 3)
                    gif.loopsForever = next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0;
            }
            DecodedGif::Image im;
            im.rect = QRect(s.ImageDesc.Left, s.ImageDesc.Top, s.ImageDesc.Width, s.ImageDesc.Height);
            GraphicsControlBlock gcb;
            if (DGifSavedExtensionToGCB(g, i, &gcb) == GIF_OK) {
                im.delayCs = gcb.DelayTime;
                im.transparent = gcb.TransparentColor;
                im.disposal = gcb.DisposalMode;
            }
            im.pixels.assign(s.RasterBits, s.RasterBits + s.ImageDesc.Width * s.ImageDesc.Height);
            gif.images.push_back(std::move(im));
        }
    }
    DGifCloseFile(g, &error);
    return gif;
}

// Sees the replay as the exporter does and keeps the last game's scene, with no key
// hint, as a picture has none.
class LastScene : public ReplayViewer {
public:
    void shown(const Game& game) override {
        scene.capture(game, nullptr, Scene::Options{false});
        lastAt = game.clock.now();
    }
    Scene scene;
    int64_t lastAt = 0;
};

class ReplayExportTest : public ::testing::Test {
protected:
    void SetUp() override { app(); }

    ReplayExport exportGame(const RecordedGame& game, const fs::path& folder, double scale) {
        makeProgramFolder(game, folder);
        ReplayExportRequest request;
        request.appDir = folder;
        request.mapFile = game.name + ".8H";
        request.target = folder / (game.name + ".gif");
        request.scale = scale;
        return exportReplay(request);
    }
};

TEST_F(ReplayExportTest, EachRecordGamePlaysAtItsRecordedSpeedAndEndsHeldOnGameOver) {
    for (const RecordedGame& game : recordedGames()) {
        SCOPED_TRACE(game.name);
        const fs::path folder = kTmp / game.name;
        const ReplayExport result = exportGame(game, folder, 0);
        ASSERT_TRUE(result.written) << result.problem;
        // Found without being told: the screen the game was recorded on, at the default width.
        EXPECT_EQ(result.screen, QSize(game.screenW / 15, game.screenH / 15));
        EXPECT_EQ(result.picture, QSize(kDefaultWidth, kDefaultWidth * game.screenH / game.screenW));

        const DecodedGif gif = decode(folder / (game.name + ".gif"));
        ASSERT_TRUE(gif.read);
        EXPECT_EQ(gif.size, result.picture);
        EXPECT_TRUE(gif.loopsForever);
        ASSERT_FALSE(gif.images.empty());
        EXPECT_EQ(gif.images.front().rect, QRect(QPoint(0, 0), gif.size)) << "the first frame is the whole field";

        // Each step's frame starts at its own time on the recorded clock: step k after
        // k intervals, whatever GIF's hundredths make of each single delay.
        const int interval = 160 - game.speed;
        std::set<int64_t> starts;
        int64_t t = 0;
        for (const DecodedGif::Image& im : gif.images) {
            starts.insert(t);
            EXPECT_GE(im.delayCs, 2) << "browsers slow down shorter delays";
            EXPECT_EQ(im.disposal, DISPOSE_DO_NOT);
            t += im.delayCs;
        }
        for (int k = 0; k <= game.end; ++k)
            ASSERT_TRUE(starts.count((k * interval + 5) / 10)) << "no frame for step " << k;
        EXPECT_EQ(gif.images.back().delayCs, 200) << "the last frame is held for two seconds";
        EXPECT_GT(gif.images.size(), static_cast<size_t>(game.end + 1)) << "the banner's slide follows the last step";
    }
}

// The frames hold only what changed; drawn in turn at the default scale (where cells
// fall on fractions of a pixel) they must give the last moment painted afresh, pixel
// for pixel: no stale edge of a tail that left, no part of a frame missing.
TEST_F(ReplayExportTest, TheFramesDrawnInTurnGiveTheLastMomentPaintedAfresh) {
    for (const RecordedGame& game : recordedGames()) {
        SCOPED_TRACE(game.name);
        const fs::path folder = kTmp / ("afresh-" + game.name);
        const ReplayExport result = exportGame(game, folder, 0);
        ASSERT_TRUE(result.written) << result.problem;
        const QImage composed = decode(folder / (game.name + ".gif")).composed();

        LastScene last;
        QtPlatform platform(folder, folder);
        ASSERT_EQ(checkKeptReplay(platform, folder, game.name + ".8H", false, &last).status, ReplayCheck::Match);
        QImage afresh(result.picture, QImage::Format_RGB32);
        afresh.fill(noDesktopColour());
        {
            QPainter p(&afresh);
            const double scale = static_cast<double>(result.picture.width()) / result.screen.width();
            p.scale(scale, scale);
            last.scene.paint(p, QRegion(QRect(QPoint(0, 0), result.screen)),
                             QGuiApplication::palette().color(QPalette::ButtonText));
        }
        FramePalette palette(noDesktopColour(), QGuiApplication::palette().color(QPalette::ButtonText));
        int wrong = 0;
        for (int y = 0; y < afresh.height(); ++y)
            for (int x = 0; x < afresh.width(); ++x)
                if (composed.pixel(x, y) != (0xFF000000u | palette.colours()[palette.index(afresh.pixel(x, y))]))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "pixels that differ from the last moment painted afresh";
    }
}

// The player follows the head: it is in every picture the GIF shows, also between the
// parts of one frame (each part an image of its own, shown a moment after the one before).
TEST_F(ReplayExportTest, EveryFrameShowsTheHead) {
    for (const RecordedGame& game : recordedGames()) {
        SCOPED_TRACE(game.name);
        const fs::path folder = kTmp / ("head-" + game.name);
        const ReplayExport result = exportGame(game, folder, 1.0);
        ASSERT_TRUE(result.written) << result.problem;
        const QRgb head = toQColor(kHead1).rgb();
        // At least a quarter of a cell of the head's own colour: a caption over it (the
        // score board in the bottom row) lets it show through, blended.
        const int cellPixels = result.screen.width() / 24;
        int image = 0, headless = 0;
        decode(folder / (game.name + ".gif")).composed([&](const QImage& picture) {
            int pixels = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) pixels += picture.pixel(x, y) == head;
            if (pixels < cellPixels * cellPixels / 4) {
                ++headless;
                ADD_FAILURE() << "no head in image " << image << ": " << pixels << " pixels of its colour";
            }
            ++image;
        });
        EXPECT_EQ(headless, 0) << "of " << image << " images";
    }
}

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// What the game window shows when the same replay has run to its end, watched with
// the replay button: its picture and the scene it drew it from.
struct WindowPicture {
    QImage shot;
    Scene scene;
};

WindowPicture windowAtTheEnd(const fs::path& folder) {
    QtPlatform platform(folder, folder / "Sounds");
    Game game(platform);
    GameClock clock(game);
    GameWindow window(game, platform, clock);
    window.open();
    window.dispatch([&] { game.settingsPanel.OpenSettingsPanel(); });
    window.dispatch([&] { game.settingsPanel.cmdMovie_Click(); });
    EXPECT_TRUE(game.recorder.replaying());
    // The model's clock by hand: the banner has settled once its timer stops.
    while (!(game.crashed && !game.bannerTimer.running()) && game.clock.now() < 3'600'000)
        game.clock.advanceTo(game.clock.now() + 50);
    window.refresh();
    return {window.grab().toImage(), window.scene()};
}

// The last frame at full scale against the game window's own picture: every shape and
// caption the window shows is in the GIF at the same place in the same colour. The
// window paints over a picture of the desktop, so only the pixels of its shapes' and
// captions' own colours are compared: the fill inside every shape, and every pixel of
// a caption's colour in its caption.
TEST_F(ReplayExportTest, TheLastFrameShowsWhatTheGameWindowShowsAtTheEnd) {
    for (const RecordedGame& game : recordedGames()) {
        SCOPED_TRACE(game.name);
        const fs::path folder = kTmp / ("window-" + game.name);
        const ReplayExport result = exportGame(game, folder, 1.0);
        ASSERT_TRUE(result.written) << result.problem;
        const QImage gif = decode(folder / (game.name + ".gif")).composed();
        const WindowPicture window = windowAtTheEnd(folder);
        ASSERT_EQ(gif.size(), window.shot.size());

        int shapes = 0, captions = 0;
        for (int g = 0; g < Scene::kGroupCount; ++g) {
            if (g == Scene::kHint) continue;  // the window says which key goes on; a picture does not
            for (const Scene::Item& item : window.scene.group(static_cast<Scene::Group>(g))) {
                const QRect r = item.rect & QRect(QPoint(0, 0), gif.size());
                if (!item.visible || r.isEmpty()) continue;
                const QRgb own = toQColor(item.colour).rgb();
                // Inside a shape, clear of its rounded corners and smoothed edges.
                const int inset = std::min(r.width(), r.height()) / 5 + 2;
                const QRect inner = r.adjusted(inset, inset, -inset, -inset);
                int inWindow = 0, inGif = 0, apart = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QRgb w = window.shot.pixel(x, y), p = gif.pixel(x, y);
                        if (item.kind == Scene::Item::Kind::Text) {
                            // A smoothed edge may take the caption's own colour in the
                            // GIF's palette, but nothing far from it may. The window's
                            // picture of the desktop may hold any colour round the glyphs
                            // (offscreen it is whatever memory held): the GIF's caption
                            // pixels are looked up in the window, not the other way.
                            inWindow += w == own;
                            inGif += p == own;
                            apart += p == own && distance(w, own) > 128;
                        } else if (inner.contains(x, y) && w == own) {
                            ++inWindow;  // the shape's fill, where no caption lies over it
                            apart += p != own;
                        }
                    }
                if (item.kind == Scene::Item::Kind::Text) {
                    captions += inWindow > 0;  // a caption may lie beneath an obstacle
                    EXPECT_LE(apart, inGif / 10) << "caption " << item.caption << ": " << inWindow
                                                 << " pixels of its colour in the window, " << inGif << " in the GIF";
                } else {
                    shapes += inWindow > 0;
                    EXPECT_EQ(apart, 0) << "shape at " << r.x() << "," << r.y();
                }
            }
        }
        EXPECT_GT(shapes, 5) << "the snake and the food, clear of the captions";
        EXPECT_GE(captions, 3) << "the score board and the banner";
    }
}

// The settings panel's picture button, as a player presses it: the replay goes into the
// pictures folder the desktop names (`xdg-user-dir PICTURES`), under a name that takes
// no earlier picture's place, and into the home folder where that folder is gone.
TEST_F(ReplayExportTest, ThePictureButtonWritesIntoThePicturesFolderTheDesktopNames) {
    RecordedGame corner;
    for (const RecordedGame& g : recordedGames())
        if (g.name == "Corner") corner = g;
    const fs::path folder = kTmp / "button";
    makeProgramFolder(corner, folder);
    const fs::path home = kTmp / "home", pictures = home / "Bilder";
    fs::remove_all(home);
    fs::create_directories(pictures);
    qputenv("HOME", QByteArray(home.c_str()));
    fs::create_directories(kTmp / "config");
    std::ofstream(kTmp / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";

    QtPlatform platform(folder, folder / "Sounds");
    Game game(platform);
    GameClock clock(game);
    GameWindow window(game, platform, clock);
    window.open();
    window.dispatch([&] { game.settingsPanel.OpenSettingsPanel(); });
    ASSERT_TRUE(game.settingsPanel.cmdExport.visible) << "no picture button for a map with a kept replay";
    const QPoint place(twipsToPixels(game.settingsPanel.Picture1.left + game.settingsPanel.cmdExport.left +
                                     game.settingsPanel.cmdExport.width / 2),
                       twipsToPixels(game.settingsPanel.Picture1.top + game.settingsPanel.cmdExport.top +
                                     game.settingsPanel.cmdExport.height / 2));
    auto press = [&] {
        QWidget* button = window.childAt(place);
        ASSERT_NE(button, nullptr);
        std::string said;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text().toStdString();
                box->accept();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        EXPECT_NE(said.find("经典回放已存为动图"), std::string::npos) << said;
    };

    press();
    press();
    EXPECT_TRUE(decode(pictures / "Corner.gif").read);
    EXPECT_TRUE(decode(pictures / "Corner-2.gif").read) << "the second picture took the first one's place";
    EXPECT_EQ(decode(pictures / "Corner.gif").size, QSize(kDefaultWidth, kDefaultWidth * 3 / 4));

    fs::remove_all(pictures);
    press();
    EXPECT_TRUE(decode(home / "Corner.gif").read) << "not in the home folder";
}

}  // namespace
}  // namespace youlong
