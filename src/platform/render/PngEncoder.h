#pragma once
// PNG files from RGBA pixels (screenshots), encoded in memory so that the caller writes them with every
// error checked.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ss {

class PngEncoder {
  public:
    /// An 8-bit RGBA PNG of `width` x `height` pixels, rows `pitch` bytes apart. Nothing, with the reason
    /// in `error`, for an empty picture, too few bytes or a failure of the encoder.
    static std::optional<std::vector<std::uint8_t>> Encode(std::span<const std::uint8_t> rgba, int width,
                                                           int height, int pitch, std::string& error);
};

}  // namespace ss
