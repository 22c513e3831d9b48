// The pads plugged into the machine, read through libevdev from the kernel's event
// devices, and taken or let go as they come and go. No thread and no timer: the caller
// watches the file descriptors it is given and calls read() when one of them is ready,
// so an untouched pad, or none, never wakes the program.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/pads/pad_events.h"
#include "game/pads/pad_layout.h"

struct libevdev;

namespace youlong {

class PadReader {
public:
    // Watches folder (the kernel's /dev/input) for devices coming and going.
    explicit PadReader(std::filesystem::path folder = "/dev/input");
    ~PadReader();
    PadReader(const PadReader&) = delete;
    PadReader& operator=(const PadReader&) = delete;

    // Takes the pads already plugged in, and starts watching the folder; the pads
    // found are told as Plugged events. A folder that cannot be watched (none, or no
    // inotify) leaves the pads found at the start, and nothing more.
    std::vector<PadEvent> start();
    // Lets every pad and the folder go, and reads nothing more until started again.
    void stop();

    // The descriptors to watch for reading: the folder's watch and each pad's device.
    // They change with the events read (Plugged and Unplugged).
    std::vector<int> descriptors() const;

    // Everything the descriptor fd has to tell, now.
    std::vector<PadEvent> read(int fd);

    int padCount() const { return static_cast<int>(pads_.size()); }

private:
    struct Pad;
    void scanFolder(std::vector<PadEvent>& out);  // the pads in the folder not yet taken
    void tryOpen(const std::filesystem::path& path, std::vector<PadEvent>& out);
    void readFolder(std::vector<PadEvent>& out);
    void readPad(Pad& pad, std::vector<PadEvent>& out);
    void letGo(const std::string& path, std::vector<PadEvent>& out);
    int freeSlot() const;

    std::filesystem::path folder_;
    int watch_ = -1;  // inotify on the folder
    std::vector<std::unique_ptr<Pad>> pads_;
};

}  // namespace youlong
