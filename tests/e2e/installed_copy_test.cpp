// A copy installed with `cmake --install` under a prefix the player could write to: both
// programs, started as their menu entries start them, keep their files in the per-user
// folder and write nothing under the prefix.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "tests/e2e/support/desktop_entry.h"
#include "tests/e2e/support/editor_screen.h"
#include "tests/e2e/support/game_session.h"
#include "tests/support/scratch_dir.h"

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> filesUnder(const fs::path& dir) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) files.insert(entry.path());
    return files;
}

TEST(InstalledCopy, KeepsItsFilesInThePerUserFolder) {
    XvfbSession x(1024, 768);
    ASSERT_TRUE(x.ok()) << "no Xvfb";
    const fs::path dir = freshScratchDir("e2e");
    const fs::path prefix = dir / "prefix";
    const std::string install = std::string("\"") + YOULONG_CMAKE + "\" --install \"" + YOULONG_BUILD_DIR +
                                "\" --prefix \"" + prefix.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    const auto installed = filesUnder(prefix);
    // The menu entries run the installed programs by their full paths; the manual pages are there.
    const fs::path programs = prefix / YOULONG_INSTALL_BINDIR;
    const fs::path entries = prefix / "share" / "applications";
    ASSERT_EQ(desktopEntryExec(entries / "org.youlong.Youlong.desktop"), (programs / "Youlong").string());
    ASSERT_EQ(desktopEntryExec(entries / "org.youlong.YoulongEdit.desktop"), (programs / "YoulongEdit").string());
    for (const char* page : {"Youlong.6", "YoulongEdit.6"})
        EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "man" / "man6" / page)) << page;
    const fs::path data = dir / "home" / ".local" / "share";
    const fs::path user = data / "Youlong";
    auto env = homeEnvironment(dir / "home");
    env["XDG_DATA_HOME"] = data.string();

    {
        Program game(x, programs / "Youlong", dir, env);
        ASSERT_TRUE(waitFor([&] { return titleShown(x); })) << "the title never showed";
        EXPECT_TRUE(fs::is_regular_file(user / "Movies" / "temp.mov"));
        EXPECT_TRUE(fs::is_directory(user / "Maps" / "Ggzj"));
        x.key("Escape");
        EXPECT_EQ(game.waitForExit(), std::optional<int>(0));
    }
    {
        Program editor(x, programs / "YoulongEdit", dir, env);
        ASSERT_TRUE(waitFor([&] {
            return x.pixel(edit_screen::cellX(0), edit_screen::cellY(0)) == edit_screen::kStart;
        })) << "the editor's window did not show";
        x.click(edit_screen::buttonX(), edit_screen::buttonY(edit_screen::kSave));  // "保存" with the default name
        EXPECT_TRUE(waitFor([&] { return fs::exists(user / "Maps" / "默认.8H"); }))
            << "the map was not saved in the per-user folder";
    }
    EXPECT_EQ(filesUnder(prefix), installed) << "something was written under the prefix";
}

}  // namespace
}  // namespace youlong::e2e
