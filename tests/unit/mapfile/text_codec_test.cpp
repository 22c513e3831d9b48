// The GBK codec: the bytes it stores, what it does with text GBK cannot hold, and cutting.
#include "mapfile/text_codec.h"

#include <gtest/gtest.h>

namespace youlong {
namespace {

// One row of the encoding table: `utf8` passed to toGbk must give exactly `gbk`. Both are
// std::string, since a plain literal would end at the embedded NUL that one row carries.
struct EncodeCase {
    const char* what;
    std::string utf8;
    std::string gbk;
};

TEST(TextCodec, EncodesToGbk) {
    // Replacement is per character for a complete sequence but per byte for a broken one: the
    // four-byte emoji gives one "?", while the cut E4 B8 gives two.
    const EncodeCase cases[] = {
        {"ascii", "qox", "qox"},
        {"empty", "", ""},
        {"chinese", "游龙", "\xD3\xCE\xC1\xFA"},
        {"joiner of pair names", " 和 ", " \xBA\xCD "},
        {"euro of code page 936", "\xE2\x82\xAC", "\x80"},
        {"emoji has no GBK form",
         "a\xF0\x9F\x90\x8D"
         "b",
         "a?b"},
        {"invalid utf-8 byte",
         "a\xFF"
         "b",
         "a?b"},
        {"cut utf-8 sequence", "a\xE4\xB8", "a??"},
        {"embedded nul kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(toGbk(c.utf8), c.gbk) << c.what;
}

struct DecodeCase {
    const char* what;
    std::string gbk;
    std::string utf8;
};

// A bad byte becomes U+FFFD (EF BF BD in UTF-8). After a lead byte with a bad trail only the lead
// is replaced: 81 20 keeps its space.
TEST(TextCodec, DecodesGbkAndReplacesInvalidBytes) {
    const DecodeCase cases[] = {
        {"chinese", "\xD6\xD0\xCE\xC4", "中文"},
        {"0xFF is no GBK byte",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"lone lead byte at the end", "ab\x81", "ab\xEF\xBF\xBD"},
        {"lead byte with a bad trail keeps the ascii", "\x81\x20", "\xEF\xBF\xBD "},
    };
    for (const auto& c : cases) EXPECT_EQ(fromGbk(c.gbk), c.utf8) << c.what;
}

TEST(TextCodec, EveryTwoByteInputDecodesAndValidGbkComesBack) {
    // All 65536 inputs: never a crash, never lost text; whatever decoded without a
    // replacement character encodes back to the very same bytes.
    const std::string replacement = "\xEF\xBF\xBD";
    // The counters are int because an 8-bit one would wrap at 255 and never end the loop.
    for (int hi = 0; hi < 256; ++hi) {
        for (int lo = 0; lo < 256; ++lo) {
            std::string in{static_cast<char>(hi), static_cast<char>(lo)};
            std::string out = fromGbk(in);
            ASSERT_FALSE(out.empty()) << hi << " " << lo;
            // Inputs with a replacement are left out, as U+FFFD no longer tells which byte stood
            // there.
            if (out.find(replacement) == std::string::npos) {
                ASSERT_EQ(toGbk(out), in) << hi << " " << lo;
            }
        }
    }
}

TEST(TextCodec, RoundTripsTextGbkHolds) {
    for (std::string s : {"游龙无双", "过关斩将 和 qox", "第一名: 蛇王"}) EXPECT_EQ(fromGbk(toGbk(s)), s);
}

// A budget of 2 gives just "a": the second byte would be D6 without its trail D0. With 3 the pair
// fits.
TEST(TextCodec, PrefixNeverCutsADoubleByteCharacter) {
    std::string gbk = toGbk("a中b文");  // 61 D6 D0 62 CE C4
    EXPECT_EQ(gbkPrefix(gbk, 0), "");
    EXPECT_EQ(gbkPrefix(gbk, 1), "a");
    EXPECT_EQ(gbkPrefix(gbk, 2), "a");
    EXPECT_EQ(gbkPrefix(gbk, 3), toGbk("a中"));
    EXPECT_EQ(gbkPrefix(gbk, 5), toGbk("a中b"));
    EXPECT_EQ(gbkPrefix(gbk, 100), gbk);
}

// The budget counts GBK bytes, but the result stays UTF-8. Five bytes hold two double-byte
// characters and leave one unused.
TEST(TextCodec, FitsUtf8TextToAGbkBudget) {
    EXPECT_EQ(fitGbkBytes("游龙无双", 5), "游龙");
    EXPECT_EQ(fitGbkBytes("游龙无双", 8), "游龙无双");
    EXPECT_EQ(fitGbkBytes("ab\xF0\x9F\x90\x8D"
                          "c",
                          3),
              "ab\xF0\x9F\x90\x8D");  // the emoji costs one "?"
    EXPECT_EQ(fitGbkBytes("abc", 0), "");
}

}  // namespace
}  // namespace youlong

// Text is held only if nothing would need replacing, so empty text passes and an invalid UTF-8
// byte fails.
TEST(TextCodec, TellsWhetherGbkHoldsAText) {
    const struct {
        const char* text;
        bool held;
    } cases[] = {
        {"", true},      {"qox 01", true},          {"迷宫·一", true}, {"游龍", true},
        {"한글", false}, {"地图\U0001F40D", false}, {"a\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(youlong::gbkHolds(c.text), c.held) << c.text;
}
