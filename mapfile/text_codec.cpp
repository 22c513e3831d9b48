// UTF-8 <-> GBK with iconv; invalid input never fails, it becomes "?" or U+FFFD.
#include "mapfile/text_codec.h"

#include <cerrno>
#include <iconv.h>

namespace youlong {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// One iconv descriptor per direction and thread, opened on first use. When the system
// has no GBK converter, `cd` stays invalid and the fallbacks below keep ASCII only.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // NOLINTNEXTLINE(performance-no-int-to-ptr): (iconv_t)-1 is how iconv_open says it failed
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts `in`; on a sequence it cannot convert calls skip(rest) which appends the
    // substitute to `out` and returns how many input bytes to drop.
    template <typename Skip>
    std::string run(std::string_view in, Skip skip) {
        std::string out;
        out.reserve(in.size() * 2);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // fresh shift state
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        char buffer[256];
        while (left > 0) {
            char* dst = buffer;
            size_t room = sizeof buffer;
            size_t rc = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (rc != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;  // buffer full: flush and go on
            // EILSEQ (invalid or unconvertible) or EINVAL (cut off at the end).
            size_t drop = skip(std::string_view(src, left), out);
            src += drop;
            left -= drop;
        }
        return out;
    }

private:
    iconv_t cd_;
};

// Bytes in the UTF-8 sequence that starts with `lead`, or 1 for a byte that starts none.
size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

// Length of the UTF-8 character at the start of `rest`, 1 when it is malformed.
size_t utf8CharLength(std::string_view rest) {
    size_t n = utf8Length(static_cast<unsigned char>(rest[0]));
    if (n > rest.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return 1;
    return n;
}

// Bytes in the GBK character that starts with `lead` (the trail byte is not checked).
size_t gbkLength(unsigned char lead) { return (lead >= 0x81 && lead <= 0xFE) ? 2 : 1; }

Converter& encoder() {
    thread_local Converter c("GBK", "UTF-8");
    return c;
}

Converter& decoder() {
    thread_local Converter c("UTF-8", "GBK");
    return c;
}

}  // namespace

std::string toGbk(std::string_view utf8) {
    auto substitute = [](std::string_view rest, std::string& out) {
        out += '?';
        return utf8CharLength(rest);
    };
    Converter& c = encoder();
    if (c.valid()) return c.run(utf8, substitute);
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
        } else {
            i += substitute(utf8.substr(i), out);
        }
    }
    return out;
}

std::string fromGbk(std::string_view gbk) {
    auto substitute = [](std::string_view, std::string& out) {
        out += kReplacement;
        return size_t{1};
    };
    Converter& c = decoder();
    if (c.valid()) return c.run(gbk, substitute);
    std::string out;
    for (char ch : gbk) {
        if (static_cast<unsigned char>(ch) < 0x80) out += ch;
        else out += kReplacement;
    }
    return out;
}

std::string_view gbkPrefix(std::string_view gbk, std::size_t maxBytes) {
    size_t end = 0;
    while (end < gbk.size()) {
        size_t n = gbkLength(static_cast<unsigned char>(gbk[end]));
        if (end + n > gbk.size()) n = gbk.size() - end;  // a lone lead byte at the end
        if (end + n > maxBytes) break;
        end += n;
    }
    return gbk.substr(0, end);
}

std::string fitGbkBytes(std::string_view utf8, std::size_t maxBytes) {
    size_t used = 0;
    size_t end = 0;
    while (end < utf8.size()) {
        size_t n = utf8CharLength(utf8.substr(end));
        size_t bytes = toGbk(utf8.substr(end, n)).size();
        if (used + bytes > maxBytes) break;
        used += bytes;
        end += n;
    }
    return std::string(utf8.substr(0, end));
}

bool gbkHolds(std::string_view utf8) { return fromGbk(toGbk(utf8)) == utf8; }

}  // namespace youlong
