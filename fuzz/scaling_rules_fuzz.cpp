// Feeds arbitrary text to the scaling-rules reader: it must never crash, hang or return a value that is
// not a finite positive number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"
#include "resources/GraphicCoefficient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (ss::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto value = ss::GraphicCoefficient::ParseCoefficient(text)) {
        if (!std::isfinite(*value) || *value <= 0) __builtin_trap();
    }
    return 0;
}
