// Build tool: writes the shipped maps into a runtime folder's Maps/ (make_maps <Maps folder>).
#include <cstdio>

#include "data/maps/shipped_maps.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Maps folder>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!youlong::stageShippedMaps(argv[1], error)) {
        std::fprintf(stderr, "%s", error.c_str());
        return 1;
    }
    return 0;
}
