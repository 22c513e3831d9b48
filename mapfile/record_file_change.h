// Several records of a small record file (a map, Youlong.ini) changed as one change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sys/types.h>
#include <vector>

#include "mapfile/record_file.h"

namespace youlong {

// The file is read whole when the change begins, its records are changed in memory, and
// commit() writes the new content whole beside the file and renames it in (replaceWhole):
// after a kill at any system call the file holds all of the change or none of it. The
// bytes come out exactly as the same writes in place would leave them: a write replaces
// only its own bytes, and one beyond the end extends the file, the gap reading as zeros.
class RecordFileChange {
public:
    enum class IfMissing { Create, Refuse };

    // Opens the file as a writer would: it must be a regular file we may write (or be
    // missing, with Create), and no larger than kMaxWholeFileBytes. A symbolic link the
    // player may write through (writeTarget) is followed, so the file it leads to is
    // changed and the link stays; any other link is refused (EXDEV).
    RecordFileChange(const std::filesystem::path& path, IfMissing ifMissing);

    // False when the file cannot be changed; lastFileError() says why.
    bool isOpen() const { return open_; }
    // The record as the change has it so far; zeros past the end.
    RecordReader read(int64_t number) const;
    // Changes the record in memory; false for a number outside 1 .. kMaxRecordNumber.
    bool write(int64_t number, const RecordData& data);
    // The file's bytes as the change has them so far.
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // Stores the change. False when the file was not open or could not be written; the
    // file then stays as it was.
    bool commit();

private:
    std::filesystem::path target_;
    std::vector<uint8_t> bytes_;
    mode_t mode_ = 0666;
    bool open_ = false;
};

}  // namespace youlong
