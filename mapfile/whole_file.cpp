// Whole-file rewrites, copies and renames through the file calls, with the errno of what failed.
#include "mapfile/whole_file.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "mapfile/file_calls.h"

namespace youlong {

namespace fs = std::filesystem;

namespace {

// Successful calls leave the old value here, so it tells something only right after a function has
// returned false.
int lastError = 0;
long processIdOverride = 0;

// The constant false lets a check read `call == 0 || fail(errno)`, which notes the cause and
// yields the result in one expression. An error of 0 becomes EIO, since 0 would read as no
// failure.
bool fail(int error) {
    noteFileError(error == 0 ? EIO : error);
    return false;
}

// Writes all bytes from the file's current position.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    // A write may take fewer bytes than asked: with 100 to write and 60 taken, the next call
    // starts at byte 60 and asks for 40. An empty buffer succeeds without a call.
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
    // A failed flush still goes on to close, so the descriptor is released either way.
    const bool synced = fileCalls().fsync(fd) == 0 || fail(errno);
    const bool closed = fileCalls().close(fd) == 0 || fail(errno);
    return synced && closed;
}

}  // namespace

int lastFileError() { return lastError; }
void noteFileError(int error) { lastError = error; }

long ownProcessId() { return processIdOverride != 0 ? processIdOverride : static_cast<long>(::getpid()); }
void setOwnProcessId(long pid) { processIdOverride = pid; }

fs::path hiddenFileFor(const fs::path& file, long pid, std::string_view suffix) {
    std::string name(1, '.');
    name += file.filename().string();
    name += '.';
    name += std::to_string(pid);
    name += suffix;
    // Staying in the file's own folder keeps both names on one file system, which rename needs.
    return file.parent_path() / name;
}

fs::path ownFileFor(const fs::path& file, std::string_view suffix) {
    return hiddenFileFor(file, ownProcessId(), suffix);
}

fs::path partFileFor(const fs::path& file) { return ownFileFor(file, ".part"); }

long partFileOwner(std::string_view name, std::string_view suffix) {
    if (name.size() < 2 + suffix.size() || name.front() != '.' || !name.ends_with(suffix)) return 0;
    name.remove_suffix(suffix.size());
    // The last dot is the one before the id, because the file's own name may hold dots:
    // ".X.mov.123.part" without its suffix is ".X.mov.123", giving 123 here and "X.mov" in
    // partFileTarget. A dot at 0 means no file name is left.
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

// Signal 0 delivers nothing and only tests for existence. Ids of 0 or below are refused first,
// because kill takes those as process groups.
bool processRunning(long pid) {
    // EPERM: it runs under another user.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

fs::path followLinks(const fs::path& path) {
    fs::path at = path;
    std::error_code ec;
    // The bound ends a circle of links; the path reached by then is returned, though still a link.
    for (int hops = 0; hops < 40 && fs::is_symlink(at, ec); ++hops) {
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) break;
        // A relative link target counts from the folder holding the link, not from the working
        // directory.
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return at;
}

bool replaceWhole(const fs::path& file, const std::vector<uint8_t>& bytes, mode_t mode) {
    const fs::path part = partFileFor(file);
    const int fd = fileCalls().open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return fail(errno);
    // The mode given to open is cut by the umask, so the wanted bits are set explicitly; the mask
    // drops the file type bits of a full st_mode.
    bool ok = fileCalls().fchmod(fd, mode & 07777) == 0 || fail(errno);
    ok = ok && writeAll(fd, bytes.data(), bytes.size());
    // finish comes first in the expression so that the descriptor is closed even after a failed
    // write. The flush must precede the rename, or a crash could leave the new name on incomplete
    // content.
    ok = finish(fd) && ok;
    ok = ok && (fileCalls().rename(part.c_str(), file.c_str()) == 0 || fail(errno));
    if (!ok) {
        const int why = lastError;
        fileCalls().unlink(part.c_str());
        noteFileError(why);
    }
    return ok;
}

// On failure a partial `to` may remain; stage and copyInto remove it themselves.
bool copyWhole(const fs::path& from, const fs::path& to, int64_t maxBytes) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; the S_ISREG test then
    // turns it away.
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
    const int out = fileCalls().open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0) {
        why = errno;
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
        copied += n;
        // Counted again while reading, since the source can grow after fstat.
        ok = copied <= maxBytes ? writeAll(out, buffer, static_cast<size_t>(n)) : fail(EFBIG);
    }
    fileCalls().close(in);
    return finish(out) && ok;
}

bool renameFile(const fs::path& from, const fs::path& to) {
    return fileCalls().rename(from.c_str(), to.c_str()) == 0 || fail(errno);
}

bool removeFile(const fs::path& file) {
    // A missing file counts as removed, so removeStaged can name all its files even when stage
    // stopped early.
    return fileCalls().unlink(file.c_str()) == 0 || errno == ENOENT || fail(errno);
}

}  // namespace youlong
