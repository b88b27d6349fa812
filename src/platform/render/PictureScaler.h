#pragma once
// Scales a part of an RGBA8 picture to a new size, smoothly (bilinear) or by nearest pixel, and writes any
// rectangle of the scaled result. Every output pixel comes from one formula of its own position, so a
// rectangle cut from a larger result holds exactly the pixels the larger one holds there: the work can
// be split into bands of rows on several threads, and only what can be seen needs scaling.

#include <cstdint>

namespace ss {

class PictureScaler {
  public:
    /// A rectangle in pixels.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };
    /// What to scale: `pixels` (RGBA8, `stride` bytes a row) of a `width` x `height` picture, its `from`
    /// part stretched over `toWidth` x `toHeight` pixels.
    struct Source {
        const std::uint8_t* pixels = nullptr;
        int width = 0, height = 0, stride = 0;
        Area from;
        int toWidth = 0, toHeight = 0;
        bool smooth = true;  // bilinear; otherwise the nearest source pixel
    };
    /// Where the result goes: the `part` of the scaled picture (within 0, 0, toWidth, toHeight) written
    /// to `pixels`, `pitch` bytes a row, part.w x part.h pixels. `swapRedBlue` writes the channels in the
    /// order B, G, R, A (the software renderer's own order), so that copying them needs no conversion.
    struct Target {
        std::uint8_t* pixels = nullptr;
        int pitch = 0;
        Area part;
        bool swapRedBlue = false;
    };

    /// Scales on up to `threads` threads (this one included). False, writing nothing, when the source or
    /// target does not fit together (an empty or out-of-bounds area).
    static bool Scale(const Source& source, const Target& target, int threads);
    /// True when every pixel of the source's `from` part has alpha 255: all of its scaled pixels do too.
    static bool Opaque(const Source& source);
};

}  // namespace ss
