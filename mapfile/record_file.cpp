// The record file: POSIX positioned reads and writes at (number - 1) * 128.
#include "mapfile/record_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "mapfile/file_calls.h"
#include "mapfile/text_codec.h"
#include "mapfile/whole_file.h"

namespace youlong {

// ---- RecordReader ----

uint8_t RecordReader::next() { return pos_ < bytes_.size() ? bytes_[pos_++] : uint8_t{0}; }

// Builds the value from the low byte up: 2C 01 00 00 gives 300 and FF FF FF FF gives -1. Past the
// record's end next() supplies zeros.
int32_t RecordReader::getLong() {
    uint32_t v = 0;
    // The widening to uint32_t comes before the shift; a plain byte would become a signed int, and
    // a high byte shifted by 24 could reach its sign bit.
    for (int i = 0; i < 4; ++i) v |= uint32_t{next()} << (8 * i);
    return static_cast<int32_t>(v);
}

int16_t RecordReader::getInteger() {
    uint32_t v = next();
    v |= uint32_t{next()} << 8;
    return static_cast<int16_t>(static_cast<uint16_t>(v));
}

std::string RecordReader::getString() {
    size_t count = next();
    count |= size_t{next()} << 8;
    size_t start = std::min(pos_, bytes_.size());
    // With the count at bytes 100 and 101 and a value of 65535, start is 102 and the count is cut
    // to 26, leaving pos_ at 128.
    count = std::min(count, bytes_.size() - start);
    pos_ = start + count;
    return fromGbk(std::string_view(reinterpret_cast<const char*>(bytes_.data() + start), count));
}

// ---- RecordData ----

RecordData& RecordData::putLong(int32_t value) {
    auto v = static_cast<uint32_t>(value);
    members_.emplace_back(std::vector<uint8_t>{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                               static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)});
    return *this;
}

RecordData& RecordData::putInteger(int16_t value) {
    auto v = static_cast<uint16_t>(value);
    members_.emplace_back(std::vector<uint8_t>{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
    return *this;
}

RecordData& RecordData::putString(std::string_view utf8) {
    // Converted here, because the 128-byte limit in bytes() counts GBK bytes, not UTF-8 ones.
    members_.emplace_back(Text{toGbk(utf8)});
    return *this;
}

// Works on views into members_, so shortening moves only the views and the stored texts stay whole
// for a later call.
std::vector<uint8_t> RecordData::bytes() const {
    // Work out how long each String may stay, then lay the members out.
    std::vector<std::string_view> texts;
    size_t total = 0;
    for (const auto& m : members_) {
        if (const auto* fixed = std::get_if<std::vector<uint8_t>>(&m)) {
            total += fixed->size();
        } else {
            texts.emplace_back(std::get<Text>(m).gbk);
            // The 2 count bytes stay even when a String is cut to nothing.
            total += 2 + texts.back().size();
        }
    }
    // Shorten the longest String (the first of equals) down to the next longest, or by
    // just the excess, and repeat; every pass drops at least one character.
    while (total > kRecordSize) {
        auto longest = std::max_element(texts.begin(), texts.end(), [](auto a, auto b) { return a.size() < b.size(); });
        if (longest == texts.end() || longest->empty()) break;  // nothing left to shorten
        size_t second = 0;
        for (auto it = texts.begin(); it != texts.end(); ++it)
            if (it != longest) second = std::max(second, it->size());
        // Strings of 100 and 60 bytes total 164, so excess is 36 and the first is cut to 64. With
        // 100 and 90 the first stops at 90, and later passes shorten both in turn.
        size_t excess = total - kRecordSize;
        size_t target = longest->size() > excess ? longest->size() - excess : 0;
        // The cap at size - 1 makes each pass shorten something even when two Strings are equally
        // long; without it the loop would never end.
        target = std::min(std::max(target, second), longest->size() - 1);
        std::string_view kept = gbkPrefix(*longest, target);
        // Counts what was really kept, which may be less than target when the cut falls inside a
        // two-byte character.
        total -= longest->size() - kept.size();
        *longest = kept;
    }

    std::vector<uint8_t> out;
    out.reserve(total);
    size_t text = 0;
    for (const auto& m : members_) {
        if (const auto* fixed = std::get_if<std::vector<uint8_t>>(&m)) {
            out.insert(out.end(), fixed->begin(), fixed->end());
        } else {
            // texts was filled in member order, so one running index pairs each String with its
            // shortened view.
            std::string_view s = texts[text++];
            out.push_back(static_cast<uint8_t>(s.size()));
            out.push_back(static_cast<uint8_t>(s.size() >> 8));
            out.insert(out.end(), s.begin(), s.end());
        }
    }
    // Only fixed-width members could still overflow; no record of ours has that many,
    // but the neighbouring record is never overwritten.
    if (out.size() > kRecordSize) out.resize(kRecordSize);
    return out;
}

// ---- RecordFile ----

namespace {

// Checked before offsetOf, which keeps the offset between 0 and just under 2^38.
bool validNumber(int64_t number) { return number >= 1 && number <= kMaxRecordNumber; }

off_t offsetOf(int64_t number) { return static_cast<off_t>((number - 1) * static_cast<int64_t>(kRecordSize)); }

// Opens a regular file only: a folder or a device of that name is not a record file,
// and O_NONBLOCK keeps a FIFO from hanging the open.
int openRegular(const std::filesystem::path& path, int flags) {
    int fd = fileCalls().open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        // Only an open for writing notes its error, so a failed read-only open leaves the earlier
        // one in place.
        if ((flags & O_ACCMODE) != O_RDONLY) noteFileError(errno);
        return -1;
    }
    // Asks the open descriptor rather than the path, so the file checked is the file used even if
    // the name changes meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fileCalls().close(fd);
        if ((flags & O_ACCMODE) != O_RDONLY) noteFileError(EINVAL);
        return -1;
    }
    return fd;
}

}  // namespace

RecordFile::RecordFile(const std::filesystem::path& path, OpenMode mode, Links links) {
    const int noLink = links == Links::Refuse ? O_NOFOLLOW : 0;
    int flags = O_RDWR;
    switch (mode) {
    case OpenMode::CreateIfMissing: flags |= O_CREAT; break;
    case OpenMode::ExistingOnly: break;
    case OpenMode::ReadOnly: flags = O_RDONLY; break;
    case OpenMode::Replace: flags |= O_CREAT | O_TRUNC; break;
    }
    fd_ = openRegular(path, flags | noLink);
    writable_ = fd_ >= 0 && flags != O_RDONLY;
    // A file we may read but not write (read-only file or folder) still reads.
    if (fd_ < 0 && mode != OpenMode::ReadOnly && mode != OpenMode::Replace) {
        const int why = lastFileError();
        fd_ = openRegular(path, O_RDONLY | noLink);
        noteFileError(why);  // what the write failed on
    }
}

RecordFile::~RecordFile() { close(); }

// The source gives up its descriptor, or both destructors would close the same number.
RecordFile::RecordFile(RecordFile&& other) noexcept : fd_(other.fd_), writable_(other.writable_) {
    other.fd_ = -1;
    other.writable_ = false;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    // Without this test a self-move would close the file it is meant to keep.
    if (this != &other) {
        close();
        fd_ = other.fd_;
        writable_ = other.writable_;
        other.fd_ = -1;
        other.writable_ = false;
    }
    return *this;
}

// May be called repeatedly: the reset to -1 makes the destructor's later call do nothing.
void RecordFile::close() {
    if (fd_ >= 0) fileCalls().close(fd_);
    fd_ = -1;
    writable_ = false;
}

std::optional<RecordReader> RecordFile::read(int64_t number) const {
    // Tested before fd_, so a bad number gives nothing even when no file is open.
    if (!validNumber(number)) return std::nullopt;
    RecordBytes bytes{};
    if (fd_ < 0) return RecordReader(bytes);
    size_t got = 0;
    while (got < bytes.size()) {
        // pread may return fewer bytes than asked, so the loop continues at got; it takes its own
        // offset and moves no file position.
        ssize_t n =
            fileCalls().pread(fd_, bytes.data() + got, bytes.size() - got, offsetOf(number) + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;  // end of file: the rest stays zero
        got += static_cast<size_t>(n);
    }
    return RecordReader(bytes);
}

// A refusal here notes no file error. After a failed pwrite, the bytes already written stay in the
// file.
bool RecordFile::write(int64_t number, const RecordData& data) {
    if (!isWritable() || !validNumber(number)) return false;
    std::vector<uint8_t> bytes = data.bytes();
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = fileCalls().pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                       offsetOf(number) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 counts as a full disk; retrying it could loop forever.
        if (n <= 0) {
            noteFileError(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

int64_t RecordFile::size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return static_cast<int64_t>(st.st_size);
}

int64_t RecordFile::recordCount() const {
    auto record = static_cast<int64_t>(kRecordSize);
    // Rounds up so a partial last record counts: 300 bytes give 3 records, 0 bytes give 0.
    return (size() + record - 1) / record;
}

RecordReader readRecordAt(const std::filesystem::path& path, int64_t number) {
    RecordFile file(path);
    // A bad number or a read error becomes a record of zeros, which the caller cannot tell from
    // one never written.
    return file.read(number).value_or(RecordReader());
}

bool writeRecordAt(const std::filesystem::path& path, int64_t number, const RecordData& data) {
    RecordFile file(path);
    return file.write(number, data);
}

}  // namespace youlong
