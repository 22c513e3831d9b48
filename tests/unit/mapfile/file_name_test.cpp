// Plain file names: what may be joined to a folder without leaving it.
#include "mapfile/file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace youlong {
namespace {

TEST(FileName, OnlyPlainNamesPass) {
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"Park.8H", true},
        {"游龙.8H", true},
        {"..8H", true},
        {"a b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../Youlong.ini", false},
        {"/etc/passwd", false},
        {"Maps/a.8H", false},
        {"..\\a.8H", false},
        {"C:\\a.8H", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
}

}  // namespace
}  // namespace youlong
