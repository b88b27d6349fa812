#pragma once
// Memory for a picture's pixels that is not touched when it is made: the first writes into it bring its
// pages in, on the threads that write them (a picture scaled on several threads), and a large buffer asks
// the system for large pages, so that few page faults bring it in.

#include <cstddef>
#include <cstdint>

namespace ss {

class PixelBuffer {
  public:
    PixelBuffer() = default;
    /// `bytes` of memory whose contents are undefined until written; Data() is nullptr when there is none.
    explicit PixelBuffer(std::size_t bytes);
    ~PixelBuffer();
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    std::uint8_t* Data() const { return data; }
    std::size_t Size() const { return size; }

  private:
    void Free();

    std::uint8_t* data = nullptr;  // within `mapping`
    std::size_t size = 0;
    void* mapping = nullptr;  // owned: what was mapped (or allocated), `mapped` bytes
    std::size_t mapped = 0;
};

}  // namespace ss
