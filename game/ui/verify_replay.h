// The command line "Youlong --verify-replay Maps/<name>.8H [--screen WIDTHxHEIGHT]".
#pragma once

namespace youlong {

// Plays the map's kept replay headless and prints the outcome. Exit status: 0 when the
// replay ends with the map's record score, 1 when it does not, 2 when there is no
// replay to play or a file cannot be read (and for a wrong command line).
int verifyReplay(int argc, char** argv);

}  // namespace youlong
