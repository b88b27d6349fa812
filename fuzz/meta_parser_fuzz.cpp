// Feeds arbitrary bytes to the sprite meta parser: it must never crash, hang or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"
#include "resources/YAMLParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (ss::Log::SetEchoToStderr(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto sprites = ss::YAMLParser::ParseSpritesRect(text)) {
        for (const ss::SpriteInfo& s : *sprites) {
            if (s.Name.size() > size) __builtin_trap();
        }
    }
    (void)ss::YAMLParser::ParseSpriteSize(text);
    (void)ss::YAMLParser::ParseWrapMode(text);
    return 0;
}
