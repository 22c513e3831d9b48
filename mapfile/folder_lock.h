// One game per runtime folder: the lock file the running game holds, and what it lets recovery trust.
#pragma once

#include <filesystem>
#include <sys/types.h>

namespace youlong {

// The lock of a runtime folder's running game (Youlong.lock, an flock). The kernel lets
// go of it when the process ends in any way, so a lock left by a killed game is simply
// taken over. While a process holds it, every journal and part file of the game's in
// the folder is that process's own or a dead game's: recovery finishes or undoes them
// all, whatever process ids their names carry (a game started in its own PID namespace
// has the same id at every start, and ids are reused).
class FolderLock {
public:
    // Takes the lock of appDir, or finds the copy that holds it. Never waits.
    explicit FolderLock(const std::filesystem::path& appDir);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another process holds the lock: a game already runs on this folder.
    // A lock file that cannot be made or locked at all (a folder it cannot write, a file
    // system without locks) does not stop a game: it runs unguarded (held() false).
    bool mine() const { return mine_; }
    // Whether this process really holds the lock.
    bool held() const { return fd_ >= 0; }
    // The running copy's process, when another holds the lock; 0 when it did not say.
    pid_t holder() const { return holder_; }

    static constexpr const char* kFileName = "Youlong.lock";

private:
    std::filesystem::path dir_;
    int fd_ = -1;
    bool mine_ = true;
    pid_t holder_ = 0;
};

// Whether a FolderLock of this process holds the lock of appDir now.
bool holdsFolderLock(const std::filesystem::path& appDir);

}  // namespace youlong
