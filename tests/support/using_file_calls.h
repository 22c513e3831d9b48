// Puts a test's file calls in place of the system's for a scope.
#pragma once

#include "mapfile/file_calls.h"

namespace youlong {

// Puts the calls in place for its lifetime.
class UsingFileCalls {
public:
    explicit UsingFileCalls(FileCalls& calls) : previous_(useFileCalls(&calls)) {}
    ~UsingFileCalls() { useFileCalls(previous_); }
    UsingFileCalls(const UsingFileCalls&) = delete;
    UsingFileCalls& operator=(const UsingFileCalls&) = delete;

private:
    FileCalls* previous_;
};

}  // namespace youlong
