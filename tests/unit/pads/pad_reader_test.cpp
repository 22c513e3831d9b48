// The reader on a folder that holds no device: what is not a pad is never taken, a
// folder that is not there is no error, and the watch is there to be woken by.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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
