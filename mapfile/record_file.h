// Files of fixed 128-byte records numbered from 1: the maps, Youlong.ini and the replays.
//
// A value starts at its record's first byte. Long = 4 bytes and Integer = 2 bytes, both
// little-endian two's complement; String = a 2-byte little-endian byte count and that
// many GBK bytes. A compound record stores its members one after the other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace youlong {

inline constexpr std::size_t kRecordSize = 128;
// Record numbers are Longs: 1 .. 2^31 - 1.
inline constexpr int64_t kMaxRecordNumber = INT32_MAX;

using RecordBytes = std::array<uint8_t, kRecordSize>;

// Takes the members of one record in order. Bytes the file did not hold are zeros, so a
// missing number reads 0 and a missing String reads empty. A String never reaches past
// its record: a damaged count is cut to the bytes left in the record.
class RecordReader {
public:
    RecordReader() : bytes_{} {}
    explicit RecordReader(const RecordBytes& bytes) : bytes_(bytes) {}

    int32_t getLong();
    int16_t getInteger();
    std::string getString();  // UTF-8

    const RecordBytes& bytes() const { return bytes_; }

private:
    uint8_t next();
    RecordBytes bytes_;
    std::size_t pos_ = 0;
};

// One record's data to be written, built member after member. Its bytes never exceed
// 128: when they would, the String members are shortened at a character boundary, the
// longest first, until the record fits. Data that fits keeps its layout exactly.
class RecordData {
public:
    RecordData& putLong(int32_t value);
    RecordData& putInteger(int16_t value);
    RecordData& putString(std::string_view utf8);

    std::vector<uint8_t> bytes() const;

private:
    struct Text {
        std::string gbk;
    };
    std::vector<std::variant<std::vector<uint8_t>, Text>> members_;
};

// How a record file is opened.
enum class OpenMode {
    CreateIfMissing,  // read and write; a missing file is created empty
    ExistingOnly,     // read and write; a missing file stays missing
    ReadOnly,         // read only; creates nothing
    Replace,          // read and write; the file is created anew, empty
};

// A record file held open. A file that could not be opened reads as if empty (every
// record as never written) and refuses every write; an existing file that may only be
// read is opened for reading. Reads beyond the end give zero bytes; a write replaces only
// its own bytes and extends the file when it lies beyond the end, the gap reading as zeros.
class RecordFile {
public:
    RecordFile() = default;
    // Links::Refuse opens no symbolic link (ELOOP): a scratch file the game empties must
    // never empty the file a link leads to.
    enum class Links { Follow, Refuse };
    explicit RecordFile(const std::filesystem::path& path, OpenMode mode = OpenMode::CreateIfMissing,
                        Links links = Links::Follow);
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    bool isWritable() const { return fd_ >= 0 && writable_; }

    // Record `number`, zeros past the end; nothing only when the number is outside
    // 1 .. kMaxRecordNumber or the system reports a read error.
    std::optional<RecordReader> read(int64_t number) const;
    // False when the file is not open for writing, the number is out of range or the
    // bytes could not all be written.
    bool write(int64_t number, const RecordData& data);

    // The file's length in bytes and the number of records that begin inside it.
    int64_t size() const;
    int64_t recordCount() const;

    void close();

private:
    int fd_ = -1;
    bool writable_ = false;
};

// Open, access one record and close, in one operation (the file is created when missing).
RecordReader readRecordAt(const std::filesystem::path& path, int64_t number);
bool writeRecordAt(const std::filesystem::path& path, int64_t number, const RecordData& data);

}  // namespace youlong
