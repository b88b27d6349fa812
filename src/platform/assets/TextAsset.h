#pragma once
// A file of the resources folder or of a bundle kept as it is: its bytes, readable as UTF-8 text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace ss {

class TextAsset : public Asset {
  public:
    TextAsset() = default;
    explicit TextAsset(std::vector<std::uint8_t> data) : bytes(std::move(data)) {}

    std::span<const std::uint8_t> Bytes() const { return bytes; }
    /// The bytes as text (no decoding beyond reinterpreting them; the files are UTF-8).
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

  private:
    std::vector<std::uint8_t> bytes;
};

}  // namespace ss
