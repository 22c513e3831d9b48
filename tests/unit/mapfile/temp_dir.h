// A fresh folder per test under the build's test-tmp, and small file helpers for fixtures.
#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
namespace youlong::testing {

using Bytes = std::vector<uint8_t>;

// The folder is the running test's own (its name and this process's) and empty.
inline std::filesystem::path freshTestDir() { return freshScratchDir("unit"); }

inline Bytes readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// `size` bytes of the file from byte `offset` (shorter when the file ends first).
inline Bytes bytesAt(const Bytes& file, size_t offset, size_t size) {
    if (offset >= file.size()) return {};
    auto end = std::min(file.size(), offset + size);
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(offset), file.begin() + static_cast<std::ptrdiff_t>(end));
}

inline Bytes asBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Drops the capabilities that let root write past file permissions (DAC_OVERRIDE,
// FOWNER) from this process. Root stays root and keeps reading and searching any folder,
// so the test folder is reached wherever the checkout lies (under a mode-700 home, say).
inline bool dropWriteOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_FOWNER}) {
        const unsigned bit = 1u << (cap % 32);
        data[cap / 32].effective &= ~bit;
        data[cap / 32].permitted &= ~bit;
        data[cap / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Runs `checks` (which use EXPECT_*) where `dir` and its files are read-only: the folder
// and its sub-folders are made 0555 (still readable) and its files 0444. Permissions do
// not bind root, so as root the checks run in a child process without the capabilities
// that override them, and the child's failures come back through its exit status.
// Returns true when all checks held.
template <typename Checks>
bool withReadOnlyFolder(const std::filesystem::path& dir, Checks checks) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        ::chmod(entry.path().c_str(), entry.is_directory() ? 0555 : 0444);
    ::chmod(dir.c_str(), 0555);
    bool ok = true;
    if (::geteuid() != 0) {
        checks();
        ok = !::testing::Test::HasFailure();
    } else {
        pid_t child = ::fork();
        if (child == 0) {
            if (!dropWriteOverride()) ::_exit(2);
            checks();
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ok = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ::chmod(dir.c_str(), 0755);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_directory()) ::chmod(entry.path().c_str(), 0755);
    return ok;
}

}  // namespace youlong::testing
