// The system's own file calls, and the one place that says which calls are in use.
#include "mapfile/file_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace youlong {

// Passes each call on to the POSIX function of its name, with result and errno left as the system
// set them. The leading :: matters: without it a member would call itself. Callers get the object
// in use from fileCalls(), and useFileCalls() switches it for the whole process.
int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::pread(int fd, void* buf, size_t count, off_t offset) { return ::pread(fd, buf, count, offset); }
ssize_t FileCalls::pwrite(int fd, const void* buf, size_t count, off_t offset) {
    return ::pwrite(fd, buf, count, offset);
}
ssize_t FileCalls::read(int fd, void* buf, size_t count) { return ::read(fd, buf, count); }
ssize_t FileCalls::write(int fd, const void* buf, size_t count) { return ::write(fd, buf, count); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::unlink(const char* path) { return ::unlink(path); }

namespace {

FileCalls systemCalls;
FileCalls* current = &systemCalls;

}  // namespace

FileCalls& fileCalls() { return *current; }

// The returned pointer is never null and can be passed back to restore what was there. Nothing is
// owned here, so calls must outlive its time in place.
FileCalls* useFileCalls(FileCalls* calls) {
    FileCalls* previous = current;
    current = calls ? calls : &systemCalls;
    return previous;
}

}  // namespace youlong
