// Costs of the record files: a full map read and written, a record stored in a full map
// and the settings stored (each a whole file written beside, flushed and renamed in), a
// game start's settings read, and one replay record written to a file held open.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "game/records/settings_file.h"
#include "mapfile/map_file.h"
#include "mapfile/record_file.h"
#include "mapfile/text_codec.h"

using namespace youlong;

namespace {

// A folder of this run's own, removed when the program ends.
struct ScratchDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("youlong-bench-" + std::to_string(::getpid()));
    ScratchDir() { std::filesystem::create_directories(path); }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

std::filesystem::path scratch(const char* name) {
    static ScratchDir dir;
    return dir.path / name;
}

// The largest map the editor makes: every cell of a 24 x 18 grid an obstacle.
MapData fullMap() {
    MapData m;
    for (int32_t i = 0; i < 432; ++i) m.blockPoints.push_back({300 * (i % 24), 300 * (i / 24)});
    m.holderName = "游龙无双";
    return m;
}

void BM_ReadFullMap(benchmark::State& state) {
    auto path = scratch("full.8H");
    writeMap(path, fullMap());
    for (auto _ : state) benchmark::DoNotOptimize(readMap(path));
}
BENCHMARK(BM_ReadFullMap)->Unit(benchmark::kMicrosecond);

void BM_WriteFullMap(benchmark::State& state) {
    auto path = scratch("written.8H");
    MapData m = fullMap();
    for (auto _ : state) benchmark::DoNotOptimize(writeMap(path, m));
}
BENCHMARK(BM_WriteFullMap)->Unit(benchmark::kMicrosecond);

// What Enter in the name box pays for the map's record: the whole map rewritten.
void BM_StoreRecordInFullMap(benchmark::State& state) {
    auto path = scratch("record.8H");
    writeMap(path, fullMap());
    int16_t score = 0;
    for (auto _ : state) benchmark::DoNotOptimize(writeSoloRecord(path, 432, ++score, "小明", 1, 8));
}
BENCHMARK(BM_StoreRecordInFullMap)->Unit(benchmark::kMicrosecond);

// What the settings panel's OK pays before the game starts.
void BM_StoreSettings(benchmark::State& state) {
    auto path = scratch("stored.ini");
    GameSettings s;
    s.mapFile = "游龙.8H";
    for (auto _ : state) {
        s.speedSetting = s.speedSetting % 100 + 1;
        benchmark::DoNotOptimize(writeGameSettings(path, s));
    }
}
BENCHMARK(BM_StoreSettings)->Unit(benchmark::kMicrosecond);

void BM_ReadAllSettings(benchmark::State& state) {
    auto path = scratch("Youlong.ini");
    GameSettings s;
    s.mapFile = "游龙.8H";
    writeGameSettings(path, s);
    HeroList h;
    h.names = {"一二三 和 四五", "b", "c", "d", "e"};
    writeHeroList(path, 2, h);
    for (auto _ : state) {
        GameSettings r;
        readAllSettings(path, r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReadAllSettings)->Unit(benchmark::kMicrosecond);

// What a step of a recorded game pays for a change of direction.
void BM_ReplayRecordWrite(benchmark::State& state) {
    RecordFile file(scratch("temp.mov"));
    int64_t n = 0;
    for (auto _ : state) {
        RecordData d;
        d.putInteger(38).putInteger(static_cast<int16_t>(n));
        benchmark::DoNotOptimize(file.write(n++ % 10000 + 1, d));
    }
}
BENCHMARK(BM_ReplayRecordWrite);

void BM_DecodeName(benchmark::State& state) {
    std::string gbk = toGbk("一二三四五六七 和 甲乙丙丁戊己庚");
    for (auto _ : state) benchmark::DoNotOptimize(fromGbk(gbk));
}
BENCHMARK(BM_DecodeName);

}  // namespace
