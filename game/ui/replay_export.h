// A map's kept replay written as an animated GIF of the field, drawn as the window
// draws it: one frame a step at the recorded speed, the "Game Over" banner sliding in,
// the last frame held for two seconds, looping.
#pragma once

#include <QSize>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace youlong {

struct ReplayExportRequest {
    std::filesystem::path appDir;  // the program folder: Maps/, Movies/, Youlong.ini
    std::string mapFile;           // a map of appDir/Maps
    std::filesystem::path target;  // the GIF to write
    // The screen in pixels the replay is played on; without it, the first of the usual
    // screen sizes on which the replay repeats its record game.
    std::optional<QSize> screen;
    // The picture's size against the screen's, in (0, 1]; 0 takes the default, at most
    // kDefaultWidth pixels wide.
    double scale = 0;
};

struct ReplayExport {
    bool written = false;
    std::string problem;          // why nothing was written
    bool pictureAtFault = false;  // the replay played true, but the picture could not be written
    QSize screen;                 // the screen the replay was played on
    QSize picture;                // the GIF's size in pixels
    int frames = 0;
    size_t bytes = 0;
};

// The default picture is at most this wide: a ten-minute game stays under 2 MB.
inline constexpr int kDefaultWidth = 480;

// The screen sizes tried, most common first, when none is given.
const std::vector<QSize>& usualScreens();

// Plays the replay headless and writes the GIF: beside the target first, renamed in
// when whole, so the target is the old file or the new one, never a part. Writes
// nothing else. Needs a QGuiApplication (any platform: nothing is shown).
ReplayExport exportReplay(const ReplayExportRequest& request);

// One line for the player: where the picture went and what it holds, or why not.
std::string describe(const ReplayExport& result, const std::filesystem::path& target);

}  // namespace youlong
