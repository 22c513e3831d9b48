// One running game per runtime folder: a lock file the running copy holds until it ends.
#include "launch/running_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace youlong {

namespace {

// The holder writes its process id just after taking the lock: give it a moment.
pid_t readHolder(int fd) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        char text[32] = {};
        const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
        if (n > 0) {
            const long pid = std::strtol(text, nullptr, 10);
            if (pid > 0) return static_cast<pid_t>(pid);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

}  // namespace

RunningCopyLock::RunningCopyLock(const std::filesystem::path& appDir) {
    fd_ = ::open((appDir / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd_, 0) == 0) [[maybe_unused]]
            const auto n = ::pwrite(fd_, pid.data(), pid.size(), 0);
        return;
    }
    if (errno != EWOULDBLOCK) return;  // a file system without locks: run unguarded
    mine_ = false;
    holder_ = readHolder(fd_);
    ::close(fd_);
    fd_ = -1;
}

RunningCopyLock::~RunningCopyLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool askToComeForward(pid_t holder) { return holder > 0 && ::kill(holder, SIGUSR1) == 0; }

}  // namespace youlong
