// Small files changed as one change: written whole beside the old one under a hidden name, then renamed in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace youlong {

// The largest file rewritten whole, far above any map the editor makes (432 obstacles,
// 57 KB) and Youlong.ini (1.3 KB): a bigger one is damaged and is not copied around.
inline constexpr int64_t kMaxWholeFileBytes = 4 << 20;

// The hidden name beside `file` under which this process writes a new content before it
// takes the file's name: ".<name>.<pid>.part".
std::filesystem::path partFileFor(const std::filesystem::path& file);

// The hidden name ".<name>.<pid><suffix>" of a file this process keeps beside `file`
// while it changes it (partFileFor is the one with ".part").
std::filesystem::path ownFileFor(const std::filesystem::path& file, std::string_view suffix);
// The same name for the process `pid`.
std::filesystem::path hiddenFileFor(const std::filesystem::path& file, long pid, std::string_view suffix);

// For a name made by ownFileFor (by any process): the id of the process that made it,
// and the name it stands for. 0 and "" for any other name.
long partFileOwner(std::string_view fileName, std::string_view suffix = ".part");
std::string partFileTarget(std::string_view fileName, std::string_view suffix = ".part");

// The process id written into the names of part files: the program's own. A test that
// stands for a killed program gives the id of a process that has ended.
long ownProcessId();
void setOwnProcessId(long pid);  // 0: the real one again

// Whether a process of this id is running. Only a game that runs unguarded (no lock on
// its folder, folder_lock.h) judges leftovers by it: ids are reused, and a game in its
// own PID namespace has the same one at every start.
bool processRunning(long pid);

// A new file at `path` made by this process (O_EXCL, never through a link) and held
// under an flock until it is closed: while it is held no clean-up takes it for a
// leftover. A leftover of that name that nobody holds is removed first. -1 on failure,
// lastFileError() says why (EBUSY: another process holds a file of that name).
int createHeld(const std::filesystem::path& path);

// Removes `file` when no process holds it (createHeld's lock): a temporary file nobody
// holds is a leftover of a kill. True when it is gone afterwards.
bool removeIfUnheld(const std::filesystem::path& file);

// Symbolic links and writes. A record is written through a symbolic link (the link kept,
// the file it leads to rewritten) only when every link on the way belongs to the player
// (the process's own user, as the kernel's protected-symlinks rule asks of links in
// shared folders) and the file it ends at lies inside the runtime folder's tree. Any
// other link is refused, nothing is written, and the message names it: a link planted
// by someone else, or one leading out of the folder, never makes the game write there.
// The folder's tree, set by each program at start-up; until then the folder of the file
// written is its own tree.
void setRuntimeTree(const std::filesystem::path& root);

// The file a write of `path` changes: the path itself, or the file its links lead to
// when they may be written through. Nothing when a link is refused: lastFileError() is
// then EXDEV and refusedLink() names the link.
std::optional<std::filesystem::path> writeTarget(const std::filesystem::path& path);
const std::filesystem::path& refusedLink();

// The permission bits a new file gets (0666 less the umask).
mode_t newFileMode();

// Writes `bytes` under partFileFor(file) (held while written) with permission bits
// `mode`, flushes them to the disk, renames them over `file` and flushes the folder, so
// the new name stands after a power loss too. After a kill at any call `file` holds the
// old content whole or the new content whole. On failure the part file is removed.
// A symbolic link at `file` is replaced, never written through.
// `part` names the file written first when the caller has a name of its own for it.
bool replaceWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, mode_t mode,
                  const std::filesystem::path& part = {});

// The bytes of a regular file, at most maxBytes (a longer one fails with EFBIG).
std::optional<std::vector<uint8_t>> readWhole(const std::filesystem::path& file, int64_t maxBytes);

// Copies `from` whole to `to`, which is made anew (createHeld), and flushes it to the
// disk. At most maxBytes are copied: a longer file fails with EFBIG.
bool copyWhole(const std::filesystem::path& from, const std::filesystem::path& to, int64_t maxBytes);

// Flushes a folder's entries, so a file made or renamed in it lasts a power loss. A file
// system that cannot flush folders has nothing to flush, and a failure cannot undo the
// change before it: neither is an error.
void syncFolder(const std::filesystem::path& dir);

// rename(2), then the folder of `to` flushed so the change survives a power loss.
bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// True when the file is gone afterwards (also when it was never there).
bool removeFile(const std::filesystem::path& file);

// The errno of the last change of a stored file that failed (ENOSPC for a full disk,
// EROFS, EACCES, ...), 0 when none has. Set by these functions and the record files'
// writers, read by the messages that say what failed.
int lastFileError();
void noteFileError(int error);

}  // namespace youlong
