// Text in files: UTF-8 in memory, GBK (code page 936) on disk, converted in this one place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace youlong {

// UTF-8 to GBK bytes. A character GBK cannot hold, or a byte that is not valid UTF-8,
// is stored as "?".
std::string toGbk(std::string_view utf8);

// True when GBK holds every character of the UTF-8 text, so it reads back as written.
bool gbkHolds(std::string_view utf8);

// GBK bytes to UTF-8. A byte sequence that is not valid GBK reads as U+FFFD.
std::string fromGbk(std::string_view gbk);

// The longest prefix of GBK bytes that ends on a character boundary and holds at most
// maxBytes bytes (a double-byte character is never cut in half).
std::string_view gbkPrefix(std::string_view gbk, std::size_t maxBytes);

// The longest prefix of a UTF-8 text, whole characters only, whose GBK form fits in
// maxBytes bytes: what a String of that budget keeps of the text.
std::string fitGbkBytes(std::string_view utf8, std::size_t maxBytes);

}  // namespace youlong
