// What the game asks of the machine: implemented with Qt for the program and as a recording fake for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/controls/form.h"

namespace youlong {

struct TextExtent {
    double width = 0;   // twips
    double height = 0;  // twips
};

enum class MessageIcon { Information, Warning, Error };

// A kept replay written as an animated picture for the player to keep or share.
struct ReplayPicture {
    bool written = false;
    std::filesystem::path file;  // where it went, or where it was to go
    bool replayAtFault = false;  // the replay could not be played true; else the picture could not be written
    std::string problem;         // what failed
};

class Platform {
public:
    virtual ~Platform() = default;

    // Screen size in twips (logical pixels x 15).
    virtual int screenWidthTwips() = 0;
    virtual int screenHeightTwips() = 0;

    // Plays a WAV file (absolute path) asynchronously; a new sound cuts off the one
    // playing. A missing file or a machine without audio is silent.
    virtual void playSound(const std::string& path) = 0;

    // Hides (show = false) or shows the pointer; returns the display count after the
    // call. The pointer is visible while the count is 0 or more.
    virtual int showCursor(bool show) = 0;

    // The screen-saver-running flag: while set, the game holds the keyboard and the
    // desktop's screen saver is inhibited.
    virtual void setScreenSaverRunning(bool running) = 0;

    // Blocks for ms milliseconds; no other event is handled meanwhile.
    virtual void sleep(int ms) = 0;

    // Extent of a caption in a font, in twips.
    virtual TextExtent textExtent(const std::string& caption, const Font& font) = 0;

    // Per-user settings store (application, section, key), text values.
    virtual std::string getSetting(const std::string& app, const std::string& section, const std::string& key,
                                   const std::string& fallback) = 0;
    // Stores the values of several keys of one section as one change: all of them or,
    // when false is returned, none (a record and its holder never come apart).
    using SettingValues = std::vector<std::pair<std::string, std::string>>;  // key, value
    virtual bool saveSettings(const std::string& app, const std::string& section, const SettingValues& values) = 0;

    // Random numbers uniform in [0, 1); randomize() seeds the generator from the clock.
    virtual void randomize() = 0;
    virtual double rnd() = 0;

    // A modal message box with an OK button.
    virtual void messageBox(const std::string& text, const std::string& title, MessageIcon icon) = 0;

    // The name the key at a place on the keyboard (X key code) has on the layout in use
    // now; empty where the platform cannot tell.
    virtual std::string keyName(uint32_t /*scanCode*/) { return {}; }

    // Closes the game window, which ends the program.
    virtual void endProgram() = 0;

    // The runtime folder (appDir): maps, settings file and replays are relative to it.
    virtual std::filesystem::path programDir() { return std::filesystem::current_path(); }
    // The folder of the shipped sounds, which may lie apart from the runtime folder.
    virtual std::filesystem::path soundsDir() { return programDir() / "Sounds"; }

    // Writes the kept replay of appDir/Maps/mapFile, played on this screen, as an
    // animated picture in the player's pictures folder.
    virtual ReplayPicture writeReplayPicture(const std::filesystem::path&, const std::string&) {
        return {false, {}, false, "this machine makes no pictures"};
    }

    // Makes the game window borderless and topmost at the screen's top-left corner with
    // the screen's size, over a still copy of the desktop as it is at this moment.
    virtual void takeOverScreen() {}
    // The screen the game plays on changed its size to this (twips; with the whole map,
    // the screen's 4:3 area): text is measured for it from now on (a small screen draws
    // its captions smaller).
    virtual void screenChanged(int /*widthTwips*/, int /*heightTwips*/) {}
};

}  // namespace youlong
