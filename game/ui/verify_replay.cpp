// The replay check run from the command line: no window, the model's own clock, as fast as it runs.
#include "game/ui/verify_replay.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game/core/replay_check.h"
#include "game/parts/form_layout.h"
#include "game/platform/headless_platform.h"
#include "game/records/player_options.h"
#include "game/ui/screen_option.h"

namespace youlong {

namespace {

constexpr int kTwipsPerPixel = 15;

// The player's options, read from the per-user store as the game reads them.
class StoreReader : public HeadlessPlatform {
public:
    StoreReader() : HeadlessPlatform(0, 0, {}) {}
    std::string getSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& fallback) override {
        const QVariant value = QSettings(QString::fromStdString(app), QString::fromStdString(app))
                                   .value(QString::fromStdString(section + "/" + key));
        return value.isValid() ? value.toString().toStdString() : fallback;
    }
};

// The screen the replay will be watched on, where there is a display to ask: the game
// plays on its middle 4:3 when the player chose the whole map.
std::optional<ScreenSize> displayScreen(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return std::nullopt;
    QGuiApplication app(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    const ScreenSize whole{screen->geometry().width(), screen->geometry().height()};
    StoreReader store;
    if (!readPlayerOptions(store).wholeMap) return whole;
    const PlayArea area = fourByThreeArea(whole.width * kTwipsPerPixel, whole.height * kTwipsPerPixel);
    return ScreenSize{area.width / kTwipsPerPixel, area.height / kTwipsPerPixel};
}

int usage() {
    std::fprintf(stderr, "usage: Youlong --verify-replay Maps/<name>.8H [--screen WIDTHxHEIGHT]\n");
    return 2;
}

}  // namespace

int verifyReplay(int argc, char** argv) {
    std::string mapArg;
    std::optional<ScreenSize> screen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verify-replay" && i + 1 < argc) {
            mapArg = argv[++i];
        } else if (arg == "--screen" && i + 1 < argc) {
            screen = parseScreen(argv[++i]);
            if (!screen) return usage();
        } else {
            return usage();
        }
    }
    if (mapArg.empty()) return usage();
    if (!screen) screen = displayScreen(argc, argv);
    if (!screen) {
        std::fprintf(stderr, "no display to measure the screen on: give --screen WIDTHxHEIGHT\n");
        return 2;
    }

    // The map lies in Maps/ of the program folder, which also holds Movies/ and Youlong.ini.
    std::error_code ec;
    const std::filesystem::path map = std::filesystem::absolute(mapArg, ec);
    const std::filesystem::path appDir = map.parent_path().parent_path();
    HeadlessPlatform platform(screen->width * kTwipsPerPixel, screen->height * kTwipsPerPixel, appDir);
    const ReplayCheck check = checkKeptReplay(platform, appDir, map.filename().string());
    std::printf("%s\n", describe(check).c_str());
    return static_cast<int>(check.status);
}

}  // namespace youlong
