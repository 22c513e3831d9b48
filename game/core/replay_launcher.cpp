// The replay button of the settings panel: plays the selected map's kept record game.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "game/controls/rounding.h"
#include "game/core/game.h"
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

// What the button finds of one of a kept replay's two files.
enum class KeptFile { Readable, Missing, Damaged };

KeptFile keptFileState(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return KeptFile::Missing;
    // A folder, a FIFO or a file that cannot be read holds no replay that could be played.
    RecordFile file(path, OpenMode::ReadOnly);
    return file.isOpen() && file.read(1) ? KeptFile::Readable : KeptFile::Damaged;
}

}  // namespace

bool Game::replayPlaysHere() {
    // Refused only for a true reason: a file missing or unreadable, or a recording made on a
    // screen of another width (the food is kept in twips, so it would play a false game).
    // Everything else is armed and played, whatever its end.
    const std::filesystem::path movies = files.appDir / "Movies";
    std::string missing, damaged;
    for (const char* kind : {"mov", "fod"}) {
        const std::string name = replayFileName(settings.mapFile, kind);
        switch (keptFileState(movies / name)) {
        case KeptFile::Readable: break;
        case KeptFile::Missing: missing += (missing.empty() ? "" : "、") + name; break;
        case KeptFile::Damaged: damaged += (damaged.empty() ? "" : "、") + name; break;
        }
    }
    const int w = layout.screenW / kTwipsPerPixel, h = layout.screenH / kTwipsPerPixel;
    std::string text;
    if (!missing.empty()) {
        text = "这张地图的回放文件不见了:" + movies.string() + " 里没有 " + missing + "。";
    } else if (!damaged.empty()) {
        text = "这张地图的回放文件已损坏,读不出来:" + movies.string() + " 里的 " + damaged + "。";
    } else if (const std::optional<int> recorded =
                   recordedScreenWidth(movies / replayFileName(settings.mapFile, "fod"));
               recorded && *recorded != w) {
        text = "这段回放是在另一种屏幕尺寸上录制的(宽 " + std::to_string(*recorded) + " 像素的屏幕),\n在本屏幕(" +
               std::to_string(w) + "×" + std::to_string(h) + ")上放不出当时的对局。";
        // Recorded on this screen with the whole map the other way round: the option brings it back.
        const int screenW = platform_.screenWidthTwips(), screenH = platform_.screenHeightTwips();
        const int other = options.wholeMap ? screenW : fourByThreeArea(screenW, screenH).width;
        if (other / kTwipsPerPixel == *recorded)
            text += std::string("\n它录制时") + (options.wholeMap ? "没有" : "") + "选「完整地图」:在「选项」里" +
                    (options.wholeMap ? "去掉" : "选上") + "它就能放。";
    } else {
        return true;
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
    if (chosen.gameMode != GameType::CustomMap || chosen.twoPlayer || !isPlainFileName(chosen.mapFile) ||
        !g.recorder.store())
        return;
    if (!g.replayPlaysHere()) return;  // the panel stays open for another map
    g.openReplay();
    g.settingsPanel.cmdOK_Click();
    if (!g.inGame) {
        // The settings could not be stored, so no game started: nothing stays armed.
        g.recorder.stop();
    }
}

}  // namespace youlong
