#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/WorkerThreads.h"
#include "platform/render/FontCache.h"
#include "platform/render/PictureScaler.h"
#include "platform/render/PngEncoder.h"
#include "platform/storage/AtomicFile.h"

namespace ss {
namespace {

constexpr float kAxisTolerance = 1e-3f;
constexpr std::int64_t kPruneEveryFrames = 120;
constexpr std::int64_t kUnusedTextureFrames = 600;
// Upright pictures drawn scaled over at least this many pixels are scaled once and kept at that size; a
// software target scales smaller ones (sprites) ahead too.
constexpr float kPrescaleArea = 256.0f * 256.0f;
// Sprites scaled ahead are kept up to this many bytes; beyond it the least recently drawn go (a screen of
// many different sprites; one sprite keeps only its last two sizes, see PrescaledFor).
constexpr std::size_t kScaledSpriteBytes = 8u << 20;
// Text textures are kept up to this many bytes: a screen's lines at twice the design size fit.
constexpr std::size_t kTextCacheBytes = 2u << 20;
// A large picture scaled ahead at a new size within this many frames of another is being resized: its
// pixels stay in memory for the next step instead of being decoded again from its file at each.
constexpr std::int64_t kResizingFrames = 30;
// Threads (this one included) that scale a picture ahead, each a band of its rows.
constexpr int kScalerThreads = 4;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

/// Corners top-left, top-right, bottom-right, bottom-left of an upright, unflipped rectangle.
bool IsUprightRect(const std::array<Vec2, 4>& c) {
    auto same = [](float a, float b) { return std::fabs(a - b) <= kAxisTolerance; };
    return same(c[0].y, c[1].y) && same(c[1].x, c[2].x) && same(c[2].y, c[3].y) && same(c[3].x, c[0].x) &&
           c[1].x > c[0].x && c[3].y > c[0].y;
}

/// The rectangle with its edges snapped to whole pixels: neighbouring quads that share an edge (the
/// pieces of a sliced sprite) then meet exactly, with neither a gap nor an overlap between them.
SDL_FRect BoundsOf(const std::array<Vec2, 4>& c) {
    const float x0 = std::round(c[0].x), y0 = std::round(c[0].y);
    const float x1 = std::round(c[1].x), y1 = std::round(c[3].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::uint64_t KeyOf(ObjectRef ref) {
    return (std::uint64_t{ref.index} << 32) | ref.generation;
}

std::uint64_t VersionOf(const ss::DrawCommand& c) {
    const Texture* t = c.texture.Get();
    return t ? t->Version() : 0;
}

bool SameLook(const ss::DrawCommand& a, const ss::DrawCommand& b) {
    return a.kind == b.kind && a.texture.Ref() == b.texture.Ref() && a.uv == b.uv &&
           a.fontSize == b.fontSize && a.color == b.color && a.clipped == b.clipped &&
           (!a.clipped || a.clip == b.clip) && a.corners == b.corners && a.text == b.text && a.font == b.font;
}

/// The corners a command is drawn at: a text line given no area hangs at its natural size.
std::array<Vec2, 4> PlacedCorners(const ss::DrawCommand& c) {
    if (c.kind != ss::DrawCommand::Kind::Text ||
        std::fabs(c.corners[1].x - c.corners[0].x) >= kAxisTolerance ||
        std::fabs(c.corners[3].y - c.corners[0].y) >= kAxisTolerance)
        return c.corners;
    const std::string& font = c.font.empty() ? std::string(FontCache::kDefaultFont) : c.font;
    const Vec2 size = FontCache::Measure(font, c.fontSize, c.text);
    const Vec2 at = c.corners[0];
    return {at, at + Vec2{size.x, 0}, at + Vec2{size.x, size.y}, at + Vec2{0, size.y}};
}

/// True when upright pictures drawn over `area` pixels at a size not their own are scaled ahead, once per
/// size, and then copied or blended unscaled.
bool ScaledAhead(float area, bool software) {
    return software || area >= kPrescaleArea;
}

/// True when the command is drawn by stretching pixels over a size of their own (a picture or a line
/// scaled): such a blit cut by a clip samples a little differently, so a partial redraw takes it whole.
bool Stretched(const ss::DrawCommand& c, bool software) {
    if (!IsUprightRect(c.corners)) return false;
    const SDL_FRect dst = BoundsOf(c.corners);
    if (c.kind == ss::DrawCommand::Kind::Textured) {
        const Texture* t = c.texture.Get();
        if (!t || ScaledAhead(dst.w * dst.h, software)) return false;  // scaled once ahead, then copied
        return std::lround(c.uv.width * t->Width()) != std::lround(dst.w) ||
               std::lround(c.uv.height * t->Height()) != std::lround(dst.h);
    }
    if (c.kind == ss::DrawCommand::Kind::Text && PlacedCorners(c) == c.corners) {
        const std::string& font = c.font.empty() ? std::string(FontCache::kDefaultFont) : c.font;
        const Vec2 size = FontCache::Measure(font, c.fontSize, c.text);
        return std::lround(size.x) != std::lround(dst.w) || std::lround(size.y) != std::lround(dst.h);
    }
    return false;
}

/// The pixels a command can touch: its corners' box, within its clip, widened by a pixel for filtering.
SDL_Rect PixelsOf(const ss::DrawCommand& command) {
    const std::array<Vec2, 4> corners = PlacedCorners(command);
    const ss::DrawCommand& c = command;
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (c.clipped) {
        x0 = std::max(x0, c.clip.x), y0 = std::max(y0, c.clip.y);
        x1 = std::min(x1, c.clip.XMax()), y1 = std::min(y1, c.clip.YMax());
    }
    const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    const int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

/// The layout a picture scaled ahead is kept in: the target's own where the scaler writes it, so that
/// copying it converts nothing; one with alpha unless every pixel is opaque.
std::uint32_t PrescaledFormat(std::uint32_t target, bool opaque) {
    switch (target) {
        case SDL_PIXELFORMAT_RGB888:
            return opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_BGR888:
            return opaque ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_ABGR8888;
        case SDL_PIXELFORMAT_ABGR8888:
            return SDL_PIXELFORMAT_ABGR8888;
        default:
            return SDL_PIXELFORMAT_ARGB8888;
    }
}

/// True for the layouts whose bytes run blue, green, red (then alpha or nothing).
bool BlueFirst(std::uint32_t format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

/// True when `drawn` (drawn where `command`'s clip lets it) holds all of `area`.
bool Covers(const SDL_Rect& drawn, const ss::DrawCommand& command,
            const std::optional<SdlRenderer::PixelArea>& area) {
    if (!area) return true;
    auto holds = [&](float x0, float y0, float x1, float y1) {
        return x0 <= static_cast<float>(area->x) && y0 <= static_cast<float>(area->y) &&
               x1 >= static_cast<float>(area->x + area->w) && y1 >= static_cast<float>(area->y + area->h);
    };
    if (command.clipped && !holds(command.clip.x, command.clip.y, command.clip.XMax(), command.clip.YMax()))
        return false;
    return holds(static_cast<float>(drawn.x), static_cast<float>(drawn.y),
                 static_cast<float>(drawn.x + drawn.w), static_cast<float>(drawn.y + drawn.h));
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

}  // namespace

// --- creation ---

void SdlRenderer::SdlTextureDeleter::operator()(SDL_Texture* t) const {
    if (t) SDL_DestroyTexture(t);
}

void SdlRenderer::SdlSurfaceDeleter::operator()(SDL_Surface* s) const {
    if (s) SDL_FreeSurface(s);
}

SdlRenderer::SdlRenderer(SDL_Renderer* r, SDL_Surface* s)
    : renderer(r),
      surface(s),
      targetFormat(s ? s->format->format : std::uint32_t{SDL_PIXELFORMAT_ARGB8888}),
      software(s != nullptr),
      textBudget(kTextCacheBytes) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    FinishTouchingFramebuffer();
    // Every texture goes before the renderer that made it.
    texts.clear();
    textures.clear();
    prescaled.clear();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("SdlRenderer: offscreen size must be positive");
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::Error(std::string("SdlRenderer: cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error(std::string("SdlRenderer: cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window& window, bool software) {
    SDL_Renderer* r = SDL_CreateRenderer(&window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    if (!r && !software) r = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("SdlRenderer: cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    auto out = std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
    out->window = &window;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    // Only a software renderer keeps last frame's pixels in the window surface to draw over.
    const bool drawsIntoFramebuffer = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    out->SetPartialRedraw(drawsIntoFramebuffer);
    // The software renderer has made the window's surface already; this only looks it up.
    if (SDL_Surface* framebuffer = drawsIntoFramebuffer ? SDL_GetWindowSurface(&window) : nullptr) {
        out->software = true;
        out->targetFormat = framebuffer->format->format;
        out->StartTouchingFramebuffer();
    }
    return out;
}

void SdlRenderer::StartTouchingFramebuffer() {
    if (!kWorkerThreads) return;  // the first present provides the memory, as it would anyway
    // Its pixels are undefined until the first frame, which covers them all.
    SDL_Surface* framebuffer = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!framebuffer || !framebuffer->pixels) return;
    auto* pixels = static_cast<std::uint8_t*>(framebuffer->pixels);
    const std::size_t bytes =
        static_cast<std::size_t>(framebuffer->pitch) * static_cast<std::size_t>(framebuffer->h);
    try {
        framebufferTouch = std::thread([pixels, bytes] {
            constexpr std::size_t kPage = 4096;
            for (std::size_t at = 0; at < bytes; at += kPage)
                static_cast<volatile std::uint8_t*>(pixels)[at] = 0;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first present provides the memory, as it would anyway.
    }
}

void SdlRenderer::FinishTouchingFramebuffer() const {
    if (framebufferTouch.joinable()) framebufferTouch.join();
}

void SdlRenderer::SetPartialRedraw(bool on) {
    partial = on;
    previous.clear();
}

std::optional<SdlRenderer::PixelArea> SdlRenderer::ChangedArea(
    const std::vector<ss::DrawCommand>& next) const {
    if (!partial || previous.empty() || !(previousClear == clearColor)) return std::nullopt;
    // The lists agree on a common beginning and end; what lies between (changed, added or gone, as when
    // a caret shows or hides) is redrawn.
    auto same = [&](std::size_t before, std::size_t now) {
        return SameLook(previous[before], next[now]) && previousVersions[before] == VersionOf(next[now]);
    };
    const std::size_t shorter = std::min(previous.size(), next.size());
    std::size_t front = 0;
    while (front < shorter && same(front, front)) ++front;
    std::size_t back = 0;
    while (back < shorter - front && same(previous.size() - 1 - back, next.size() - 1 - back)) ++back;
    SDL_Rect area{0, 0, 0, 0};
    for (std::size_t i = front; i + back < previous.size(); ++i) area = Union(area, PixelsOf(previous[i]));
    for (std::size_t i = front; i + back < next.size(); ++i) area = Union(area, PixelsOf(next[i]));
    // Stretched commands the area cuts are redrawn whole, which may widen the area into others.
    for (bool widened = area.w > 0; widened;) {
        widened = false;
        for (const ss::DrawCommand& c : next) {
            if (c.color.a <= 0 || !Stretched(c, software)) continue;
            const SDL_Rect touched = PixelsOf(c);
            const SDL_Rect grown = Union(area, touched);
            if (SDL_HasIntersection(&touched, &area) && !SDL_RectEquals(&grown, &area)) {
                area = grown;
                widened = true;
            }
        }
    }
    const SDL_Rect whole{0, 0, Width(), Height()};
    SDL_Rect inside{0, 0, 0, 0};
    if (area.w > 0 && area.h > 0 && !SDL_IntersectRect(&area, &whole, &inside)) inside = {0, 0, 0, 0};
    if (static_cast<double>(inside.w) * inside.h > 0.5 * static_cast<double>(whole.w) * whole.h)
        return std::nullopt;
    return PixelArea{inside.x, inside.y, inside.w, inside.h};
}

// --- frame ---

void SdlRenderer::Begin(Color clear) {
    FinishTouchingFramebuffer();
    ++frame;
    clipping = true;  // unknown: set it for sure
    SetClip(nullptr);
    clearColor = clear;
    damage = PixelArea{0, 0, Width(), Height()};
    damageIsWhole = true;
    clearWaiting.reset();
    if (!partial) clearWaiting = damage;  // else Draw clears what it redraws
}

void SdlRenderer::ClearWaiting() const {
    if (!clearWaiting) return;
    const SDL_Rect area{clearWaiting->x, clearWaiting->y, clearWaiting->w, clearWaiting->h};
    clearWaiting.reset();
    SDL_Rect clip{0, 0, 0, 0};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) {
        SDL_RenderGetClipRect(renderer, &clip);
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    const SDL_Color c = ToSdl(clearColor);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, &area);
    if (clipped) SDL_RenderSetClipRect(renderer, &clip);
}

void SdlRenderer::Draw(const DrawList& list) {
    if (partial) {
        const std::optional<PixelArea> changed = ChangedArea(list.Commands());
        damageIsWhole = !changed;
        if (changed) damage = *changed;
        previous = list.Commands();
        previousVersions.resize(previous.size());
        for (std::size_t i = 0; i < previous.size(); ++i) previousVersions[i] = VersionOf(previous[i]);
        previousClear = clearColor;
        if (damage.w <= 0 || damage.h <= 0) return;
        clearWaiting = damage;
    }
    for (const ss::DrawCommand& command : list.Commands()) DrawCommand(command);
    ClearWaiting();
    SetClip(nullptr);
    if (frame % kPruneEveryFrames == 0) PruneTextures();
}

void SdlRenderer::Present() {
    FinishTouchingFramebuffer();
    ClearWaiting();
    if (!window || damageIsWhole) {
        SDL_RenderPresent(renderer);
        return;
    }
    SDL_RenderFlush(renderer);
    const SDL_Rect area{damage.x, damage.y, damage.w, damage.h};
    if (area.w > 0 && area.h > 0) SDL_UpdateWindowSurfaceRects(window, &area, 1);
}

void SdlRenderer::DrawCommand(const ss::DrawCommand& command) {
    if (command.color.a <= 0) return;
    const bool redrawingPart = !damageIsWhole;
    SDL_Rect area{damage.x, damage.y, damage.w, damage.h};
    if (redrawingPart) {
        const SDL_Rect touched = PixelsOf(command);
        if (!SDL_HasIntersection(&touched, &area)) return;
    }
    if (command.clipped) {
        const int x = static_cast<int>(std::floor(command.clip.x));
        const int y = static_cast<int>(std::floor(command.clip.y));
        SDL_Rect clip{x, y, static_cast<int>(std::ceil(command.clip.XMax())) - x,
                      static_cast<int>(std::ceil(command.clip.YMax())) - y};
        if (redrawingPart && !SDL_IntersectRect(&clip, &area, &clip)) return;
        if (clip.w <= 0 || clip.h <= 0) return;
        SetClip(&clip);
    } else {
        SetClip(redrawingPart ? &area : nullptr);
    }

    switch (command.kind) {
        case ss::DrawCommand::Kind::Solid:
            ClearWaiting();
            DrawQuad(nullptr, command, {0, 0, 1, 1});
            break;
        case ss::DrawCommand::Kind::Textured: {
            const Texture* t = command.texture.Get();
            if (!t || t->Width() == 0 || t->Height() == 0) return;
            if (IsUprightRect(command.corners)) {
                const SDL_FRect dst = BoundsOf(command.corners);
                const SDL_Rect src{static_cast<int>(std::lround(command.uv.x * t->Width())),
                                   static_cast<int>(std::lround(command.uv.y * t->Height())),
                                   static_cast<int>(std::lround(command.uv.width * t->Width())),
                                   static_cast<int>(std::lround(command.uv.height * t->Height()))};
                const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
                if (ScaledAhead(dst.w * dst.h, software) && src.w > 0 && src.h > 0 &&
                    (w != src.w || h != src.h)) {
                    const SDL_Rect placed{static_cast<int>(dst.x), static_cast<int>(dst.y), w, h};
                    const SDL_Rect target{0, 0, Width(), Height()};
                    SDL_Rect seen{0, 0, 0, 0};
                    if (!SDL_IntersectRect(&placed, &target, &seen)) break;  // nothing of it on the target
                    const SDL_Rect part{seen.x - placed.x, seen.y - placed.y, seen.w, seen.h};
                    UploadedTexture* scaled = PrescaledFor(*t, src, w, h, part);
                    SDL_Texture* tex = nullptr;
                    if (scaled) {
                        // An opaque picture drawn opaque is copied, not blended: several times faster.
                        const SDL_Color color = ToSdl(command.color);
                        const bool copy = scaled->opaque && color.a == 255;
                        const std::optional<PixelArea> waiting = clearWaiting;
                        const bool covers = copy && Covers(seen, command, clearWaiting);
                        if (covers)
                            clearWaiting.reset();
                        else
                            ClearWaiting();
                        if (copy && scaled->ownSurface &&
                            CopyToTarget(*scaled, seen, color.r, color.g, color.b))
                            break;
                        tex = TextureOf(*scaled);
                        if (tex)
                            SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                        if (!tex && covers) clearWaiting = waiting;  // nothing drawn: the clear still waits
                    }
                    if (tex) {
                        ss::DrawCommand shown = command;
                        const float x0 = static_cast<float>(seen.x), y0 = static_cast<float>(seen.y);
                        const float x1 = static_cast<float>(seen.x + seen.w),
                                    y1 = static_cast<float>(seen.y + seen.h);
                        shown.corners = {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
                        DrawQuad(tex, shown, {0, 0, 1, 1});
                        break;
                    }
                }
            }
            if (SDL_Texture* tex = TextureFor(*t)) {
                ClearWaiting();
                DrawQuad(tex, command, command.uv);
            }
            break;
        }
        case ss::DrawCommand::Kind::Text: {
            const TextEntry* entry = TextFor(command);
            if (!entry) return;
            ss::DrawCommand placed = command;
            const auto& c = command.corners;
            if (std::fabs(c[1].x - c[0].x) < kAxisTolerance && std::fabs(c[3].y - c[0].y) < kAxisTolerance) {
                // No area given: the line at its natural size, hanging from the top-left corner.
                const float w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
                placed.corners = {c[0], c[0] + Vec2{w, 0}, c[0] + Vec2{w, h}, c[0] + Vec2{0, h}};
            }
            ClearWaiting();
            DrawQuad(entry->texture.get(), placed, {0, 0, 1, 1});
            break;
        }
    }
}

void SdlRenderer::SetClip(const SDL_Rect* clip) {
    // Every change of the clip costs the software renderer a flush; most commands share one.
    if (!clip && !clipping) return;
    if (clip && clipping && clip->x == clipRect.x && clip->y == clipRect.y && clip->w == clipRect.w &&
        clip->h == clipRect.h)
        return;
    SDL_RenderSetClipRect(renderer, clip);
    clipping = clip != nullptr;
    if (clip) clipRect = {clip->x, clip->y, clip->w, clip->h};
}

void SdlRenderer::DrawQuad(SDL_Texture* texture, const ss::DrawCommand& command, Rect uv) {
    const SDL_Color color = ToSdl(command.color);
    const auto& c = command.corners;
    if (IsUprightRect(c)) {
        const SDL_FRect dst = BoundsOf(c);
        if (!texture) {
            // Opaque fills skip blending: on the software renderer that is several times faster.
            SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer, &dst);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                           static_cast<int>(std::lround(uv.width * tw)),
                           static_cast<int>(std::lround(uv.height * th))};
        if (src.w > 0 && src.h > 0) {
            // Text keeps its colour from rendering; only the alpha applies.
            if (command.kind != ss::DrawCommand::Kind::Text)
                SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_RenderCopyF(renderer, texture, &src, &dst);
            return;
        }
    }
    // Rotated, flipped or mirrored uv: two triangles through the four corners.
    SDL_Color vertexColor = color;
    if (command.kind == ss::DrawCommand::Kind::Text) vertexColor = {255, 255, 255, color.a};
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const SDL_Vertex vertices[4] = {
        {{c[0].x, c[0].y}, vertexColor, {u0, v0}},
        {{c[1].x, c[1].y}, vertexColor, {u1, v0}},
        {{c[2].x, c[2].y}, vertexColor, {u1, v1}},
        {{c[3].x, c[3].y}, vertexColor, {u0, v1}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
}

// --- pixels ---

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

std::vector<std::uint8_t> SdlRenderer::ReadPixels() const {
    FinishTouchingFramebuffer();
    ClearWaiting();
    const int w = Width(), h = Height();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (pixels.empty()) return pixels;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("SdlRenderer: cannot read the frame's pixels: ") + SDL_GetError());
        pixels.clear();
    }
    return pixels;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    std::vector<std::uint8_t> pixels = ReadPixels();
    if (pixels.empty()) return false;
    const int w = Width(), h = Height();
    // Encoded in memory first, then written whole beside the file and renamed over it: a failed write
    // leaves an earlier screenshot of that name as it was.
    std::string reason;
    const std::optional<std::vector<std::uint8_t>> encoded = PngEncoder::Encode(pixels, w, h, w * 4, reason);
    if (!encoded) {
        Log::Error("SdlRenderer: cannot encode the screenshot " + path + ": " + reason);
        return false;
    }
    const std::vector<std::uint8_t>& png = *encoded;
    std::string error;
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!AtomicFile::Write(path, bytes, error)) {
        Log::Error("SdlRenderer: cannot save the screenshot " + path + ": " + error);
        return false;
    }
    return true;
}

// --- caches ---

void SdlRenderer::SetTextCacheCapacity(std::size_t entries) {
    textCapacity = std::max<std::size_t>(1, entries);
    TrimTextCache();
}

void SdlRenderer::SetTextCacheBudget(std::size_t bytes) {
    textBudget = bytes;
    TrimTextCache();
}

void SdlRenderer::TrimTextCache() {
    while (!textLru.empty()) {
        const auto it = texts.find(textLru.back());
        const bool overCount = textLru.size() > textCapacity;
        const bool overBytes = textBytes > textBudget && it->second.lastUsedFrame != frame;
        if (!overCount && !overBytes) return;
        textBytes -= it->second.bytes;
        texts.erase(it);
        textLru.pop_back();
    }
}

SDL_Texture* SdlRenderer::TextureFor(const Texture& source) {
    UploadedTexture& entry = textures[KeyOf(source.Ref())];
    entry.lastUsedFrame = frame;
    if (entry.texture && entry.version == source.Version()) return entry.texture.get();
    int tw = 0, th = 0;
    if (entry.texture) SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &tw, &th);
    if (!entry.texture || tw != source.Width() || th != source.Height()) {
        // A software renderer's streaming texture is a picture in memory that can be read in place: its
        // sprites are scaled ahead from it (see SourceOf).
        entry.texture.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                              software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                              source.Width(), source.Height()));
        if (!entry.texture) {
            Log::Error(std::string("SdlRenderer: cannot create a texture: ") + SDL_GetError());
            textures.erase(KeyOf(source.Ref()));
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(entry.texture.get(), source.Filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                      : SDL_ScaleModeLinear);
    SDL_UpdateTexture(entry.texture.get(), nullptr, source.Pixels().data(), source.Width() * 4);
    entry.version = source.Version();
    entry.onlyCopy = releaseUploaded && source.ReleasePixels();
    ++textureUploads;
    return entry.texture.get();
}

SdlRenderer::UploadedTexture* SdlRenderer::PrescaledFor(const Texture& source, const SDL_Rect& src, int w,
                                                        int h, const SDL_Rect& part) {
    const PrescaleKey key{
        KeyOf(source.Ref()), src.x, src.y, src.w, src.h, w, h, part.x, part.y, part.w, part.h};
    const bool sprite = IsSprite(key);
    if (auto found = prescaled.find(key); found != prescaled.end()) {
        UploadedTexture& entry = found->second;
        if ((entry.texture || entry.ownSurface) && entry.version == source.Version()) {
            entry.lastUsedFrame = frame;
            // The size has held since the frame it was scaled for: the picture's pixels may go.
            if (releaseUploaded && !sprite) source.ReleasePixels();
            return &entry;
        }
    }
    // A picture or sprite keeps only the sizes drawn in this frame and the last: one whose size animates
    // (a dialog zooming in) leaves no picture per step behind. Keys sort by picture and area first, so
    // the sizes of one area lie side by side.
    bool resizing = false;
    auto sameArea = [&](const PrescaleKey& other) {
        return other.picture == key.picture && other.fromX == key.fromX && other.fromY == key.fromY &&
               other.fromW == key.fromW && other.fromH == key.fromH;
    };
    constexpr int kLeast = std::numeric_limits<int>::min();
    const PrescaleKey first{key.picture, key.fromX, key.fromY, key.fromW, key.fromH, kLeast,
                            kLeast,      kLeast,    kLeast,    kLeast,    kLeast};
    for (auto it = prescaled.lower_bound(first); it != prescaled.end() && sameArea(it->first);) {
        const bool other = !(it->first == key);
        const std::int64_t used = it->second.lastUsedFrame;
        if (other && frame - used <= kResizingFrames) resizing = true;
        if (!other || used >= frame - 1) {
            ++it;
            continue;
        }
        if (IsSprite(it->first)) spriteBytes -= it->second.bytes;
        it = prescaled.erase(it);
    }
    UploadedTexture& entry = prescaled[key];
    entry.lastUsedFrame = frame;
    if (sprite) spriteBytes -= entry.bytes;
    entry.texture.reset();
    entry.ownSurface.reset();
    entry.ownPixels = PixelBuffer();
    entry.bytes = 0;
    const PictureSource pixels = SourceOf(source, sprite);
    if (!pixels.rgba) {
        prescaled.erase(key);
        return nullptr;
    }
    const PictureScaler::Source from{pixels.rgba,
                                     source.Width(),
                                     source.Height(),
                                     pixels.stride,
                                     {src.x, src.y, src.w, src.h},
                                     w,
                                     h,
                                     source.Filter() != FilterMode::Point};
    entry.opaque = PictureScaler::Opaque(from);
    const std::uint32_t format = PrescaledFormat(targetFormat, entry.opaque);
    const PictureScaler::Area area{part.x, part.y, part.w, part.h};
    bool ok = false;
    if (software && entry.opaque) {
        // Pixels of its own, copied straight into the target: no texture to clear first, and the pages
        // come in on the threads that scale.
        const int pitch = part.w * 4;
        entry.ownPixels = PixelBuffer(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(part.h));
        ok = entry.ownPixels.Data() &&
             PictureScaler::Scale(from, {entry.ownPixels.Data(), pitch, area, BlueFirst(format)},
                                  kScalerThreads);
        if (ok) {
            entry.ownSurface.reset(SDL_CreateRGBSurfaceWithFormatFrom(entry.ownPixels.Data(), part.w, part.h,
                                                                      32, pitch, format));
            ok = entry.ownSurface && SDL_SetSurfaceBlendMode(entry.ownSurface.get(), SDL_BLENDMODE_NONE) == 0;
        }
    } else {
        // Scaled straight into the texture's own pixels: no second picture of that size on the way.
        entry.texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, part.w, part.h));
        void* locked = nullptr;
        int pitch = 0;
        if (entry.texture && SDL_LockTexture(entry.texture.get(), nullptr, &locked, &pitch) == 0) {
            ok = PictureScaler::Scale(
                from, {static_cast<std::uint8_t*>(locked), pitch, area, BlueFirst(format)}, kScalerThreads);
            SDL_UnlockTexture(entry.texture.get());
        }
        if (ok) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    if (pixels.locked) SDL_UnlockTexture(pixels.locked);
    if (!ok) {
        prescaled.erase(key);  // drawn scaled every frame instead
        return nullptr;
    }
    entry.version = source.Version();
    // Scaled again from the file only for a new size; the whole picture is not kept for it, unless its
    // size is changing.
    if (releaseUploaded && (sprite || !resizing)) source.ReleasePixels();
    if (!pixels.locked) ++textureUploads;  // else the picture's upload was counted
    if (sprite) {
        entry.bytes = static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h) * 4;
        spriteBytes += entry.bytes;
        if (spriteBytes > kScaledSpriteBytes) DropOldestSprites(key);
    }
    return &entry;
}

std::size_t SdlRenderer::ScaledSpriteBudget() {
    return kScaledSpriteBytes;
}

bool SdlRenderer::IsSprite(const PrescaleKey& key) {
    return static_cast<float>(key.width) * static_cast<float>(key.height) < kPrescaleArea;
}

SdlRenderer::PictureSource SdlRenderer::SourceOf(const Texture& source, bool sprite) {
    // Sprites come from atlases that are also drawn unscaled: their pixels are read where the upload
    // keeps them, since the picture's own are freed after it and would be decoded again for every sprite.
    if (software && (sprite || textures.contains(KeyOf(source.Ref())))) {
        if (SDL_Texture* uploaded = TextureFor(source)) {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(uploaded, nullptr, &pixels, &pitch) == 0)
                return {static_cast<const std::uint8_t*>(pixels), pitch, uploaded};
        }
    }
    const std::vector<std::uint8_t>& own = source.Pixels();
    if (own.size() < static_cast<std::size_t>(source.Width()) * static_cast<std::size_t>(source.Height()) * 4)
        return {};
    return {own.data(), source.Width() * 4, nullptr};
}

void SdlRenderer::DropOldestSprites(const PrescaleKey& keep) {
    std::vector<std::pair<std::int64_t, PrescaleKey>> sprites;
    for (const auto& [key, entry] : prescaled)
        if (IsSprite(key) && !(key == keep)) sprites.emplace_back(entry.lastUsedFrame, key);
    std::sort(sprites.begin(), sprites.end());
    // Down to half the budget, so that an animation does not come back here every frame.
    for (const auto& [used, key] : sprites) {
        if (spriteBytes <= kScaledSpriteBytes / 2) break;
        auto it = prescaled.find(key);
        spriteBytes -= it->second.bytes;
        prescaled.erase(it);
    }
}

SDL_Texture* SdlRenderer::TextureOf(UploadedTexture& scaled) {
    if (!scaled.texture && scaled.ownSurface) {
        scaled.texture.reset(SDL_CreateTextureFromSurface(renderer, scaled.ownSurface.get()));
        if (!scaled.texture) {
            Log::Error(std::string("SdlRenderer: cannot create a texture: ") + SDL_GetError());
        } else {
            // The texture holds the same pixels and is drawn from now on, copied or blended: one copy is
            // kept.
            scaled.ownSurface.reset();
            scaled.ownPixels = PixelBuffer();
        }
    }
    return scaled.texture.get();
}

bool SdlRenderer::CopyToTarget(const UploadedTexture& scaled, const SDL_Rect& at, std::uint8_t r,
                               std::uint8_t g, std::uint8_t b) {
    // What is queued lies below; the renderer sets the target's clip again for what it draws next. The
    // window's surface is looked up after the flush, which takes a new one after a resize.
    SDL_RenderFlush(renderer);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : surface;
    if (!target) return false;
    SDL_Rect kept{0, 0, 0, 0};
    SDL_GetClipRect(target, &kept);
    const SDL_Rect clip{clipRect.x, clipRect.y, clipRect.w, clipRect.h};
    SDL_SetClipRect(target, clipping ? &clip : nullptr);
    SDL_SetSurfaceColorMod(scaled.ownSurface.get(), r, g, b);
    SDL_Rect to = at;
    const bool copied = SDL_BlitSurface(scaled.ownSurface.get(), nullptr, target, &to) == 0;
    SDL_SetClipRect(target, &kept);
    return copied;
}

const SdlRenderer::TextEntry* SdlRenderer::TextFor(const ss::DrawCommand& command) {
    if (command.text.empty()) return nullptr;
    const SDL_Color c = ToSdl(command.color);
    const std::uint32_t rgb = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    const std::string& font = command.font.empty() ? std::string(FontCache::kDefaultFont) : command.font;
    TextKey key{font, command.fontSize, command.text, rgb};
    if (auto it = texts.find(key); it != texts.end()) {
        textLru.splice(textLru.begin(), textLru, it->second.lru);
        it->second.lastUsedFrame = frame;
        return &it->second;
    }
    TTF_Font* ttf = FontCache::Get(font, command.fontSize);
    if (!ttf) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(ttf, command.text.c_str(), {c.r, c.g, c.b, 255});
    if (!rendered) {
        Log::Error(std::string("SdlRenderer: cannot render text: ") + TTF_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, rendered));
    const int w = rendered->w, h = rendered->h;
    SDL_FreeSurface(rendered);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ++textRenders;
    textLru.push_front(key);
    TextEntry& entry = texts[key];
    entry = TextEntry{std::move(texture),
                      w,
                      h,
                      textLru.begin(),
                      static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4,
                      frame};
    textBytes += entry.bytes;
    TrimTextCache();
    return &entry;
}

void SdlRenderer::PruneTextures() {
    auto stale = [this](std::uint64_t key, const UploadedTexture& entry) {
        const ObjectRef ref{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
        return Object::Resolve(ref) == nullptr || frame - entry.lastUsedFrame > kUnusedTextureFrames;
    };
    // A picture whose only copy is here stays while its texture lives: dropping it would cost a decode of
    // its file at its next use and save nothing the texture's own pixels did not take before.
    std::erase_if(textures, [&](const auto& item) {
        const ObjectRef ref{static_cast<std::uint32_t>(item.first >> 32),
                            static_cast<std::uint32_t>(item.first)};
        if (item.second.onlyCopy && Object::Resolve(ref) != nullptr) return false;
        return stale(item.first, item.second);
    });
    std::erase_if(prescaled, [&](const auto& item) {
        if (!stale(item.first.picture, item.second)) return false;
        if (IsSprite(item.first)) spriteBytes -= item.second.bytes;
        return true;
    });
}

}  // namespace ss
