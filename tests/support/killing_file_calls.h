// File calls that stop having any effect at one chosen call, as a kill of the program would.
#pragma once

#include <cerrno>
#include <cstdint>
#include <sys/wait.h>
#include <unistd.h>

#include "mapfile/file_calls.h"
#include "tests/support/using_file_calls.h"

namespace youlong {

// Counts every call from arm() on. The call numbered killAt (from 1) and every later one
// do nothing and fail with EIO; with `torn`, a write killed so first writes half its
// bytes (a write cut short). close() still frees the descriptor, which changes no file.
// The program goes on running its failure paths, but nothing of them reaches the disk,
// so the files are left exactly as a kill at that call would leave them.
class KillingFileCalls : public FileCalls {
public:
    int64_t killAt = 0;  // 0: never
    bool torn = false;

    void arm() {
        armed_ = true;
        calls_ = 0;
    }
    int64_t calls() const { return calls_; }
    bool killed() const { return dead_; }

    // A call of the program outside these (the fake settings store): one more point.
    bool point() {
        if (dead_) return false;
        if (!armed_) return true;
        if (++calls_ == killAt) dead_ = true;
        return !dead_;
    }

    int open(const char* path, int flags, mode_t mode) override {
        return point() ? FileCalls::open(path, flags, mode) : refuse();
    }
    ssize_t pread(int fd, void* buf, size_t count, off_t offset) override {
        return point() ? FileCalls::pread(fd, buf, count, offset) : refuse();
    }
    ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) override {
        if (tearsNow()) FileCalls::pwrite(fd, buf, count / 2, offset);
        return point() ? FileCalls::pwrite(fd, buf, count, offset) : refuse();
    }
    ssize_t read(int fd, void* buf, size_t count) override {
        return point() ? FileCalls::read(fd, buf, count) : refuse();
    }
    ssize_t write(int fd, const void* buf, size_t count) override {
        if (tearsNow()) FileCalls::write(fd, buf, count / 2);
        return point() ? FileCalls::write(fd, buf, count) : refuse();
    }
    int fsync(int fd) override { return point() ? FileCalls::fsync(fd) : refuse(); }
    int fchmod(int fd, mode_t mode) override { return point() ? FileCalls::fchmod(fd, mode) : refuse(); }
    int close(int fd) override {
        point();
        return FileCalls::close(fd);
    }
    int rename(const char* from, const char* to) override { return point() ? FileCalls::rename(from, to) : refuse(); }
    int unlink(const char* path) override { return point() ? FileCalls::unlink(path) : refuse(); }

private:
    bool armed_ = false;
    bool dead_ = false;
    int64_t calls_ = 0;
    bool tearsNow() const { return torn && armed_ && !dead_ && calls_ + 1 == killAt; }
    static int refuse() {
        errno = EIO;
        return -1;
    }
};

// The id of a process that has ended: part files named with it are a killed program's.
inline long endedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<long>(child);
}

}  // namespace youlong
