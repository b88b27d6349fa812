// Feeds arbitrary bytes to the one-pass JSON reader beside the full parser: the reader must never take
// text the full parser refuses, and what it takes must be the very document the full parser builds.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/data/JsonReader.h"
#include "platform/data/JsonValue.h"

namespace {

using Json = nlohmann::ordered_json;

// Equal values of equal types throughout (`==` alone would let 1 equal 1.0 and unsigned equal signed).
bool Same(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        auto x = a.items().begin();
        auto y = b.items().begin();
        for (; x != a.items().end(); ++x, ++y)
            if (x.key() != y.key() || !Same(x.value(), y.value())) return false;
        return true;
    }
    if (a.is_number_float()) return a.dump() == b.dump();  // tells -0.0 from 0.0
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Json read;
    if (!ss::JsonReader::Read(text, read, ss::JsonValue::MaxDepth)) return 0;
    const Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !Same(read, parsed)) __builtin_trap();
    return 0;
}
