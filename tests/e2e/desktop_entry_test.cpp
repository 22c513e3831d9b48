// Each program's window says the class its menu entry names (StartupWMClass), so a dock
// that groups windows by class ties the window to its entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/e2e/support/game_session.h"

// Xlib last: its macros clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace youlong::e2e {
namespace {

namespace fs = std::filesystem;

// The value of key in the [Desktop Entry] group of a .desktop file.
std::string entryValue(const fs::path& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '[') inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

// The class (second part of WM_CLASS) of the top-level window the process has mapped.
std::optional<std::string> windowClassOf(const XvfbSession& x, int pid) {
    Display* d = x.display();
    XSync(d, False);
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned count = 0;
    std::optional<std::string> found;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return found;
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        Atom type;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
                Success &&
            data && n == 1 && static_cast<int>(*reinterpret_cast<unsigned long*>(data)) == pid) {
            XClassHint hint;
            if (XGetClassHint(d, children[i], &hint)) {
                found = hint.res_class ? hint.res_class : "";
                XFree(hint.res_name);
                XFree(hint.res_class);
            }
        }
        if (data) XFree(data);
    }
    if (children) XFree(children);
    return found;
}

class DesktopEntryTest : public ::testing::TestWithParam<const char*>, protected GameSession {};

TEST_P(DesktopEntryTest, TheWindowClassIsTheOneTheMenuEntryNames) {
    const std::string program = GetParam();
    const fs::path entry = fs::path(YOULONG_DESKTOP_DIR) / ("org.youlong." + program + ".desktop");
    const std::string wmClass = entryValue(entry, "StartupWMClass");
    ASSERT_FALSE(wmClass.empty()) << entry << " names no StartupWMClass";
    EXPECT_EQ(entryValue(entry, "Exec").substr(0, program.size()), program);

    ASSERT_NO_FATAL_FAILURE(prepareApp("desktop_entry_" + program));
    Program running(x, app / program, app, homeEnvironment(home));
    std::optional<std::string> shown;
    ASSERT_TRUE(waitFor([&] { return (shown = windowClassOf(x, running.pid())).has_value(); }))
        << program << " showed no window";
    EXPECT_EQ(*shown, wmClass);
}

INSTANTIATE_TEST_SUITE_P(Programs, DesktopEntryTest, ::testing::Values("Youlong", "YoulongEdit"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace youlong::e2e
