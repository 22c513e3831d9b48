// Support for end-to-end tests: a private Xvfb, the real programs run in it, and what a player sees and does.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

struct _XDisplay;

namespace youlong::e2e {

// Polls cond every poll interval until it holds or timeout passes; true when it held.
bool waitFor(const std::function<bool()>& cond, std::chrono::milliseconds timeout = std::chrono::seconds(20),
             std::chrono::milliseconds poll = std::chrono::milliseconds(50));

// A private X server (Xvfb) on a display number it chooses itself, so tests can run
// side by side. Started by the constructor, stopped by the destructor.
class XvfbSession {
public:
    enum class Screen {
        Fixed,      // an Xvfb: its size is the one it started with
        Resizable,  // an Xephyr on a hidden Xvfb: changeSize() sets another mode, as xrandr does on a real screen
    };
    explicit XvfbSession(int width = 1024, int height = 768, Screen kind = Screen::Fixed);
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    bool ok() const { return display_ != nullptr; }
    // The server that did not start when ok() is false: "Xvfb", or "Xephyr".
    const std::string& failedServer() const { return failed_; }
    // A resizable screen set to another mode (xrandr -s); false when that failed.
    bool changeSize(int width, int height);
    const std::string& displayName() const { return name_; }  // ":N"
    int width() const { return width_; }
    int height() const { return height_; }

    // The whole screen as it is now (RGB32).
    QImage screenshot() const;
    // The colour of one screen pixel as 0xRRGGBB.
    unsigned pixel(int x, int y) const;

    // Runs a program on this display with the given arguments and waits for it; returns
    // its exit code, or -1 when it could not start or did not exit.
    int run(const std::string& program, const std::vector<std::string>& args) const;
    // Runs xdotool on this display with the given arguments; returns its exit code.
    int xdotool(const std::vector<std::string>& args) const;
    void moveMouse(int x, int y) const;
    void click(int x, int y, int button = 1) const;
    void doubleClick(int x, int y) const;
    // Key names as xdotool knows them: "Left", "Return", "Escape", "space", "shift+w".
    void key(const std::string& name) const;
    // Several keys pressed and released one after another in one go, queued for the
    // program in that order.
    void keys(const std::vector<std::string>& names) const;
    void keyDown(const std::string& name) const;
    void keyUp(const std::string& name) const;
    void type(const std::string& text) const;

    // True while another client holds the keyboard grabbed.
    bool keyboardGrabbed() const;

    // The test's own connection to the server, for window queries.
    ::_XDisplay* display() const { return display_; }

private:
    int width_;
    int height_;
    int pid_ = -1;
    int hostPid_ = -1;  // the hidden Xvfb a resizable screen is shown on
    std::string name_;
    std::string failed_;
    ::_XDisplay* display_ = nullptr;
};

// A program started on a session's display, with its own environment additions.
class Program {
public:
    Program(const XvfbSession& x, const std::filesystem::path& exe, const std::filesystem::path& workDir,
            const std::map<std::string, std::string>& env = {}, const std::vector<std::string>& args = {});
    ~Program();  // kills the program if it still runs
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool running();
    // Waits for the program to end; its exit code, or nothing on timeout or a signal.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Sends SIGTERM and returns at once.
    void terminate();
    // Ends the program: SIGTERM, then SIGKILL when it has not ended within five seconds.
    void kill();
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    std::optional<int> status_;
};

// A fresh runtime folder of this process under the tests' temporary folder: copies of the staged
// programs (the game takes its data folder from where its binary lies), the shipped
// Sounds/ and Maps/ with Ggzj/ (as a fresh install has them, never the maps, records and
// settings a player left in build/app), and an empty Movies/. Any earlier folder of that
// name is removed.
std::filesystem::path freshAppDir(const std::string& name);

// Where the staged programs are (build/app/).
std::filesystem::path stagedAppDir();
// The shipped data alone (build/shipped/), which nothing played ever writes to.
std::filesystem::path shippedDataDir();

}  // namespace youlong::e2e
