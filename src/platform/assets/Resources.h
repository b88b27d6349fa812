#pragma once
// The built-in resources folder: assets loaded by a path relative to it, "/"-separated, without the
// file's extension ("Atlases/Game", "Numbers/7"), and object templates registered in code under such
// paths.
//
// Sections: folder; loading; templates; unloading; files.
//
// Lookup. A path whose last segment ends with a known extension (".png", ".meta", ".json", ...) names
// the file as it is ("Atlases/Game.png", "Atlases/Game.png.meta"); otherwise, and when no such file
// exists, the type's extensions are tried in order: pictures ".png", ".jpg", ".jpeg", ".bmp", ".tga",
// ".psd"; clips ".wav", ".opus"; text ".txt", ".json", ".bytes", ".xml", ".csv", ".yaml", ".meta".
//
// Safety. A path that is empty, absolute, holds a backslash, a colon or a NUL, or has an empty, "." or
// ".." segment is refused with an error in the log; a file found is read only when its canonical path
// lies inside the canonical folder (symbolic links cannot lead out either).
//
// Clips. A clip is checked from its file's chunk headers when it loads and decodes its samples on first
// use (AudioClip::OpenWav).
//
// Caching. Each (path, type) is loaded once and handed out again while the asset lives; a damaged file
// gives nothing and one error in the log, and is not read again until the folder is set anew. Missing files
// give nothing without a log line: the caller decides whether that is an error.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetType.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Sprite.h"

namespace ss {

class Component;

class Resources {
  public:
    // --- folder ---
    /// The folder every path is relative to; `STARSUMS_BUILD_RESOURCES` until set (`--data DIR`).
    static const std::filesystem::path& Folder();
    /// Sets the folder and forgets the cache (the assets already loaded stay alive).
    static void SetFolder(std::filesystem::path folder);

    // --- loading ---
    /// The asset of type T at `path`, or nullptr. T: TextAsset, Texture, Sprite (the first sprite of the
    /// picture), AudioClip or ObjectTemplate. The asset store owns the result; hold it by Handle.
    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(LoadAsset(path, AssetTypeOf<T>::value));
    }
    static Asset* LoadAsset(std::string_view path, AssetType type);
    /// Every sprite of the picture at `path`, as its meta file beside it ("<file>.meta") cuts them; one
    /// sprite over the whole picture, named after it, when the meta has no sprite list or is missing.
    static std::vector<Sprite*> LoadSprites(std::string_view path);
    /// Starts reading and decoding the pictures at `paths` on worker threads, so that their first Load
    /// finds them decoded (it waits for a decode still running). Refused and missing paths are skipped;
    /// errors are logged by that first Load, as without a prefetch. Start-up calls it before opening the
    /// window, whose creation then overlaps the decoding. Pictures the first screen does not draw are
    /// prefetched with `PixelsAfterLoad::Released`: checked the same way, but their pixels are let go on the
    /// worker and decoded again at their first draw, so that they take no memory until then.
    enum class PixelsAfterLoad { Kept, Released };
    static void PrefetchTextures(const std::vector<std::string>& paths,
                                 PixelsAfterLoad pixels = PixelsAfterLoad::Kept);

    // --- templates ---
    /// Registers (or replaces) the template loaded by `Load<ObjectTemplate>(path)`; its name is the
    /// path's last segment. An ObjectTemplate already handed out keeps its old factory.
    static void RegisterTemplate(std::string path, ObjectTemplate::Factory factory);
    static bool HasTemplate(std::string_view path);

    // --- unloading ---
    /// Destroys `asset` at once (every handle to it reads empty) and forgets it in the cache. A picture
    /// takes the sprites cut from it by LoadSprites along.
    static void UnloadAsset(Asset& asset);
    /// Destroys every picture and sprite loaded here that no live component's registered picture field
    /// (texture, sprite or an array of them, see Reflection) refers to; a sprite in use keeps its picture,
    /// and so does any sprite made from the picture outside this loader (an atlas's).
    /// Text, clips and templates stay until UnloadAsset: no scene field can tell whether they are in
    /// use. Returns the number of assets destroyed.
    static std::size_t UnloadUnusedAssets();
    /// Calls `found` with each asset one component's picture fields hold (null entries included).
    using PictureFieldWalker = void (*)(const Component& component,
                                        const std::function<void(const Asset*)>& found);
    /// Installed by the reflection registry when the first type registers, so that the unused-asset pass
    /// reads the registered fields; until then no component holds a picture by field. Reset keeps it.
    static void SetPictureFieldWalker(PictureFieldWalker walker);
    /// Gives up one holder's claim on `asset`. A picture (and the sprites LoadSprites cut from it) or a
    /// sprite goes only when nothing refers to it, by the rules of UnloadUnusedAssets, so that another
    /// holder of the same cached picture, or an atlas drawing from it, keeps it. Any other asset is
    /// unloaded at once (UnloadAsset).
    static void ReleaseAsset(Asset& asset);
    /// Forgets every cached entry and registered template without destroying anything (tests).
    static void Reset();

    // --- files ---
    /// The path as it will be looked up, or nothing (with an error in the log) when it is refused.
    static std::optional<std::string> CheckPath(std::string_view path);
    /// The existing file for `path` (a known extension as is, then `extensions` appended), or nothing.
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         const std::vector<std::string_view>& extensions);
    /// True when the file named exactly `pathWithExtension` exists inside the folder.
    static bool Exists(std::string_view pathWithExtension);
    /// The bytes of the file named exactly `pathWithExtension`, uncached; nothing when refused or missing.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view pathWithExtension);
    /// Reads any file whole (at most 512 MiB); nothing when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file);
    /// A regular file open for reading without a buffer of its own (closed with `stream`), and its size
    /// in bytes as the open file tells it, so that its name is looked up once. Nothing when it cannot be
    /// opened or is not a regular file; a pipe is not waited on.
    struct OpenedFile {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream;
        std::uintmax_t size;
    };
    static std::optional<OpenedFile> OpenFile(const std::filesystem::path& file);
    /// The last segment of `path` without its extension ("Menu/bg.png" gives "bg").
    static std::string FileNameWithoutExtension(std::string_view path);
    /// Extensions tried for each type.
    static const std::vector<std::string_view>& ExtensionsOf(AssetType type);
};

}  // namespace ss
