#pragma once
// A vector of four floats (a tangent, a rectangle's edges, a shader parameter).

namespace ss {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

}  // namespace ss
