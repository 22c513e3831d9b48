// The command line "Youlong --export-replay Maps/<name>.8H <out>.gif [--screen WxH] [--scale F]".
#pragma once

namespace youlong {

// Writes the map's kept replay as an animated GIF, without a display. Exit status: 0
// when written; 2 when there is no replay, a file is missing or damaged, the replay
// cannot be true on the screen, the picture cannot be written, or the command line is
// wrong (each with the reason on stderr).
int exportReplayCommand(int argc, char** argv);

}  // namespace youlong
