// The reader on a folder that holds no device: what is not a pad is never taken, a
// folder that is not there is no error, and the watch is there to be woken by; and on
// the machine's own devices, with a pad made by uinput where the machine allows it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "game/pads/pad_reader.h"

using namespace youlong;

namespace {

std::filesystem::path scratch(const char* name) {
    auto dir = std::filesystem::path(YOULONG_TEST_TMP) / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 1000) == 1;
}

}  // namespace

TEST(PadReader, FilesThatAreNoDevicesAreNeverTakenNowOrWhenTheyCome) {
    const auto dir = scratch("pads-folder");
    std::ofstream(dir / "event0") << "not a device";
    std::ofstream(dir / "js0") << "not ours";
    PadReader reader(dir);
    EXPECT_TRUE(reader.start().empty());
    ASSERT_EQ(reader.descriptors().size(), 1u) << "the folder's watch, no device";
    const int watch = reader.descriptors()[0];

    std::ofstream(dir / "event7") << "plugged";
    ASSERT_TRUE(readable(watch)) << "a node coming wakes the watch";
    EXPECT_TRUE(reader.read(watch).empty());
    EXPECT_EQ(reader.padCount(), 0);
    EXPECT_FALSE(readable(watch)) << "read to the end: nothing left to wake for";
    reader.stop();
    EXPECT_TRUE(reader.descriptors().empty()) << "stopped: nothing watched";
    EXPECT_TRUE(reader.start().empty());
    EXPECT_EQ(reader.descriptors().size(), 1u) << "and started again";
    std::filesystem::remove_all(dir);
}

TEST(PadReader, AFolderThatIsNotThereGivesNoPadsAndNoWatch) {
    PadReader reader(std::filesystem::path(YOULONG_TEST_TMP) / "no-such-input-folder");
    EXPECT_TRUE(reader.start().empty());
    EXPECT_TRUE(reader.descriptors().empty());
    EXPECT_TRUE(reader.read(12345).empty()) << "a descriptor it does not know";
}

// A pad made by the kernel's uinput, where the machine lets this user make one (root, or
// access to /dev/uinput): plugged, pressed and let go through the real devices folder.
TEST(PadReader, AUinputPadIsTakenPressedAndLetGo) {
    const int uinput = ::open("/dev/uinput", O_RDWR | O_CLOEXEC);
    if (uinput < 0) GTEST_SKIP() << "no /dev/uinput here: the real device path is not tried";
    PadReader reader;  // the machine's /dev/input
    reader.start();
    const int before = reader.padCount();

    libevdev* description = libevdev_new();
    libevdev_set_name(description, "youlong test pad");
    for (unsigned code : {BTN_SOUTH, BTN_EAST, BTN_START})
        libevdev_enable_event_code(description, EV_KEY, code, nullptr);
    const input_absinfo stick{0, -32768, 32767, 16, 128, 0};
    libevdev_enable_event_code(description, EV_ABS, ABS_X, &stick);
    libevdev_enable_event_code(description, EV_ABS, ABS_Y, &stick);
    libevdev_uinput* pad = nullptr;
    ASSERT_EQ(libevdev_uinput_create_from_device(description, uinput, &pad), 0);

    // Read whatever the reader's descriptors have until want says enough, or time is up.
    std::vector<PadEvent> seen;
    const auto readUntil = [&](const std::function<bool()>& want) {
        for (int i = 0; i < 50 && !want(); ++i) {
            std::vector<pollfd> fds;
            for (int fd : reader.descriptors()) fds.push_back({fd, POLLIN, 0});
            ::poll(fds.data(), fds.size(), 100);
            for (const pollfd& p : fds)
                if (p.revents & POLLIN)
                    for (const PadEvent& e : reader.read(p.fd)) seen.push_back(e);
        }
    };
    const auto has = [&](PadEvent::Type type) {
        return [&seen, type] {
            return std::any_of(seen.begin(), seen.end(), [type](const PadEvent& e) { return e.type == type; });
        };
    };
    readUntil(has(PadEvent::Plugged));
    ASSERT_TRUE(has(PadEvent::Plugged)()) << "the new node was not taken";
    EXPECT_EQ(reader.padCount(), before + 1);

    libevdev_uinput_write_event(pad, EV_KEY, BTN_SOUTH, 1);
    libevdev_uinput_write_event(pad, EV_SYN, SYN_REPORT, 0);
    libevdev_uinput_write_event(pad, EV_ABS, ABS_X, -30000);
    libevdev_uinput_write_event(pad, EV_SYN, SYN_REPORT, 0);
    readUntil([&] { return seen.size() >= 3; });
    const int slot = seen.front().slot;
    EXPECT_NE(std::find(seen.begin(), seen.end(), PadEvent{PadEvent::Pressed, slot, PadButton::A}), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), PadEvent{PadEvent::Pressed, slot, PadButton::Left}), seen.end());

    libevdev_uinput_destroy(pad);
    libevdev_free(description);
    ::close(uinput);
    readUntil(has(PadEvent::Unplugged));
    EXPECT_TRUE(has(PadEvent::Unplugged)());
    EXPECT_EQ(reader.padCount(), before);
}
