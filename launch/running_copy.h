// One running game per runtime folder: a lock file the running copy holds until it ends.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace youlong {

// The lock of a runtime folder's running game. The kernel lets go of it when the
// process ends in any way, so a lock left by a killed game is simply taken over.
class RunningCopyLock {
public:
    // Takes the lock of appDir, or finds the copy that holds it.
    explicit RunningCopyLock(const std::filesystem::path& appDir);
    ~RunningCopyLock();
    RunningCopyLock(const RunningCopyLock&) = delete;
    RunningCopyLock& operator=(const RunningCopyLock&) = delete;

    // False when another process holds the lock: a game already runs on this folder.
    // A lock file that cannot be made at all (a folder it cannot write) does not stop
    // a game: it runs unguarded.
    bool mine() const { return mine_; }
    // The running copy's process, when another holds the lock; 0 when it did not say.
    pid_t holder() const { return holder_; }

    static constexpr const char* kFileName = "Youlong.lock";

private:
    int fd_ = -1;
    bool mine_ = true;
    pid_t holder_ = 0;
};

// Asks the running copy to come to the front of the screen (it answers SIGUSR1).
// False when it cannot be reached (another user's, or gone).
bool askToComeForward(pid_t holder);

}  // namespace youlong
