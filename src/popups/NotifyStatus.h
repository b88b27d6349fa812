#pragma once

#include <cstdint>

namespace ss {

/// Whether a queue member counts against the limit of optional popups per sequence.
enum class NotifyStatus : std::int32_t { Optional = 0, Required = 1 };

}  // namespace ss
