// A kill at every file call of storing a record: afterwards the old record or the new one is there whole,
// whatever process id the killed program's files carry.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "game/core/replay_check.h"
#include "game/records/free_play_record.h"
#include "mapfile/folder_lock.h"
#include "mapfile/map_file.h"
#include "mapfile/replay_keeping.h"
#include "mapfile/whole_file.h"
#include "tests/support/food_chaser.h"
#include "tests/support/killing_file_calls.h"
#include "tests/unit/game/flow_fixture.h"

namespace youlong {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// The files left behind by a change cut short, which recovery must have taken away.
std::vector<std::string> hiddenFiles(const fs::path& app) {
    std::vector<std::string> found;
    for (const fs::path& dir : {app, app / "Maps", app / "Movies"}) {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename().string().front() == '.') found.push_back(it->path().string());
    }
    return found;
}

// A fake machine whose settings store is one more call the kill can fall on.
class KillablePlatform : public FolderPlatform {
public:
    KillingFileCalls* calls = nullptr;
    bool saveSettings(const std::string& app, const std::string& section, const SettingValues& values) override {
        if (calls && !calls->point()) return false;
        return FolderPlatform::saveSettings(app, section, values);
    }
};

// ---- a map's record and its replay pair ----

// What a map's one-player record is made of on disk: the map and the kept pair.
struct MapRecordState {
    MapData map;
    Bytes mov, fod;
    friend bool operator==(const MapRecordState&, const MapRecordState&) = default;
};

class RecordKillPoints : public FlowTest {
protected:
    const HeadCell obstacle{23, 17};

    fs::path templateDir() const { return app / "template"; }
    fs::path runDir() const { return app / "run"; }

    static MapRecordState stateOf(const fs::path& folder) {
        return {readMap(folder / "Maps" / "Park.8H"), fileBytes(folder / "Movies" / "Park.mov"),
                fileBytes(folder / "Movies" / "Park.fod")};
    }

    // Park.8H, its one obstacle in the bottom-right corner, with the record of an earlier
    // game by "old" (one meal) kept with its replay.
    void makeTemplate() {
        fs::create_directories(templateDir() / "Maps");
        fs::create_directories(templateDir() / "Movies");
        const fs::path saved = app;
        app = templateDir();
        writeMapFile(app / "Maps" / "Park.8H", 0, 0, {{obstacle.col, obstacle.row}});
        settings(100, 5, 0, 1, "Park.8H");
        app = saved;
        FolderGame run(templateDir());
        run.g.Form_Load();
        run.g.lbl_Click(kLblStartLit);
        FoodChaser player(run.g);
        player.eat(1);
        player.runInto(obstacle);
        ASSERT_TRUE(run.g.nameBoxes.picShow[0].visible);
        run.g.nameBoxes.Text1.setText("old");
        run.g.nameBoxes.Text1_KeyPress(kKeyEnter);
        run.g.Form_KeyDown(kKeyEsc);
    }

    // A record game of two meals on a fresh copy of the template, as a program whose
    // file calls are `calls`, armed when the next move runs into the obstacle: the life's
    // end, keeping the replay, the name, the record stored and the new round.
    void playNewRecord(KillingFileCalls& calls, bool enterTheName) {
        fs::remove_all(runDir());
        fs::copy(templateDir(), runDir(), fs::copy_options::recursive);
        UsingFileCalls using_(calls);
        KillablePlatform p;
        p.folder = runDir();
        p.seed(7);
        p.calls = &calls;
        Game g(p);
        g.Form_Load();
        g.lbl_Click(kLblStartLit);
        FoodChaser player(g);
        player.eat(2);
        player.runInto(obstacle, [&] {
            const HeadCell h = player.head();
            if (std::abs(h.col - obstacle.col) + std::abs(h.row - obstacle.row) == 1) calls.arm();
        });
        if (!calls.killed()) {
            ASSERT_TRUE(g.nameBoxes.picShow[0].visible) << "no record was set";
        }
        if (!enterTheName) return;  // the program ends with the name box open
        g.nameBoxes.Text1.setText("new");
        g.nameBoxes.Text1_KeyPress(kKeyEnter);
    }

    // The program started again on the folder, holding its lock as the game does:
    // recovery has run.
    MapRecordState restart() {
        const FolderLock lock(runDir());
        EXPECT_TRUE(lock.held());
        FolderPlatform p;
        p.folder = runDir();
        Game g(p);
        g.Form_Load();
        return stateOf(runDir());
    }
};

// The id the killed program's files are named with: a process that is running, though
// not a game (ids are reused, and a game in its own PID namespace is process 1 or 2 at
// every start), so nothing but the folder's lock can tell the files are stale.
// In a PID namespace of its own the test is process 1 with no parent in sight: then it
// is its own id the files carry, as a game's there would.
long liveUnrelatedProcessId() { return static_cast<long>(::getppid() > 0 ? ::getppid() : ::getpid()); }

TEST_F(RecordKillPoints, AKillAtAnyCallLeavesTheOldRecordWithItsPairOrTheNewWithItsPair) {
    makeTemplate();
    const MapRecordState before = stateOf(templateDir());
    ASSERT_EQ(before.map.holderName, "old");
    ASSERT_EQ(before.map.hasReplay, 1);
    ASSERT_FALSE(before.mov.empty());

    // Once without a kill: how many calls the sequence makes, and what it stores.
    KillingFileCalls whole;
    playNewRecord(whole, true);
    const int64_t n = whole.calls();
    const MapRecordState after = stateOf(runDir());
    ASSERT_EQ(after.map.holderName, "new");
    ASSERT_EQ(after.map.hasReplay, 1);
    ASSERT_NE(after.mov, before.mov);
    ASSERT_GT(n, 10);

    // The game ends while the name box waits: the old record keeps the old pair.
    KillingFileCalls none;
    setOwnProcessId(liveUnrelatedProcessId());
    playNewRecord(none, false);
    setOwnProcessId(0);
    EXPECT_EQ(restart(), before);
    EXPECT_EQ(hiddenFiles(runDir()), std::vector<std::string>{});

    // A kill at every call in turn, before the call and in the middle of a write.
    std::optional<int64_t> firstNew;
    for (const bool torn : {false, true}) {
        for (int64_t k = 1; k <= n; ++k) {
            SCOPED_TRACE(testing::Message() << "killed at call " << k << " of " << n << (torn ? ", torn" : ""));
            KillingFileCalls calls;
            calls.killAt = k;
            calls.torn = torn;
            setOwnProcessId(liveUnrelatedProcessId());
            playNewRecord(calls, true);
            setOwnProcessId(0);
            ASSERT_TRUE(calls.killed());
            const MapRecordState found = restart();
            const bool old = found == before, fresh = found == after;
            EXPECT_TRUE(old || fresh) << "holder " << found.map.holderName << ", score " << found.map.highScore
                                      << ", flag " << found.map.hasReplay << ", length " << found.map.replayLength;
            // One commit point: every kill before it leaves the old record, every kill after the new.
            if (fresh && !firstNew) firstNew = k;
            if (old && firstNew) ADD_FAILURE() << "the old record came back after call " << *firstNew;
            EXPECT_EQ(hiddenFiles(runDir()), std::vector<std::string>{});
            FolderPlatform p;
            const ReplayCheck check = checkKeptReplay(p, runDir(), "Park.8H");
            EXPECT_EQ(check.status, ReplayCheck::Match) << describe(check);
        }
        ASSERT_TRUE(firstNew) << "no kill came after the commit point";
        EXPECT_GT(*firstNew, 1);
        RecordProperty(torn ? "commit_call_torn" : "commit_call",
                       std::to_string(*firstNew) + " of " + std::to_string(n));
        firstNew.reset();
    }
}

TEST_F(RecordKillPoints, OnlyTheFolderLockMakesARunningIdsFilesLeftovers) {
    // A stage cut short by a kill (the pair copied, the journal written, the name never
    // given), named with the id of a process that runs: a game that could not lock the
    // folder must leave it, since a game of that id may be the folder's other player.
    makeTemplate();
    fs::remove_all(runDir());
    fs::copy(templateDir(), runDir(), fs::copy_options::recursive);
    const long live = liveUnrelatedProcessId();
    const fs::path movies = runDir() / "Movies";
    const std::vector<fs::path> staged = {hiddenFileFor(movies / "Park.mov", live, ".part"),
                                          hiddenFileFor(movies / "Park.fod", live, ".part"),
                                          hiddenFileFor(movies / "Park.8H", live, ".keep")};
    for (const fs::path& f : staged) std::ofstream(f) << "12 34 5\n";
    ReplayKeeping(runDir()).recover();
    for (const fs::path& f : staged) EXPECT_TRUE(fs::exists(f)) << f;
    {
        const FolderLock lock(runDir());
        ASSERT_TRUE(lock.held());
        ReplayKeeping(runDir()).recover();
    }
    EXPECT_EQ(hiddenFiles(runDir()), std::vector<std::string>{});
    EXPECT_EQ(stateOf(runDir()), stateOf(templateDir()));
}

// ---- the records written in one file change ----

// Each writer of a record, run on the state `before` makes, with a kill at every call.
struct Writer {
    const char* what;
    std::function<void(const fs::path& app, Platform&)> before;
    std::function<bool(const fs::path& app, Platform&)> write;
};

class WriterKillPoints : public FlowTest {
protected:
    // What the writers may change: Youlong.ini, the map and the settings store.
    struct Stored {
        Bytes ini, map;
        std::map<std::tuple<std::string, std::string, std::string>, std::string> store;
        friend bool operator==(const Stored&, const Stored&) = default;
    };
    Stored stored(const FakePlatform& p) const {
        return {fileBytes(ini()), fileBytes(app / "Maps" / "Park.8H"), p.settings};
    }
};

TEST_F(WriterKillPoints, EveryRecordWriterLeavesItsFileOldOrNewWholeAfterAKillAtAnyCall) {
    HeroList heroes;
    heroes.names = {"甲", "乙", "丙", "丁", "戊"};
    heroes.levels = {9, 7, 7, 3, 1};
    GameSettings chosen;
    chosen.speedSetting = 90;
    chosen.initLength = 12;
    chosen.segmentShape = SegmentShape::Round;
    chosen.gameMode = GameType::CustomMap;
    chosen.mapIndex = 3;
    chosen.mapFile = "地图.8H";
    chosen.twoPlayer = true;
    const PairRecord pair{"小明", "小红", 20, 30, 20};
    const fs::path map = app / "Maps" / "Park.8H";
    const auto oldIni = [this](const fs::path&, Platform&) {
        settings(80, 5, 0, 0, "Old.8H");
        HeroList old;
        old.names[0] = "老王";
        old.levels[0] = 4;
        ASSERT_TRUE(writeHeroList(ini(), 1, old));
        ASSERT_TRUE(writePairRecord(ini(), PairRecord{"a", "b", 3, 4, 3}));
    };
    const auto oldMap = [&](const fs::path&, Platform&) {
        writeMapFile(map, 0, 4, {{1, 1}, {2, 2}}, "base");
        ASSERT_TRUE(writeSoloRecord(map, 2, 4, "base", 1, 9));
        ASSERT_TRUE(writeMapPairRecord(map, 2, PairRecord{"a", "b", 3, 4, 3}));
    };
    const Writer writers[] = {
        {"the settings panel's choices", oldIni,
         [&](const fs::path&, Platform&) { return writeGameSettings(ini(), chosen); }},
        {"the next level's settings", oldIni,
         [&](const fs::path&, Platform&) { return writeLevelSettings(ini(), 100, 50, SegmentShape::Round); }},
        {"a hero list", oldIni, [&](const fs::path&, Platform&) { return writeHeroList(ini(), 1, heroes); }},
        {"the free-play pair record", oldIni, [&](const fs::path&, Platform&) { return writePairRecord(ini(), pair); }},
        {"Youlong.ini made by its first write", [](const fs::path&, Platform&) {},
         [&](const fs::path&, Platform&) { return writeHeroList(ini(), 2, heroes); }},
        {"a map's one-player record with no replay", oldMap,
         [&](const fs::path&, Platform&) { return writeSoloRecord(map, 2, 12, "小明", 0); }},
        {"a map's pair record", oldMap, [&](const fs::path&, Platform&) { return writeMapPairRecord(map, 2, pair); }},
        {"the free-play record in the settings store",
         [](const fs::path&, Platform& p) {
             ASSERT_TRUE(writeFreePlayRecord(p, {2, "老王"}));
         },
         [](const fs::path&, Platform& p) {
             return writeFreePlayRecord(p, {37, "小明"});
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        auto prepare = [&](KillablePlatform& p) {
            SetUp();
            p.folder = app;
            w.before(app, p);
        };
        KillablePlatform first;
        prepare(first);
        const Stored old = stored(first);
        KillingFileCalls counting;
        first.calls = &counting;
        {
            UsingFileCalls using_(counting);
            counting.arm();
            ASSERT_TRUE(w.write(app, first));
        }
        const Stored fresh = stored(first);
        ASSERT_NE(fresh, old);
        for (const bool torn : {false, true}) {
            for (int64_t k = 1; k <= counting.calls(); ++k) {
                SCOPED_TRACE(testing::Message()
                             << "killed at call " << k << " of " << counting.calls() << (torn ? ", torn" : ""));
                KillablePlatform p;
                prepare(p);
                KillingFileCalls calls;
                calls.killAt = k;
                calls.torn = torn;
                p.calls = &calls;
                setOwnProcessId(liveUnrelatedProcessId());
                {
                    UsingFileCalls using_(calls);
                    calls.arm();
                    w.write(app, p);
                }
                setOwnProcessId(0);
                const Stored found = stored(p);
                EXPECT_TRUE(found == old || found == fresh);
                {
                    const FolderLock lock(app);
                    ReplayKeeping(app).recover();
                }
                EXPECT_EQ(hiddenFiles(app), std::vector<std::string>{});
            }
        }
    }
}

}  // namespace
}  // namespace youlong
