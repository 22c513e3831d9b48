// The replay written as a picture from the command line: Qt's offscreen platform, nothing shown.
#include "game/ui/export_replay_command.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/ui/font_map.h"
#include "game/ui/replay_export.h"
#include "game/ui/screen_option.h"

namespace youlong {

namespace {

// Turns the command line into one ReplayExportRequest, starts Qt offscreen, runs exportReplay and
// prints its outcome. A wrong argument ends in usage(), whose 2 becomes the exit status before Qt
// starts.
int usage() {
    std::fprintf(stderr,
                 "usage: Youlong --export-replay Maps/<name>.8H <out>.gif [--screen WIDTHxHEIGHT] [--scale F]\n"
                 "  F in (0, 1] shrinks the picture; by default it is at most %d pixels wide\n",
                 kDefaultWidth);
    return 2;
}

std::optional<double> parseScale(const std::string& text) {
    try {
        size_t used = 0;
        const double f = std::stod(text, &used);
        // std::stod stops at the first character it cannot use, so "0.5x" is caught by the length.
        // The negated range also turns away NaN, which fails both comparisons.
        if (used != text.size() || !(f > 0.0 && f <= 1.0)) return std::nullopt;
        return f;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

int exportReplayCommand(int argc, char** argv) {
    std::string mapArg, outArg;
    ReplayExportRequest request;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given twice, or without its values, fails its branch's test and falls through
        // to usage().
        if (arg == "--export-replay" && i + 2 < argc && mapArg.empty()) {
            mapArg = argv[++i];
            outArg = argv[++i];
        } else if (arg == "--screen" && i + 1 < argc && !request.screen) {
            const std::optional<ScreenSize> s = parseScreen(argv[++i]);
            if (!s) return usage();
            request.screen = QSize(s->width, s->height);
        } else if (arg == "--scale" && i + 1 < argc && request.scale == 0) {
            const std::optional<double> f = parseScale(argv[++i]);
            if (!f) return usage();
            request.scale = *f;
        } else {
            return usage();
        }
    }
    if (mapArg.empty() || outArg.empty()) return usage();

    // The map lies in Maps/ of the program folder, which also holds Movies/ and Youlong.ini.
    std::error_code ec;
    const std::filesystem::path map = std::filesystem::absolute(mapArg, ec);
    // Two steps up from the file: /g/Maps/a.8H gives /g. The path is made absolute first because a
    // bare a.8H has no parents to climb.
    request.appDir = map.parent_path().parent_path();
    request.mapFile = map.filename().string();
    request.target = outArg;

    // Drawing needs fonts and a palette, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to the count and the array, so both must outlive it. It
    // gets the program name alone, so Qt parses none of this command's options.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    installFontSubstitutions();
    const ReplayExport result = exportReplay(request);
    std::fprintf(result.written ? stdout : stderr, "%s\n", describe(result, request.target).c_str());
    return result.written ? 0 : 2;
}

}  // namespace youlong
