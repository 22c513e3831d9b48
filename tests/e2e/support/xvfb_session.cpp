// A private Xvfb, programs run on it, xdotool input and Xlib screenshots for end-to-end tests.
#include "tests/e2e/support/xvfb_session.h"
#include "tests/support/scratch_dir.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <tuple>

// Runs programs on an X server of the test's own and reads the result back through Xlib. An
// XvfbSession starts the server, learns its display number through a pipe and keeps one connection
// open for screenshots and the keyboard check, while input is sent by separate xdotool processes
// pointed at the same display. A Program is started on that display and remembers its exit status
// once collected; it should go before the session whose server it draws on. freshAppDir builds the
// folder such a program runs in.
extern char** environ;

namespace youlong::e2e {

namespace fs = std::filesystem;
using namespace std::chrono;

// The condition is tried at least once, even with a timeout of zero, and again after each sleep.
// Its own running time is not cut short, so a slow condition can overrun the deadline.
bool waitFor(const std::function<bool()>& cond, milliseconds timeout, milliseconds poll) {
    const auto end = steady_clock::now() + timeout;
    while (true) {
        if (cond()) return true;
        if (steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(poll);
    }
}

namespace {

// The current environment with some variables replaced, as execve wants it.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        // An inherited entry is left out when a replacement follows, so that no variable appears
        // twice with two values.
        if (!extra.count(key)) out.push_back(entry);
    }
    for (const auto& [k, v] : extra) out.push_back(k + "=" + v);
    return out;
}

// The pointers borrow the strings' storage: the vector passed in must outlive them and stay
// unchanged until the spawn is done. The closing null is the end mark that argv and envp need.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    out.reserve(strings.size() + 1);
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Starts a program; stdin from /dev/null; returns its pid or -1.
int spawn(const std::string& exe, std::vector<std::string> args, const std::map<std::string, std::string>& env,
          const fs::path& workDir = {}) {
    args.insert(args.begin(), exe);
    auto argv = pointers(args);
    auto envStrings = environmentWith(env);
    auto envp = pointers(envStrings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The change of folder happens in the child only; the test keeps its own working directory.
    if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    pid_t pid = -1;
    // A bare name such as "xdotool" is looked up in PATH, while a name with a slash is used as a
    // path.
    const int rc = posix_spawnp(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The tests read other programs' windows, which may go at any moment: a window gone
// while being read is no error of the test (the call reports its failure), while
// Xlib's own handler would end the test's process. Any other error goes to that handler.
XErrorHandler xlibHandler = nullptr;

int ignoreGoneWindows(Display* display, XErrorEvent* error) {
    // Returning lets Xlib carry on, so the call that met the missing window can report failure to
    // its caller.
    if (error->error_code == BadWindow) return 0;
    return xlibHandler ? xlibHandler(display, error) : 0;
}

}  // namespace

namespace {

// Starts an X server that says its display number on a pipe (-displayfd); the server's
// pid and ":N", or an empty name when it did not come up.
std::pair<int, std::string> startServer(const std::string& program, std::vector<std::string> args,
                                        const std::map<std::string, std::string>& env) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, {}};
    args.insert(args.begin(), {"-displayfd", std::to_string(fds[1])});
    // The write end must stay open in the child: spawn without close-on-exec on it.
    const int pid = spawn(program, args, env);
    // With the parent's copy closed, a server that dies or never started gives end of file at
    // once. Left open, it would keep the loop below waiting for the full 20 s.
    close(fds[1]);
    std::string number;
    char c;
    const auto end = steady_clock::now() + seconds(20);
    // Non-blocking reads keep the deadline in force while the server says nothing.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    while (steady_clock::now() < end) {
        const ssize_t n = read(fds[0], &c, 1);
        if (n == 1) {
            // The newline ends the number: "99" and a newline give the name ":99".
            if (c == '\n') break;
            number += c;
        } else if (n == 0) {
            break;
        } else {
            std::this_thread::sleep_for(milliseconds(10));
        }
    }
    close(fds[0]);
    return {pid, number.empty() ? std::string() : ":" + number};
}

void stopServer(int pid) {
    // A pid of 0 or -1 must not reach kill, which would signal the test's own process group or
    // every process it may signal.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status;
    if (!waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds(5), milliseconds(10))) {
        ::kill(pid, SIGKILL);
        // SIGKILL cannot be ignored, so this wait may block; it also collects the child, leaving
        // no zombie.
        waitpid(pid, &status, 0);
    }
}

}  // namespace

XvfbSession::XvfbSession(int width, int height, Screen kind) : width_(width), height_(height) {
    // The handler belongs to the whole process and is installed once. A second installation would
    // store ignoreGoneWindows as its own predecessor, and any other error would then call it
    // without end.
    if (!xlibHandler) xlibHandler = XSetErrorHandler(ignoreGoneWindows);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (kind == Screen::Fixed) {
        std::tie(pid_, name_) = startServer("Xvfb", {"-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"}, {});
        // Named as failed in advance; the name is cleared at the end only when the display has
        // opened.
        failed_ = "Xvfb";
    } else {
        // Xvfb keeps the size it started with; Xephyr, shown on a hidden Xvfb, changes
        // its mode through RandR as a real screen does.
        std::string host;
        std::tie(hostPid_, host) =
            startServer("Xvfb", {"-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"}, {});
        failed_ = "Xvfb";
        if (host.empty()) return;
        std::tie(pid_, name_) = startServer(
            "Xephyr", {"-screen", size, "-resizeable", "-nolisten", "tcp", "-noreset", "-ac"}, {{"DISPLAY", host}});
        failed_ = "Xephyr";
    }
    if (!name_.empty()) display_ = XOpenDisplay(name_.c_str());
    if (display_) failed_.clear();
}

bool XvfbSession::changeSize(int width, int height) {
    // Only the resizable kind has a host server, so a fixed screen refuses here.
    if (hostPid_ <= 0) return false;
    const int rc = run("xrandr", {"-s", std::to_string(width) + "x" + std::to_string(height)});
    if (rc != 0) return false;
    // Updated only after xrandr succeeds, because screenshot asks for exactly this area and X
    // rejects one larger than the root window.
    width_ = width;
    height_ = height;
    return true;
}

XvfbSession::~XvfbSession() {
    // The connection closes before its server stops, as Xlib treats a lost connection as fatal.
    // Xephyr then stops before the Xvfb it is shown on.
    if (display_) XCloseDisplay(display_);
    stopServer(pid_);
    stopServer(hostPid_);
}

QImage XvfbSession::screenshot() const {
    Window root = DefaultRootWindow(display_);
    XImage* image = XGetImage(display_, root, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_),
                              AllPlanes, ZPixmap);
    QImage out(width_, height_, QImage::Format_RGB32);
    if (!image) {
        // A failed capture comes back all black, so a poll looking for some other colour simply
        // tries again.
        out.fill(0);
        return out;
    }
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width_; ++x) line[x] = 0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFFu);
    }
    XDestroyImage(image);
    return out;
}

unsigned XvfbSession::pixel(int x, int y) const {
    Window root = DefaultRootWindow(display_);
    XImage* image = XGetImage(display_, root, x, y, 1, 1, AllPlanes, ZPixmap);
    // A failed read gives the same value as a black pixel.
    if (!image) return 0;
    const unsigned value = static_cast<unsigned>(XGetPixel(image, 0, 0) & 0xFFFFFFu);
    XDestroyImage(image);
    return value;
}

int XvfbSession::run(const std::string& program, const std::vector<std::string>& args) const {
    const int pid = spawn(program, args, {{"DISPLAY", name_}});
    if (pid < 0) return -1;
    int status = 0;
    // Waiting for the program to end keeps inputs in order: in click, the pointer has been moved
    // before the button is pressed.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int XvfbSession::xdotool(const std::vector<std::string>& args) const { return run("xdotool", args); }

void XvfbSession::moveMouse(int x, int y) const { xdotool({"mousemove", std::to_string(x), std::to_string(y)}); }

void XvfbSession::click(int x, int y, int button) const {
    moveMouse(x, y);
    xdotool({"click", std::to_string(button)});
}

void XvfbSession::doubleClick(int x, int y) const {
    moveMouse(x, y);
    // One xdotool process makes both clicks, so the gap between them does not include starting a
    // second process.
    xdotool({"click", "--repeat", "2", "--delay", "60", "1"});
}

void XvfbSession::key(const std::string& name) const { xdotool({"key", name}); }
void XvfbSession::keys(const std::vector<std::string>& names) const {
    std::vector<std::string> args{"key"};
    args.insert(args.end(), names.begin(), names.end());
    xdotool(args);
}
void XvfbSession::keyDown(const std::string& name) const { xdotool({"keydown", name}); }
void XvfbSession::keyUp(const std::string& name) const { xdotool({"keyup", name}); }
void XvfbSession::type(const std::string& text) const { xdotool({"type", "--delay", "30", text}); }

bool XvfbSession::keyboardGrabbed() const {
    Window root = DefaultRootWindow(display_);
    // The server refuses the grab while another client holds the keyboard, so trying it is the
    // test. A grab that succeeds is released at once, and XSync makes sure the release has arrived
    // before the next key is sent.
    const int rc = XGrabKeyboard(display_, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (rc == GrabSuccess) {
        XUngrabKeyboard(display_, CurrentTime);
        XSync(display_, False);
        return false;
    }
    return true;
}

Program::Program(const XvfbSession& x, const fs::path& exe, const fs::path& workDir,
                 const std::map<std::string, std::string>& env, const std::vector<std::string>& args) {
    auto all = env;
    all["DISPLAY"] = x.displayName();
    // Erased first because emplace does not replace an existing key; a caller's own value
    // therefore gives way to xcb, which draws on the X display.
    all.erase("QT_QPA_PLATFORM");
    all.emplace("QT_QPA_PLATFORM", "xcb");
    pid_ = spawn(exe.string(), args, all, workDir);
}

Program::~Program() { kill(); }

bool Program::running() {
    // waitpid hands over an exit status only once, so the stored one answers later calls. A
    // program that never started counts as not running.
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

std::optional<int> Program::waitForExit(milliseconds timeout) {
    waitFor([&] { return !running(); }, timeout, milliseconds(20));
    // Nothing is returned for a timeout, a failed start or death by a signal; only a normal exit
    // gives its code.
    if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
    return WEXITSTATUS(*status_);
}

void Program::terminate() {
    if (running()) ::kill(pid_, SIGTERM);
}

void Program::kill() {
    // A program that has already ended is left alone, so the destructor may follow waitForExit or
    // an earlier kill.
    if (running()) {
        ::kill(pid_, SIGTERM);
        if (!waitFor([&] { return !running(); }, seconds(5), milliseconds(20))) {
            ::kill(pid_, SIGKILL);
            waitFor([&] { return !running(); }, seconds(5), milliseconds(20));
        }
    }
}

fs::path stagedAppDir() { return fs::path(YOULONG_APP_DIR); }

fs::path shippedDataDir() { return fs::path(YOULONG_SHIPPED_DIR); }

fs::path freshAppDir(const std::string& name) {
    fs::path dir = freshScratchDir(fs::path("e2e") / name);
    fs::create_directories(dir / "Movies");
    const fs::path staged = stagedAppDir();
    for (const char* program : {"Youlong", "YoulongEdit"}) {
        // A program that has not been staged is skipped here, and the lack shows only when a test
        // tries to start it.
        if (fs::exists(staged / program)) fs::copy_file(staged / program, dir / program);
    }
    const fs::path shipped = shippedDataDir();
    for (const char* sub : {"Sounds", "Maps"}) {
        // Sounds and maps are copied, so what a test changes in its folder does not touch the
        // shipped ones.
        if (fs::exists(shipped / sub)) fs::copy(shipped / sub, dir / sub, fs::copy_options::recursive);
        else fs::create_directories(dir / sub);
    }
    // No error if the copied maps already brought this folder along.
    fs::create_directories(dir / "Maps" / "Ggzj");
    return dir;
}

}  // namespace youlong::e2e
