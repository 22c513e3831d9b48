// The settings panel's map browser: the map list File1, the preview, the authorship chart, and the commands it gives
// the game.
#pragma once

#include <filesystem>
#include <string>

#include "game/controls/authorship_chart.h"
#include "game/controls/map_preview.h"
#include "game/controls/panel_controls.h"
#include "mapfile/map_file.h"

namespace youlong {

// What the browser asks of the game; the game implements it (game/core/settings_panel_handlers.cpp).
class MapBrowserCommands {
public:
    virtual ~MapBrowserCommands() = default;
    // A map was selected: its header, records and replay buttons shown. An unusable map
    // (damaged, unreadable) comes as an empty MapData.
    virtual void mapSelected(const MapData& map) = 0;
    // The selected map cannot be played (Damaged or Unreadable): after the empty
    // mapSelected, the panel says so where the holder would show.
    virtual void mapUnusable(MapFileState state) = 0;
    // No map is selected: the replay buttons, which belong to one, go.
    virtual void noMapSelected() = 0;
    // A double click on a map presses the panel's OK.
    virtual void mapChosen() = 0;
};

class MapBrowser {
public:
    // The maps are read from appDir/Maps (appDir is the game's, set at start-up).
    MapBrowser(const std::filesystem::path& appDir, MapBrowserCommands& game) : appDir_(appDir), game_(game) {}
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
    void File1_DblClick();        // presses the panel's OK
    void selectFile1(int index);  // the player selects entry index: File1_Click runs
    // The selected entry's name, or nothing when no entry is selected.
    const std::string* selected() const;

    // ---- game/parts/map_pictures.cpp: the preview and the chart ----
    void buildPreviewGrid(float mapScale, int32_t screenW, int32_t screenH);  // once the screen is measured
    void setUpMapChart();  // start-up: p1's coordinates, the swatches, the first drawing
    // Draws the chart of File2's holders onto p1 without clearing it (p1.Cls() first
    // for a redraw).
    void DrawMapChart();
    // The chart's maps (File2) taken again from the folder: true when they changed, a map
    // saved or removed by the editor while the game runs.
    bool refreshChartMaps();

    // The browser's controls, read by the window.
    ListBox File1{{}, -1, 4080, 270, 2295, 6690};  // in picCont(3)
    MapPreview preview;                            // picCont(2) and its cells Label3 (game/controls/map_preview.h)
    // The chart's map list, hidden, filled once at start-up.
    ListBox File2{{}, -1, 0, 0, 0, 0, false};
    MapChart p1;              // the chart's picture box and its swatches lblColor (game/controls/authorship_chart.h)
    bool chartStale = false;  // a record changed a holder: redrawn when the panel opens

private:
    const std::filesystem::path& appDir_;
    MapBrowserCommands& game_;
};

}  // namespace youlong
