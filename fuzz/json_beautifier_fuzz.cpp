// Feeds arbitrary bytes to the JSON pretty-printer and the word wrapper: they must never crash or hang,
// and pretty-printing only ever adds characters.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "effects/JsonBeautifier.h"
#include "effects/StringExtendetMethods.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string pretty = ss::JsonBeautifier::FormatJson(text);
    if (pretty.size() < text.size()) __builtin_trap();
    const int width = size > 0 ? static_cast<int>(data[0] % 40) : 0;
    const std::string wrapped = ss::StringExtendetMethods::WordWrap(text, width);
    if (wrapped.size() > 2 * text.size() + 1) __builtin_trap();
    return 0;
}
