#pragma once
// Reads JPEG pictures with libjpeg, which checks every table a scan uses (and the coded data against
// them) instead of reading whatever memory an undefined table would occupy.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ss {

class JpegDecoder {
  public:
    /// More scans than this (a progressive picture has about ten) only make the decoder walk its
    /// coefficients again and again: such a file is refused.
    static constexpr int MaxScans = 256;

    /// The picture's size from its header; false, with a reason in `error`, when the header is damaged.
    static bool ReadSize(std::span<const std::uint8_t> bytes, int& width, int& height, std::string& error);
    /// Decodes the picture into `rgba` (width x height x 4 bytes, row 0 at the top), which must have the
    /// size ReadSize gave. False, with a reason in `error`, for data the decoder finds damaged or incomplete
    /// (libjpeg would make the missing rows up and only warn).
    static bool Decode(std::span<const std::uint8_t> bytes, int width, int height,
                       std::vector<std::uint8_t>& rgba, std::string& error);
};

}  // namespace ss
