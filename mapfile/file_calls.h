// The system calls through which the stored files are read and changed; a test may put its own in their place.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace youlong {

// Each call does what the POSIX call of its name does. The record files, the whole-file
// rewrites and the keeping of replays go through these, so a test can stop the program's
// effect on the disk at any one of them, as a kill would, or make one fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t pread(int fd, void* buf, size_t count, off_t offset);
    virtual ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset);
    virtual ssize_t read(int fd, void* buf, size_t count);
    virtual ssize_t write(int fd, const void* buf, size_t count);
    virtual int fsync(int fd);
    virtual int fchmod(int fd, mode_t mode);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// The calls in use: the system's unless a test has put others in their place.
FileCalls& fileCalls();

// Puts `calls` in place (nullptr: the system's again) and returns what was in place.
FileCalls* useFileCalls(FileCalls* calls);

}  // namespace youlong
