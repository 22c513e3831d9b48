// Whole-file rewrites, copies and renames through the file calls, with the errno of what failed.
#include "mapfile/whole_file.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "mapfile/file_calls.h"

namespace youlong {

namespace fs = std::filesystem;

namespace {

// Replaces, copies, reads and removes files so that a stop midway leaves either the old or the new
// content under the real name. New content goes through createHeld, which makes a file and locks
// it; replaceWhole fills and flushes that file, then renames it into place. The flock is what
// removeIfUnheld tests to tell a leftover from a file in use. Failures return false, -1 or nothing
// and leave their errno in a global, which callers read straight afterwards. writeTarget is a
// separate step that follows links first, because replaceWhole itself would replace a link.
int lastError = 0;
long processIdOverride = 0;

// Returns false so a call can be chained as `call == 0 || fail(errno)`. An error of 0 becomes EIO,
// since 0 in lastError means that nothing has failed.
bool fail(int error) {
    noteFileError(error == 0 ? EIO : error);
    return false;
}

// Writes all bytes from the file's current position.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    // A write may take fewer bytes than asked, so each round goes on from `done`: of 100 bytes
    // with 60 taken, the next call offers the last 40.
    size_t done = 0;
    while (done < size) {
        ssize_t n = fileCalls().write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC);  // a write of nothing: no room
        done += static_cast<size_t>(n);
    }
    return true;
}

// Flushes and closes a file just written; either failing loses the content.
bool finish(int fd) {
    // The close runs even after a failed fsync, so the descriptor is never left open.
    const bool synced = fileCalls().fsync(fd) == 0 || fail(errno);
    const bool closed = fileCalls().close(fd) == 0 || fail(errno);
    return synced && closed;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `fd` is still the file named `path` (no clean-up removed it meanwhile).
bool stillNamed(int fd, const fs::path& path) {
    // lstat, not stat: a link now lying under that name must not count as the file behind `fd`.
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(open, named);
}

// fail() for the calls that answer with a descriptor.
int failedDescriptor(int error) {
    fail(error);
    return -1;
}

}  // namespace

void syncFolder(const fs::path& dir) {
    const int fd = fileCalls().open((dir.empty() ? fs::path(".") : dir).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    fileCalls().fsync(fd);
    fileCalls().close(fd);
}

int createHeld(const fs::path& path) {
    // Another process can lock and remove the new file between its open and its flock. The name is
    // then gone from under `fd`, so the descriptor is dropped and the creation tried again, three
    // times at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = fileCalls().open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int why = errno;
            struct stat st {};
            if (why != EEXIST) return failedDescriptor(why);
            // A folder or a link in the way is not a leftover of ours.
            if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return failedDescriptor(EISDIR);
            if (removeIfUnheld(path)) continue;
            return failedDescriptor(EBUSY);
        }
        // A file system without locks cannot hold it: it is written unguarded.
        if (::flock(fd, LOCK_EX) != 0 || stillNamed(fd, path)) return fd;
        fileCalls().close(fd);  // a clean-up took it between the open and the lock
    }
    fail(EBUSY);
    return -1;
}

bool removeIfUnheld(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        // One this process may not open cannot be told held or not: it stays.
        if (errno == EACCES || errno == EPERM) return false;
        return removeFile(file);  // a link of a hidden name is nobody's file in use
    }
    // LOCK_NB makes a held file answer at once instead of waiting for its writer. The name is
    // compared again under the lock, so what gets unlinked is the file that was locked and not a
    // newer one of the same name.
    bool gone = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, file)) gone = removeFile(file);
    ::close(fd);
    return gone;
}

// A success does not reset the value, so it means something only right after a call that failed.
int lastFileError() { return lastError; }
void noteFileError(int error) { lastError = error; }

long ownProcessId() { return processIdOverride != 0 ? processIdOverride : static_cast<long>(::getpid()); }
void setOwnProcessId(long pid) { processIdOverride = pid; }

// For maps/a.map, 412 and ".part" this gives maps/.a.map.412.part. It stays in the folder of
// `file` because rename cannot cross file systems.
fs::path hiddenFileFor(const fs::path& file, long pid, std::string_view suffix) {
    std::string name(1, '.');
    name += file.filename().string();
    name += '.';
    name += std::to_string(pid);
    name += suffix;
    return file.parent_path() / name;
}

fs::path ownFileFor(const fs::path& file, std::string_view suffix) {
    return hiddenFileFor(file, ownProcessId(), suffix);
}

fs::path partFileFor(const fs::path& file) { return ownFileFor(file, ".part"); }

// Reads the id from the last dot on, so dots in the file's own name do no harm: ".a.map.412.part"
// loses its suffix, the last dot is at 6, and "412" gives 412. A name with nothing between the
// first dot and the id, such as ".412.part", gives 0.
long partFileOwner(std::string_view name, std::string_view suffix) {
    if (name.size() < 2 + suffix.size() || name.front() != '.' || !name.ends_with(suffix)) return 0;
    name.remove_suffix(suffix.size());
    const size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos || dot + 1 == name.size()) return 0;
    long pid = 0;
    const auto digits = name.substr(dot + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) return 0;
    return pid;
}

std::string partFileTarget(std::string_view name, std::string_view suffix) {
    if (partFileOwner(name, suffix) == 0) return {};
    name.remove_suffix(suffix.size());
    return std::string(name.substr(1, name.rfind('.') - 1));
}

bool processRunning(long pid) {
    // EPERM: it runs under another user.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

namespace {

fs::path tree;
fs::path refused;

// weakly_canonical also takes a path whose last parts do not exist yet, which a file about to be
// written needs.
fs::path realFolder(const fs::path& dir) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(dir, ec);
    return ec ? dir.lexically_normal() : real;
}

// Compares whole path components, so /g/You2 is not inside /g/You as a plain text prefix would
// have it. An empty component, left by a trailing slash, ends the root.
bool inside(const fs::path& file, const fs::path& root) {
    auto r = root.begin();
    auto f = file.begin();
    for (; r != root.end() && !r->empty(); ++r, ++f)
        if (f == file.end() || *f != *r) return false;
    return true;
}

std::optional<fs::path> refuseLink(const fs::path& link) {
    refused = link;
    noteFileError(EXDEV);
    return std::nullopt;
}

}  // namespace

void setRuntimeTree(const fs::path& root) { tree = root.empty() ? fs::path() : realFolder(root); }

const fs::path& refusedLink() { return refused; }

std::optional<fs::path> writeTarget(const fs::path& path) {
    fs::path at = path;
    // Follows one link at a time so that the owner of each can be checked. It stops at the first
    // path that is no link or does not exist, so a link may lead to a file still to be made.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (st.st_uid != ::geteuid()) return refuseLink(at);
        std::error_code ec;
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) break;
        // A relative target counts from the link's own folder: /g/a.map leading to maps/b.map
        // gives /g/maps/b.map.
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    if (at == path) return path;
    const fs::path root = !tree.empty() ? tree : realFolder(path.has_parent_path() ? path.parent_path() : ".");
    if (!inside(realFolder(at), root)) return refuseLink(path);
    return at;
}

mode_t newFileMode() {
    // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool replaceWhole(const fs::path& file, const std::vector<uint8_t>& bytes, mode_t mode, const fs::path& partName) {
    const fs::path part = partName.empty() ? partFileFor(file) : partName;
    const int fd = createHeld(part);
    if (fd < 0) return false;
    // The mode given to open is cut by the umask, that of fchmod is not, so `file` gets exactly
    // the bits asked for.
    bool ok = fileCalls().fchmod(fd, mode & 07777) == 0 || fail(errno);
    ok = ok && writeAll(fd, bytes.data(), bytes.size());
    ok = ok && (fileCalls().fsync(fd) == 0 || fail(errno));
    // Renamed while still held, so no clean-up takes it between the flush and the rename.
    ok = ok && renameFile(part, file);
    // `ok` is false only when the rename did not happen, so the unlink hits the part file and
    // never the new content.
    if (!ok) {
        const int why = lastError;
        fileCalls().unlink(part.c_str());
        noteFileError(why);
    }
    fileCalls().close(fd);
    return ok;
}

std::optional<std::vector<uint8_t>> readWhole(const fs::path& file, int64_t maxBytes) {
    // O_NONBLOCK keeps the open of a named pipe from waiting for a writer; the S_ISREG check then
    // turns it away.
    const int fd = fileCalls().open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        fail(errno);
        return std::nullopt;
    }
    struct stat st {};
    int why = 0;
    if (::fstat(fd, &st) != 0) why = errno;
    else if (!S_ISREG(st.st_mode)) why = EINVAL;
    else if (st.st_size > maxBytes) why = EFBIG;
    std::vector<uint8_t> bytes(why == 0 ? static_cast<size_t>(st.st_size) : 0);
    size_t got = 0;
    while (why == 0 && got < bytes.size()) {
        const ssize_t n = fileCalls().pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = errno;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    fileCalls().close(fd);
    if (why != 0) {
        fail(why);
        return std::nullopt;
    }
    bytes.resize(got);  // a file that shrank meanwhile ends where its reading ended
    return bytes;
}

bool copyWhole(const fs::path& from, const fs::path& to, int64_t maxBytes) {
    const int in = fileCalls().open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (in < 0) return fail(errno);
    struct stat st {};
    int why = 0;
    if (::fstat(in, &st) != 0) why = errno;
    else if (!S_ISREG(st.st_mode)) why = EINVAL;
    else if (st.st_size > maxBytes) why = EFBIG;
    if (why != 0) {
        fileCalls().close(in);
        return fail(why);
    }
    // Made only after the source has passed its checks, so an unusable source leaves `to`
    // untouched.
    const int out = createHeld(to);
    if (out < 0) {
        why = lastFileError();
        fileCalls().close(in);
        return fail(why);
    }
    bool ok = true;
    int64_t copied = 0;
    uint8_t buffer[64 * 1024];
    while (ok) {
        ssize_t n = fileCalls().read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = fail(errno);
        if (n <= 0) break;
        // Counted again while copying, because the source may grow after its size was checked.
        copied += n;
        ok = copied <= maxBytes ? writeAll(out, buffer, static_cast<size_t>(n)) : fail(EFBIG);
    }
    fileCalls().close(in);
    // finish comes first so that `out` is closed after a failed copy too.
    return finish(out) && ok;
}

bool renameFile(const fs::path& from, const fs::path& to) {
    if (fileCalls().rename(from.c_str(), to.c_str()) != 0) return fail(errno);
    syncFolder(to.parent_path());
    return true;
}

// unlink removes a link itself, not the file it leads to.
bool removeFile(const fs::path& file) {
    return fileCalls().unlink(file.c_str()) == 0 || errno == ENOENT || fail(errno);
}

}  // namespace youlong
