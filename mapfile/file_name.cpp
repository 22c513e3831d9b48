// Plain file names: the guard between names from files and the paths built from them.
#include "mapfile/file_name.h"

namespace youlong {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace youlong
