// A change of records: the file read whole, changed in memory, written beside and renamed in.
#include "mapfile/record_file_change.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "mapfile/file_calls.h"
#include "mapfile/whole_file.h"

namespace youlong {

namespace {

constexpr int64_t kRecord = static_cast<int64_t>(kRecordSize);

}  // namespace

RecordFileChange::RecordFileChange(const std::filesystem::path& path, IfMissing ifMissing) {
    noteFileError(0);  // what fails from here on is this change's
    const auto target = writeTarget(path);
    if (!target) return;
    target_ = *target;
    // Opened for writing although only read: a file we may not write is not changed,
    // even where the folder would let a rename replace it.
    const int fd = fileCalls().open(target_.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0);
    if (fd < 0) {
        const int why = errno;
        open_ = why == ENOENT && ifMissing == IfMissing::Create;
        if (!open_) noteFileError(why);
        return;
    }
    struct stat st {};
    int why = 0;
    if (::fstat(fd, &st) != 0) why = errno;
    else if (!S_ISREG(st.st_mode)) why = EINVAL;
    else if (st.st_size > kMaxWholeFileBytes) why = EFBIG;
    if (why == 0) {
        bytes_.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (got < bytes_.size()) {
            ssize_t n = fileCalls().pread(fd, bytes_.data() + got, bytes_.size() - got, static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) why = errno;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes_.resize(got);  // a file that shrank meanwhile ends where its reading ended
        mode_ = st.st_mode & 07777;
    }
    fileCalls().close(fd);
    open_ = why == 0;
    if (!open_) noteFileError(why);
}

RecordReader RecordFileChange::read(int64_t number) const {
    RecordBytes slot{};
    if (number < 1 || number > kMaxRecordNumber) return RecordReader(slot);
    const auto from = static_cast<size_t>((number - 1) * kRecord);
    if (from < bytes_.size())
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(from), std::min(kRecordSize, bytes_.size() - from),
                    slot.begin());
    return RecordReader(slot);
}

bool RecordFileChange::write(int64_t number, const RecordData& data) {
    if (!open_ || number < 1 || number > kMaxRecordNumber) return false;
    const std::vector<uint8_t> record = data.bytes();
    const auto from = static_cast<size_t>((number - 1) * kRecord);
    if (from + record.size() > static_cast<size_t>(kMaxWholeFileBytes)) {
        noteFileError(EFBIG);
        return false;
    }
    if (bytes_.size() < from + record.size()) bytes_.resize(from + record.size(), 0);
    std::copy(record.begin(), record.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(from));
    return true;
}

bool RecordFileChange::commit() { return open_ && replaceWhole(target_, bytes_, mode_); }

}  // namespace youlong
