// The map browser of the settings panel: the map list, the selected map's preview and records.
#include <algorithm>

#include "game/parts/map_browser.h"
#include "mapfile/file_name.h"
#include "mapfile/map_listing.h"

namespace youlong {

namespace {

bool selects(const ListBox& list) {
    return list.listIndex >= 0 && list.listIndex < static_cast<int>(list.items.size());
}

// The position of a name in the list, or -1.
int positionOf(const ListBox& list, const std::string& name) {
    const auto it = std::find(list.items.begin(), list.items.end(), name);
    return it == list.items.end() ? -1 : static_cast<int>(it - list.items.begin());
}

}  // namespace

void MapBrowser::setUpMapLists() {
    File1.items = listMapFiles(mapsDir);
    File1.listIndex = -1;
    File1.left = 4080;
    File1.top = 270;
    File1.width = 2295;
    File1.height = 6690;
    // The chart counts the maps found now; the settings panel takes them again when it
    // opens (refreshChartMaps).
    File2.items = File1.items;
    File2.listIndex = -1;
}

void MapBrowser::refreshMapList() {
    const std::string selected = selects(File1) ? File1.items[static_cast<size_t>(File1.listIndex)] : "";
    File1.items = listMapFiles(mapsDir);
    File1.listIndex = selected.empty() ? -1 : positionOf(File1, selected);
    // The replay button belongs to a selected map; with the map gone, it goes too.
    if (!selects(File1)) selection_.showSelectedMap(nullptr, MapFileState::Missing);
}

void MapBrowser::selectStoredMap(const std::string& name, int storedIndex) {
    int index = -1;
    // The name decides: a map added or removed since moves the stored position.
    if (!name.empty()) index = positionOf(File1, name);
    // A stored map that is gone (or none stored) falls back to the stored position, else
    // the first entry: while there are maps, one is always selected.
    if (index < 0 && !File1.items.empty())
        index = storedIndex >= 0 && storedIndex < static_cast<int>(File1.items.size()) ? storedIndex : 0;
    File1.listIndex = index;
    if (index < 0) {
        selection_.showSelectedMap(nullptr, MapFileState::Missing);
        return;
    }
    File1_Click();
}

const std::string* MapBrowser::selected() const {
    return selects(File1) ? &File1.items[static_cast<size_t>(File1.listIndex)] : nullptr;
}

void MapBrowser::selectFile1(int index) {
    File1.listIndex = index;
    File1_Click();
}

void MapBrowser::File1_Click() {
    if (!selects(File1)) return;
    const std::string& name = File1.items[static_cast<size_t>(File1.listIndex)];
    MapFileState state = MapFileState::Unreadable;
    MapData map;
    if (isPlainFileName(name)) map = readMap(mapsDir / name, state);
    // A damaged or unreadable map shows an empty preview and no record.
    const bool usable = state == MapFileState::Read || state == MapFileState::Missing;
    if (!usable) map = MapData{};
    selection_.showSelectedMap(&map, state);
    if (usable) {
        preview.show(map);
    } else {
        preview.showEmpty();
    }
}

// Each map's holder is read again, not only the names: the editor may have saved a map
// over one of the same name, with another holder.
bool MapBrowser::refreshChartMaps() {
    File2.items = listMapFiles(mapsDir);
    return chartHolders() != drawnHolders_;
}

}  // namespace youlong
