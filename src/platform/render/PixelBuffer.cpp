#include "platform/render/PixelBuffer.h"

#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace ss {
namespace {

#if defined(__linux__)
// The system's large page: a mapping aligned to it can be brought in a large page at a time.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
#endif

}  // namespace

PixelBuffer::PixelBuffer(std::size_t bytes) {
    if (bytes == 0) return;
#if defined(__linux__)
    // Fresh anonymous pages are zero-filled by the system only when first written. A buffer of a large
    // page or more is placed on a large-page boundary, rounded up to whole large pages (its last one would
    // otherwise come in small pages) and asks for large pages.
    const bool large = bytes >= kLargePage;
    const std::size_t rounded = large ? (bytes + kLargePage - 1) / kLargePage * kLargePage : bytes;
    const std::size_t length = large ? rounded + kLargePage : bytes;
    void* m = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return;
    mapping = m;
    mapped = length;
    auto at = reinterpret_cast<std::uintptr_t>(m);
    if (large) {
        at = (at + kLargePage - 1) & ~(kLargePage - 1);
#if defined(MADV_HUGEPAGE)
        ::madvise(reinterpret_cast<void*>(at), rounded, MADV_HUGEPAGE);  // a hint: nothing is lost without it
#endif
    }
    data = reinterpret_cast<std::uint8_t*>(at);
#else
    data = new (std::nothrow) std::uint8_t[bytes];
    mapping = data;
    mapped = bytes;
    if (!data) return;
#endif
    size = bytes;
}

PixelBuffer::~PixelBuffer() {
    Free();
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : data(std::exchange(other.data, nullptr)),
      size(std::exchange(other.size, 0)),
      mapping(std::exchange(other.mapping, nullptr)),
      mapped(std::exchange(other.mapped, 0)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    if (this != &other) {
        Free();
        data = std::exchange(other.data, nullptr);
        size = std::exchange(other.size, 0);
        mapping = std::exchange(other.mapping, nullptr);
        mapped = std::exchange(other.mapped, 0);
    }
    return *this;
}

void PixelBuffer::Free() {
    if (!mapping) return;
#if defined(__linux__)
    ::munmap(mapping, mapped);
#else
    delete[] static_cast<std::uint8_t*>(mapping);
#endif
    mapping = nullptr;
    mapped = 0;
    data = nullptr;
    size = 0;
}

}  // namespace ss
