// Puts a fuzzer's input into a file of this process's own, for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace youlong::fuzzing {

inline std::filesystem::path inputFile(const char* name) {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("youlong-fuzz-" + std::to_string(::getpid()) + "-" + name);
    return path;
}

inline std::filesystem::path writeInput(const char* name, const uint8_t* data, size_t size) {
    auto path = inputFile(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// A property that must hold: a failure is a finding.
inline void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace youlong::fuzzing
