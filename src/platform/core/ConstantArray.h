#pragma once
// A growable array of trivially copyable values whose empty state is a constant expression, so that a
// `constinit` registry of them is ready before any static initialiser runs. It stands in for std::vector
// where the standard library's vector cannot be constant-initialised (the WebAssembly toolchain's libc++).

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace ss {

template <typename T>
class ConstantArray {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved by copying their bytes");

  public:
    constexpr ConstantArray() noexcept = default;
    ~ConstantArray() { std::free(items); }
    ConstantArray(const ConstantArray&) = delete;
    ConstantArray& operator=(const ConstantArray&) = delete;

    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    T& operator[](std::size_t i) { return items[i]; }
    const T& operator[](std::size_t i) const { return items[i]; }
    T& back() { return items[count - 1]; }
    void pop_back() { --count; }
    void push_back(const T& value) {
        Reserve(count + 1);
        std::memcpy(static_cast<void*>(items + count), &value, sizeof(T));
        ++count;
    }
    /// Appends a value-initialised element.
    void emplace_back() { push_back(T{}); }

  private:
    void Reserve(std::size_t wanted) {
        if (wanted <= capacity) return;
        std::size_t grown = capacity == 0 ? 16 : capacity * 2;
        void* moved = std::realloc(static_cast<void*>(items), grown * sizeof(T));
        if (moved == nullptr) throw std::bad_alloc();
        items = static_cast<T*>(moved);
        capacity = grown;
    }

    T* items = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
};

}  // namespace ss
