// The runtime folder both programs share: the program's own folder, or a per-user one.
#pragma once

#include <filesystem>
#include <string>

namespace youlong {

// Where a run looks for things, read once at start-up.
struct RuntimeSources {
    std::filesystem::path programDir;     // where the binary lies
    std::filesystem::path installedData;  // the shipped Maps/ and Sounds/ of an installed copy
    std::string xdgDataHome;              // $XDG_DATA_HOME, empty when unset
    std::string home;                     // $HOME, empty when unset
};

struct RuntimeFolder {
    std::filesystem::path appDir;     // maps, Youlong.ini, Movies/: written by the programs
    std::filesystem::path soundsDir;  // the shipped sounds, only read
    std::filesystem::path
        shippedDir;     // the shipped Maps/ a per-user folder is filled from; empty for the program's own folder
    std::string error;  // what failed; empty when appDir is ready for use
    // Said once to the player, on the start that moved the game's files to a per-user
    // folder because the program's own folder cannot be written: where they are now.
    std::string notice;
};

// The program's own folder when it holds Maps/ and both can be written (a staged or
// unpacked copy). Otherwise $XDG_DATA_HOME/Youlong, else ~/.local/share/Youlong, made
// on first start: Maps/ gets the shipped sample maps once, Maps/Ggzj/ the shipped
// levels on every start (missing or differing ones), and Movies/ is made. Shipped data
// is only read, so an installed copy never writes under its prefix. A program folder
// that holds data but cannot be written (an unpacked copy made read-only) is the
// player's: its maps, Youlong.ini and kept replays move over with their bytes as they
// are, on that first start, and `notice` says where the game keeps its files now.
RuntimeFolder findRuntimeFolder(const RuntimeSources& sources);

// The folder findRuntimeFolder would use, found without making or copying anything.
RuntimeFolder locateRuntimeFolder(const RuntimeSources& sources);

// The sources of this process: its binary's folder, the installed data folder given
// relative to it, and the environment.
RuntimeSources runtimeSourcesOf(const std::filesystem::path& programDir,
                                const std::filesystem::path& installedDataFromProgram);

}  // namespace youlong
