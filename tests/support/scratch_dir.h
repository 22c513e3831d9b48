// Scratch folders of the running test's own, under the build's test-tmp.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace youlong {

// The running test's full name and this process's id: no two tests, and no two runs of
// one test side by side (ctest -j, two builds testing at once), get the same name.
inline std::string scratchName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised tests have '/' in their names
    return name + "-" + std::to_string(::getpid());
}

// test-tmp/<area>/<scratchName()>, emptied (also of what a failed run left read-only).
inline std::filesystem::path freshScratchDir(const std::filesystem::path& area) {
    std::filesystem::path dir = std::filesystem::path(YOULONG_TEST_TMP) / area / scratchName();
    std::error_code ec;
    if (std::filesystem::exists(dir, ec))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
            if (entry.is_directory(ec))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace youlong
