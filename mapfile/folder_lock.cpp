// One game per runtime folder: the lock file the running game holds until it ends.
#include "mapfile/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace youlong {

namespace fs = std::filesystem;

namespace {

// The folders this process holds the lock of, as they were named and as they are.
std::vector<fs::path>& heldFolders() {
    static std::vector<fs::path> folders;
    return folders;
}

fs::path sameFolder(const fs::path& dir) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(dir, ec);
    return ec ? dir.lexically_normal() : real;
}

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

FolderLock::FolderLock(const fs::path& appDir) : dir_(sameFolder(appDir)) {
    fd_ = ::open((appDir / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd_, 0) == 0) [[maybe_unused]]
            const auto n = ::pwrite(fd_, pid.data(), pid.size(), 0);
        heldFolders().push_back(dir_);
        return;
    }
    const int why = errno;
    if (why == EWOULDBLOCK) {
        mine_ = false;
        holder_ = readHolder(fd_);
    }  // otherwise a file system without locks: run unguarded
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ < 0) return;
    auto& folders = heldFolders();
    if (auto it = std::find(folders.begin(), folders.end(), dir_); it != folders.end()) folders.erase(it);
    ::close(fd_);
}

bool holdsFolderLock(const fs::path& appDir) {
    const auto& folders = heldFolders();
    return std::find(folders.begin(), folders.end(), sameFolder(appDir)) != folders.end();
}

}  // namespace youlong
