// Benchmarks of the editor's save (replacing a full map) and open (a full map into the grid).
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "editor/map_editor.h"
#include "tests/unit/editor/fake_editor_platform.h"

namespace {

namespace fs = std::filesystem;
using youlong::editor::MapEditor;
using youlong::editor::testing::FakeEditorPlatform;

// The process id keeps concurrent runs apart, but both callers get the same path and each call
// empties it, so call it only when no earlier editor still needs the folder.
fs::path benchDir() {
    fs::path dir = fs::temp_directory_path() / ("youlong-bench-editor-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// 432 cells on a 1024 x 768 screen: all obstacles but the start cell, saved over the old file.
void BM_SaveFullMap(benchmark::State& state) {
    const fs::path dir = benchDir();
    FakeEditorPlatform platform;
    platform.answerYes = true;
    MapEditor editor(platform, dir);
    editor.Form_Load();
    editor.cmdAll_Click();
    for (auto _ : state) editor.cmdSave_Click();
    // Checked once after the loop, so a message from any pass marks the whole run as failed.
    if (!platform.messages.empty()) state.SkipWithError("the save failed");
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveFullMap)->Unit(benchmark::kMicrosecond);

void BM_OpenFullMap(benchmark::State& state) {
    const fs::path dir = benchDir();
    FakeEditorPlatform platform;
    MapEditor editor(platform, dir);
    editor.Form_Load();
    editor.cmdAll_Click();
    editor.cmdSave_Click();
    for (auto _ : state) {
        editor.cmdRead_Click();
        editor.cmdOK_Click();
    }
    // 431 is the 24 x 18 = 432 cells less the start cell; a lower count means the map did not come
    // back whole.
    if (editor.blockCount() != 431 || !platform.messages.empty()) state.SkipWithError("the open failed");
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenFullMap)->Unit(benchmark::kMicrosecond);

void BM_PaintStroke(benchmark::State& state) {
    FakeEditorPlatform platform;
    // No scratch folder is made because this benchmark never saves or opens a map.
    MapEditor editor(platform, fs::temp_directory_path());
    editor.Form_Load();
    int cell = 1;
    for (auto _ : state) {
        editor.lbl_MouseMove(cell, 0, youlong::editor::ShiftMask);
        // Runs through 1 to 431 and wraps: 430 gives 431, then 431 gives 1. From the 432nd pass
        // on, the stroke revisits cells.
        cell = cell % 431 + 1;
    }
}
BENCHMARK(BM_PaintStroke);

}  // namespace
