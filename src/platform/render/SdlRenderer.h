#pragma once
// Draws DrawLists with SDL2's renderer: into a window, or offscreen into a software surface (headless
// screenshots, tests, benchmarks). Textures are uploaded once per Texture::Version; text lines are
// rendered once into textures kept in a cache by font, size, text and colour, evicted least recently used.
//
// Sections: creation; frame; pixels; caches.

#include <compare>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/render/PixelBuffer.h"
#include "platform/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace ss {

class SdlRenderer final : public Renderer {
  public:
    /// A software renderer drawing into a `width` x `height` surface; needs no display. nullptr (logged)
    /// when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    /// A renderer for `window` (the window stays owned by the caller and must outlive the renderer).
    /// `software` forces SDL's software renderer. nullptr (logged) on failure.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window& window, bool software = false);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // --- frame ---
    void Begin(Color clear) override;
    void Draw(const DrawList& list) override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    void Invalidate() override { previous.clear(); }

    // --- partial redraw ---
    /// Draws only the area where this frame's list differs from the last one drawn (the rest of the
    /// target still shows it), and a window shows only that area. On for a software-rendered window;
    /// a frame that changes over half the target, or whose list has other commands, is drawn whole.
    void SetPartialRedraw(bool on);
    /// An area of the target in pixels.
    struct PixelArea {
        int x = 0, y = 0, w = 0, h = 0;
    };
    /// The area the last Draw redrew; the whole target when it was drawn whole.
    PixelArea LastDamage() const { return damage; }

    // --- pictures ---
    /// After a picture is uploaded (or scaled ahead) the texture's own pixels are freed when its file can
    /// give them again (Texture::ReleasePixels): the renderer's copy is then the only one in memory, and is
    /// kept while the texture lives. On for a window's renderer, the one that draws every frame; off by
    /// default, so several renderers over the same textures decode nothing twice.
    void SetReleaseUploadedPixels(bool on) { releaseUploaded = on; }

    /// Waits for the thread that touches a new window's framebuffer (see StartTouchingFramebuffer): before
    /// anything draws into it, and before anything may replace it (a resize, full screen), which frees it.
    void FinishTouchingFramebuffer() const;

    // --- pixels ---
    /// Size in pixels of what is drawn into.
    int Width() const;
    int Height() const;
    /// The pixels drawn since Begin, RGBA8, row 0 at the top (empty on failure).
    std::vector<std::uint8_t> ReadPixels() const;

    // --- caches ---
    /// Text lines kept as textures; the least recently used go beyond this count.
    void SetTextCacheCapacity(std::size_t entries);
    /// Beyond these many bytes of text textures the least recently used go too, though never one drawn in
    /// the frame under way (a line whose colour or size animates leaves one texture per step).
    void SetTextCacheBudget(std::size_t bytes);
    std::size_t TextCacheSize() const { return textLru.size(); }
    std::size_t TextCacheBytes() const { return textBytes; }
    /// Text textures rendered since creation (a line drawn again from the cache does not count).
    std::int64_t TextRenders() const { return textRenders; }
    /// Texture uploads since creation.
    std::int64_t TextureUploads() const { return textureUploads; }
    /// Bytes held by sprites scaled ahead (a software target scales every stretched picture once per size).
    std::size_t ScaledSpriteBytes() const { return spriteBytes; }
    /// Pictures and sprites held scaled ahead, one per size and part seen.
    std::size_t ScaledPictureCount() const { return prescaled.size(); }
    /// What sprites scaled ahead may hold before the least recently drawn go.
    static std::size_t ScaledSpriteBudget();

  private:
    struct SdlTextureDeleter {
        void operator()(SDL_Texture* t) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
    struct SdlSurfaceDeleter {
        void operator()(SDL_Surface* s) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;
    struct UploadedTexture {
        TexturePtr texture;  // or nullptr for a picture scaled ahead that has only `ownPixels` yet
        std::uint64_t version = 0;
        std::int64_t lastUsedFrame = 0;
        bool opaque = false;    // every pixel's alpha is 255 (prescaled pictures only)
        bool onlyCopy = false;  // the source's pixels were released after this upload
        // An opaque picture scaled ahead for a software target: its pixels in the target's own layout,
        // copied straight into the target (a texture is made of them only to blend them).
        PixelBuffer ownPixels;
        SurfacePtr ownSurface;  // wraps ownPixels; declared after them, so it goes first
        std::size_t bytes = 0;  // pixels kept (sprites scaled ahead only)
    };
    using TextKey = std::tuple<std::string, int, std::string, std::uint32_t>;
    struct TextEntry {
        TexturePtr texture;
        int width = 0, height = 0;
        std::list<TextKey>::iterator lru;
        std::size_t bytes = 0;
        std::int64_t lastUsedFrame = 0;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    void DrawCommand(const ss::DrawCommand& command);
    void SetClip(const SDL_Rect* clip);
    void DrawQuad(SDL_Texture* texture, const ss::DrawCommand& command, Rect uv);
    void TrimTextCache();
    SDL_Texture* TextureFor(const Texture& texture);
    /// `texture`'s `src` area scaled once to `w` x `h` pixels, kept while it is drawn at that size: a large
    /// picture stretched every frame (the background) is most of a software-rendered frame otherwise. Only
    /// the `part` of the scaled picture that lies on the target is made (a background that covers the
    /// screen overhangs it); nullptr when it cannot be made.
    UploadedTexture* PrescaledFor(const Texture& texture, const SDL_Rect& src, int w, int h,
                                  const SDL_Rect& part);
    struct PrescaleKey;
    /// A picture scaled ahead at a sprite's size rather than a background's.
    static bool IsSprite(const PrescaleKey& key);
    /// RGBA8 pixels of a whole picture to scale from; `locked`, when set, is unlocked after use.
    struct PictureSource {
        const std::uint8_t* rgba = nullptr;
        int stride = 0;
        SDL_Texture* locked = nullptr;
    };
    PictureSource SourceOf(const Texture& texture, bool sprite);
    /// Frees the least recently drawn sprites scaled ahead, all but `keep`, when they exceed their budget.
    void DropOldestSprites(const PrescaleKey& keep);
    /// The texture of a picture scaled ahead, made from its own pixels when it has none yet.
    SDL_Texture* TextureOf(UploadedTexture& scaled);
    /// Copies a picture scaled ahead with its own pixels to `at` on the target, within the clip, after
    /// everything queued before it. False when there is no target surface to copy to.
    bool CopyToTarget(const UploadedTexture& scaled, const SDL_Rect& at, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b);
    const TextEntry* TextFor(const ss::DrawCommand& command);
    void PruneTextures();
    /// Fills the area waiting for the clear colour, if any, whatever the clip; before anything else draws.
    void ClearWaiting() const;
    /// Writes once into every page of the window's framebuffer on a thread of its own, while the first
    /// frame is being made: the system then provides its memory there, not inside the first present.
    void StartTouchingFramebuffer();

    /// Where `next` differs from the last list drawn, or nothing when it must be drawn whole.
    std::optional<PixelArea> ChangedArea(const std::vector<ss::DrawCommand>& next) const;

    SDL_Renderer* renderer = nullptr;      // owned; destroyed before `surface`
    SDL_Window* window = nullptr;          // the window drawn into, not owned; or nullptr
    SDL_Surface* surface = nullptr;        // owned when offscreen, else nullptr
    std::uint32_t targetFormat = 0;        // how the target keeps its pixels (SDL_PixelFormatEnum)
    bool software = false;                 // drawn by SDL's software renderer into a surface
    mutable std::thread framebufferTouch;  // see StartTouchingFramebuffer
    std::map<std::uint64_t, UploadedTexture> textures;  // by the Texture's ObjectRef
    // Pictures scaled ahead: the part seen of a picture's area scaled to a size -> texture of that part.
    struct PrescaleKey {
        std::uint64_t picture = 0;  // the Texture's ObjectRef
        int fromX = 0, fromY = 0, fromW = 0, fromH = 0;
        int width = 0, height = 0;
        int partX = 0, partY = 0, partW = 0, partH = 0;
        auto operator<=>(const PrescaleKey&) const = default;
    };
    std::map<PrescaleKey, UploadedTexture> prescaled;
    std::size_t spriteBytes = 0;  // held by the sprites in `prescaled`
    std::map<TextKey, TextEntry> texts;
    std::list<TextKey> textLru;  // most recently used first
    std::size_t textCapacity = 512;
    std::size_t textBudget;
    std::size_t textBytes = 0;  // held by the textures in `texts`
    bool clipping = false;
    bool releaseUploaded = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } clipRect;
    // Partial redraw: the last list drawn with its pictures' versions, this frame's area and clear colour.
    bool partial = false;
    std::vector<ss::DrawCommand> previous;
    std::vector<std::uint64_t> previousVersions;
    Color previousClear;
    PixelArea damage;
    bool damageIsWhole = true;
    Color clearColor;
    // The area to fill with the clear colour before the first command that draws: a first command that
    // covers it with opaque pixels (the background) makes the fill unneeded.
    mutable std::optional<PixelArea> clearWaiting;
    std::int64_t frame = 0;
    std::int64_t textRenders = 0;
    std::int64_t textureUploads = 0;
};

}  // namespace ss
