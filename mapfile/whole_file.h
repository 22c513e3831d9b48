// Small files changed as one change: written whole beside the old one under a hidden name, then renamed in.
#pragma once

#include <cstdint>
#include <filesystem>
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

// Whether a process of this id is running: a part file of a process that is gone is a
// leftover of a kill.
bool processRunning(long pid);

// The file a chain of symbolic links ends at (the path itself when it is no link), so a
// rewrite replaces the file and keeps the link.
std::filesystem::path followLinks(const std::filesystem::path& path);

// Writes `bytes` under partFileFor(file) with permission bits `mode`, flushes them to
// the disk and renames them over `file`. After a kill at any call `file` holds the old
// content whole or the new content whole. On failure the part file is removed.
bool replaceWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, mode_t mode);

// Copies `from` whole to `to`, which is made anew, and flushes it to the disk. At most
// maxBytes are copied: a longer file fails with EFBIG.
bool copyWhole(const std::filesystem::path& from, const std::filesystem::path& to, int64_t maxBytes);

bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// True when the file is gone afterwards (also when it was never there).
bool removeFile(const std::filesystem::path& file);

// The errno of the last change of a stored file that failed (ENOSPC for a full disk,
// EROFS, EACCES, ...), 0 when none has. Set by these functions and the record files'
// writers, read by the messages that say what failed.
int lastFileError();
void noteFileError(int error);

}  // namespace youlong
