#pragma once
// Pixel formats a caller may ask for. Textures always hold RGBA8 in memory; the format only records
// what was asked.

#include <cstdint>

namespace ss {

enum class TextureFormat : std::int32_t { RGBA32 = 4, ARGB32 = 5, RGB24 = 3 };

}  // namespace ss
