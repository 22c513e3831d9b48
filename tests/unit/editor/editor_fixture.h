// A started editor over a private program folder, for the editor's model tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/map_editor.h"
#include "fake_editor_platform.h"

namespace youlong::editor::testing {

// Starts an editor on the fake platform over an emptied program folder named after the running
// test, so a test can drive the handlers and then look at the form, the grid, the recorded
// messages or the bytes on disk. The folder is cleared before a test and removed again after it.
inline std::vector<unsigned char> fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets an empty program folder of its own under the build's test folder.
class EditorTest : public ::testing::Test {
public:
    ~EditorTest() override {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(appDir, ec);
    }

protected:
    EditorTest() : EditorTest(15360, 11520) {}
    // Members are built in declaration order, so platform and appDir must stay declared above
    // editor, which is built from both.
    EditorTest(double width, double height) : platform(width, height), appDir(freshAppDir()), editor(platform, appDir) {
        editor.Form_Load();
    }

    static std::filesystem::path freshAppDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised tests have '/' in their names
        std::filesystem::path dir = std::filesystem::path(YOULONG_TEST_TMP) / "editor" / name;
        // Clears what a run that stopped before its destructor left behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path mapPath(const std::string& name) const { return appDir / "Maps" / (name + ".8H"); }
    int cellIndex(int col, int row) const { return row * editor.grid().cols() + col; }
    CellState state(int col, int row) const { return editor.grid().state(cellIndex(col, row)); }
    std::string lastMessage() const { return platform.messages.empty() ? "" : platform.messages.back().text; }

    FakeEditorPlatform platform;
    std::filesystem::path appDir;
    MapEditor editor;
};

}  // namespace youlong::editor::testing
