// File calls on a disk with no room left: every write fails with ENOSPC.
#pragma once

#include <cerrno>

#include "mapfile/file_calls.h"
#include "tests/support/using_file_calls.h"

namespace youlong {

class FullDiskCalls : public FileCalls {
public:
    ssize_t pwrite(int, const void*, size_t, off_t) override { return full(); }
    ssize_t write(int, const void*, size_t) override { return full(); }

private:
    static ssize_t full() {
        errno = ENOSPC;
        return -1;
    }
};

}  // namespace youlong
