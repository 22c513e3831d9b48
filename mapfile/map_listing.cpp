// The maps of a folder: regular files ending in ".8H", in byte order of their names.
#include "mapfile/map_listing.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "mapfile/record_file.h"
#include "mapfile/text_codec.h"

namespace youlong {

namespace fs = std::filesystem;

namespace {

bool endsInMapExtension(std::string_view name) {
    constexpr std::string_view kExtension = ".8H";
    return name.size() >= kExtension.size() && name.substr(name.size() - kExtension.size()) == kExtension;
}

// A name the game can keep: shown as it is (valid UTF-8 that GBK holds) and stored whole
// in Youlong.ini's record 6, where it is found again (a String of at most 126 bytes).
bool storableName(const std::string& name) { return gbkHolds(name) && toGbk(name).size() <= kRecordSize - 2; }

}  // namespace

std::vector<std::string> listMapFiles(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // Stepped with an error code: a folder that fails half-way lists what was read, never throws.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (endsInMapExtension(name) && storableName(name)) names.push_back(std::move(name));
    }
    // std::string compares as unsigned bytes (char_traits<char> is memcmp-like).
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace youlong
