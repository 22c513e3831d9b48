// The replay button of the settings panel: plays the selected map's kept record game.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "game/controls/rounding.h"
#include "game/core/game.h"
#include "game/core/replay_check.h"
#include "game/platform/headless_platform.h"
#include "mapfile/file_name.h"
#include "mapfile/record_file.h"
#include "mapfile/replay_file_name.h"

namespace youlong {

namespace {

constexpr int kTwipsPerPixel = 15;

// The width in pixels of the screen a food file was recorded on, as far as the file
// tells: every food cell lies on that screen's grid, so the largest cell edge that all
// of them are multiples of is its cell (a screen's width is 24 cells). Too few cells to
// be sure, or an edge no screen gives, tell nothing.
std::optional<int> recordedScreenWidth(const std::filesystem::path& fod) {
    RecordFile file(fod, OpenMode::ReadOnly);
    const int64_t count = file.recordCount();
    if (count < 4) return std::nullopt;
    int64_t cell = 0;
    for (int64_t n = 1; n <= std::min<int64_t>(count, 100000); ++n) {
        const std::optional<RecordReader> record = file.read(n);
        if (!record) return std::nullopt;
        const FoodRecord f = decodeFood(*record);
        cell = std::gcd(cell, std::gcd(int64_t{f.x}, int64_t{f.y}));
    }
    // A screen of W pixels has cells of round(15 W / 24) twips.
    const int width = roundEven(static_cast<double>(cell) * 24 / kTwipsPerPixel);
    if (cell <= 0 || roundEven(width * kTwipsPerPixel / 24.0) != cell) return std::nullopt;
    return width;
}

}  // namespace

bool Game::replayPlaysTrueHere() {
    // Played headless first, as --verify-replay plays it (milliseconds): a replay that
    // cannot repeat its record game on this screen would only wander for ever.
    HeadlessPlatform headless(layout.screenW, layout.screenH, files.appDir);
    const ReplayCheck check = checkKeptReplay(headless, files.appDir, settings.mapFile);
    if (check.status == ReplayCheck::Match) return true;

    const int w = layout.screenW / kTwipsPerPixel, h = layout.screenH / kTwipsPerPixel;
    const std::string here = std::to_string(w) + "×" + std::to_string(h);
    const std::optional<int> recorded =
        recordedScreenWidth(files.appDir / "Movies" / replayFileName(settings.mapFile, "fod"));
    std::string text;
    if (recorded && *recorded != w) {
        text = "这段回放是在另一种屏幕尺寸上录制的（宽 " + std::to_string(*recorded) + " 像素的屏幕），\n在本屏幕（" +
               here + "）上放不出当时的对局。";
    } else if (check.status == ReplayCheck::Mismatch) {
        text = "这段回放是在另一种屏幕尺寸上录制的，\n在本屏幕（" + here + "）上放不出当时的对局。";
    } else {
        text = "这张地图的回放在本屏幕（" + here + "）上放不出来：\n回放文件已损坏，或是在另一种屏幕尺寸上录制的。";
    }
    platform_.messageBox(text + "\n请选别的地图回放。", "游龙无双", MessageIcon::Information);
    return false;
}

void Game::openReplay() {
    const std::filesystem::path movies = files.appDir / "Movies";
    recorder.openPlayback(movies / replayFileName(settings.mapFile, "mov"),
                          movies / replayFileName(settings.mapFile, "fod"));
}

void SettingsPanel::cmdMovie_Click() {
    // The map selected in the list is the one played (and the one OK stores).
    if (const std::string* map = maps_.selected()) settings_.mapFile = *map;
    game_.playSelectedReplay();
}

void PanelCommands::playSelectedReplay() {
    Game& g = g_;
    const GameSettings& chosen = g.settings;
    // Only a one-player game on a chosen custom map keeps a replay: the button shows
    // for nothing else, and a click that reaches it otherwise does nothing.
    if (chosen.gameMode != 1 || chosen.twoPlayer == 1 || !isPlainFileName(chosen.mapFile) || !g.recorder.store())
        return;
    if (!g.replayPlaysTrueHere()) return;  // the panel stays open for another map
    g.openReplay();
    g.settingsPanel.cmdOK_Click();
    if (!g.inGame) {
        // The settings could not be stored, so no game started: nothing stays armed.
        g.recorder.stop();
    }
}

}  // namespace youlong
