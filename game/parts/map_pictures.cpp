// The map browser's two pictures: the selected map's preview grid and the chart of who
// holds the maps.
#include <string>
#include <vector>

#include "game/parts/map_browser.h"
#include "game/records/player_name.h"
#include "mapfile/file_name.h"
#include "mapfile/map_file.h"

namespace youlong {

void MapBrowser::buildPreviewGrid(float mapScale, int32_t screenW, int32_t screenH) {
    preview.build(mapScale, screenW, screenH);
}

void MapBrowser::setUpMapChart() {
    p1.setUp();
    DrawMapChart();
}

std::vector<std::string> MapBrowser::chartHolders() const {
    std::vector<std::string> holders;
    holders.reserve(File2.items.size());
    for (const std::string& file : File2.items) {
        MapFileState state = MapFileState::Read;
        std::string holder;
        if (isPlainFileName(file)) holder = readMapHolder(mapsDir / file, state);
        // A map that cannot be read counts as one read as all zeros would.
        if (state == MapFileState::Unreadable || state == MapFileState::Damaged) holder.clear();
        holders.push_back(holder.empty() ? std::string(kDefaultHolder) : holder);
    }
    return holders;
}

void MapBrowser::DrawMapChart() {
    drawnHolders_ = chartHolders();
    // Names count as stored but show as the map browser shows a holder, so a long or
    // damaged one stays inside the chart's box.
    p1.draw(drawnHolders_, [](const std::string& name) { return shownHolder(name, kMapHolderLength); });
}

}  // namespace youlong
