// Fuzzes the GBK codec: any bytes decode, valid GBK comes back byte for byte, cuts stay whole.
#include <string>

#include "mapfile/text_codec.h"
#include "tests/fuzz/fuzz_input_file.h"

using namespace youlong;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string text = fromGbk(bytes);
    if (text.find("\xEF\xBF\xBD") == std::string::npos) fuzzing::check(toGbk(text) == bytes);
    std::string gbk = toGbk(bytes);  // the same bytes taken as UTF-8
    for (size_t budget : {size_t{0}, size_t{7}, size / 2, size_t{126}}) {
        auto cut = gbkPrefix(gbk, budget);
        fuzzing::check(cut.size() <= budget && gbk.compare(0, cut.size(), cut) == 0);
        std::string fitted = fitGbkBytes(bytes, budget);
        fuzzing::check(toGbk(fitted).size() <= budget && bytes.compare(0, fitted.size(), fitted) == 0);
    }
    return 0;
}
