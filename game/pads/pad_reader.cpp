// The pads plugged into the machine, read through libevdev and taken as they come and go.
#include "game/pads/pad_reader.h"

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace youlong {

struct PadReader::Pad {
    Pad(std::string p, int f, libevdev* d, int s, const PadLayout& layout)
        : path(std::move(p)), fd(f), device(d), slot(s), state(layout) {}
    ~Pad() {
        libevdev_free(device);
        ::close(fd);
    }
    Pad(const Pad&) = delete;
    Pad& operator=(const Pad&) = delete;
    std::string path;
    int fd;
    libevdev* device;
    int slot;
    PadState state;
};

PadReader::PadReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

PadReader::~PadReader() { stop(); }

void PadReader::stop() {
    pads_.clear();
    if (watch_ >= 0) ::close(watch_);
    watch_ = -1;
}

std::vector<PadEvent> PadReader::start() {
    std::vector<PadEvent> out;
    if (watch_ < 0) {
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // A new node is made by the kernel and then given to the seat's user by udev:
        // it may open only after its attributes change.
        if (watch_ >= 0 && inotify_add_watch(watch_, folder_.c_str(), IN_CREATE | IN_ATTRIB | IN_DELETE) < 0) {
            ::close(watch_);
            watch_ = -1;
        }
    }
    scanFolder(out);
    return out;
}

void PadReader::scanFolder(std::vector<PadEvent>& out) {
    std::error_code error;
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) found.push_back(entry.path());
    // event0, event1, ...: the pads in the order the kernel found them, the first pad first.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const std::string x = a.filename().string(), y = b.filename().string();
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    for (const auto& path : found) tryOpen(path, out);
}

std::vector<int> PadReader::descriptors() const {
    std::vector<int> fds;
    if (watch_ >= 0) fds.push_back(watch_);
    for (const auto& pad : pads_) fds.push_back(pad->fd);
    return fds;
}

int PadReader::freeSlot() const {
    for (int slot = 0;; ++slot) {
        if (std::none_of(pads_.begin(), pads_.end(), [slot](const auto& pad) { return pad->slot == slot; }))
            return slot;
    }
}

void PadReader::tryOpen(const std::filesystem::path& path, std::vector<PadEvent>& out) {
    if (path.filename().string().rfind("event", 0) != 0) return;
    if (std::any_of(pads_.begin(), pads_.end(), [&](const auto& pad) { return pad->path == path.string(); })) return;
    // Most devices here are not ours to read (keyboards, mice): they fail to open, or
    // are no pads, and are closed again at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    libevdev* device = nullptr;
    if (libevdev_new_from_fd(fd, &device) < 0) {
        ::close(fd);
        return;
    }
    const std::optional<PadLayout> layout = padLayoutOf(device);
    if (!layout) {
        libevdev_free(device);
        ::close(fd);
        return;
    }
    const int slot = freeSlot();
    pads_.push_back(std::make_unique<Pad>(path.string(), fd, device, slot, *layout));
    out.push_back({PadEvent::Plugged, slot, PadButton::A, layout->kind});
}

void PadReader::letGo(const std::string& path, std::vector<PadEvent>& out) {
    const auto it = std::find_if(pads_.begin(), pads_.end(), [&](const auto& pad) { return pad->path == path; });
    if (it == pads_.end()) return;
    (*it)->state.releaseAll(out, (*it)->slot);
    out.push_back({PadEvent::Unplugged, (*it)->slot});
    pads_.erase(it);
}

void PadReader::readFolder(std::vector<PadEvent>& out) {
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t n = ::read(watch_, buffer.data(), buffer.size());
        if (n <= 0) return;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // Events were lost: whatever came meanwhile is found by looking again.
            if (event->mask & IN_Q_OVERFLOW) scanFolder(out);
            if (event->len == 0) continue;
            const std::filesystem::path path = folder_ / event->name;
            if (event->mask & IN_DELETE) letGo(path.string(), out);
            else tryOpen(path, out);
        }
    }
}

void PadReader::readPad(Pad& pad, std::vector<PadEvent>& out) {
    unsigned flags = LIBEVDEV_READ_FLAG_NORMAL;
    for (;;) {
        input_event ev{};
        const int rc = libevdev_next_event(pad.device, flags, &ev);
        if (rc == LIBEVDEV_READ_STATUS_SYNC) {
            // Events were dropped: libevdev hands over the device's state as it is now.
            if (flags == LIBEVDEV_READ_FLAG_NORMAL) pad.state.releaseAll(out, pad.slot);
            flags = LIBEVDEV_READ_FLAG_SYNC;
            pad.state.feed(ev.type, ev.code, ev.value, pad.slot, out);
            continue;
        }
        if (rc == LIBEVDEV_READ_STATUS_SUCCESS) {
            pad.state.feed(ev.type, ev.code, ev.value, pad.slot, out);
            continue;
        }
        if (rc == -EAGAIN && flags == LIBEVDEV_READ_FLAG_SYNC) {
            flags = LIBEVDEV_READ_FLAG_NORMAL;  // the state is handed over; back to the events
            continue;
        }
        if (rc == -EAGAIN || rc == -EINTR) return;
        letGo(pad.path, out);  // unplugged (ENODEV) or no longer readable
        return;
    }
}

std::vector<PadEvent> PadReader::read(int fd) {
    std::vector<PadEvent> out;
    if (fd == watch_ && watch_ >= 0) {
        readFolder(out);
        return out;
    }
    for (const auto& pad : pads_) {
        if (pad->fd == fd) {
            readPad(*pad, out);
            break;
        }
    }
    return out;
}

}  // namespace youlong
