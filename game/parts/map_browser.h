// The settings panel's map browser: the map list File1, the preview, the authorship chart.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/controls/authorship_chart.h"
#include "game/controls/map_preview.h"
#include "game/controls/panel_controls.h"
#include "mapfile/map_file.h"

namespace youlong {

// What the selected map means to the game and its settings panel above the browser:
// the game implements it (game/core/settings_panel_handlers.cpp).
class MapSelection {
public:
    virtual ~MapSelection() = default;
    // A map was selected: its header read into the game, its records and replay buttons
    // shown. A map that cannot be played comes as an empty MapData with how it read
    // (Damaged or Unreadable), which the panel shows where the holder would. Or none is
    // selected (nullptr; `read` says nothing then): the replay buttons, which belong to
    // one, go.
    virtual void showSelectedMap(const MapData* map, MapFileState read) = 0;
};

class MapBrowser {
public:
    explicit MapBrowser(MapSelection& selection) : selection_(selection) {}
    MapBrowser(const MapBrowser&) = delete;
    MapBrowser& operator=(const MapBrowser&) = delete;

    // ---- game/parts/map_list.cpp: the list ----
    void setUpMapLists();  // start-up: File1 and File2 from Maps/, nothing selected
    // File1's entries afresh from Maps/, keeping the selected name selected when it is
    // still there (no selection otherwise). It does not run File1_Click: a caller that
    // sets the selection again runs it.
    void refreshMapList();
    // Selects the stored map (name, index) in File1 and runs File1_Click. The name
    // decides: the entry of that name wherever it now is, none when it is gone; with no
    // stored name, entry index, or the first entry when that is -1 or out of range.
    void selectStoredMap(const std::string& name, int index);
    void File1_Click();           // the selection was set: preview, record labels, replay button
    void selectFile1(int index);  // the player selects entry index: File1_Click runs
    // The selected entry's name, or nothing when no entry is selected.
    const std::string* selected() const;

    // ---- game/parts/map_pictures.cpp: the preview and the chart ----
    void buildPreviewGrid(float mapScale, int32_t screenW, int32_t screenH);  // once the screen is measured
    void setUpMapChart();  // start-up: p1's coordinates, the swatches, the first drawing
    // Draws the chart of File2's holders onto p1 without clearing it (p1.Cls() first
    // for a redraw).
    void DrawMapChart();
    // The chart's maps (File2) taken again from the folder: true when what the chart
    // counts is no longer what it shows, a map saved (also over one of the same name) or
    // removed by the editor while the game runs.
    bool refreshChartMaps();

    // The folder whose maps it lists and reads: the program folder's Maps, set at start-up.
    std::filesystem::path mapsDir;

    // The browser's controls, read by the window.
    ListBox File1{{}, -1, 4080, 270, 2295, 6690};  // in picCont(3)
    MapPreview preview;                            // picCont(2) and its cells Label3 (game/controls/map_preview.h)
    // The chart's map list, hidden, filled once at start-up.
    ListBox File2{{}, -1, 0, 0, 0, 0, false};
    MapChart p1;              // the chart's picture box and its swatches lblColor (game/controls/authorship_chart.h)
    bool chartStale = false;  // a record changed a holder: redrawn when the panel opens

private:
    std::vector<std::string> chartHolders() const;  // the holder of each of File2's maps, as counted

    std::vector<std::string> drawnHolders_;  // what the chart shows
    MapSelection& selection_;
};

}  // namespace youlong
