#include "platform/assets/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <utility>

#include "platform/assets/AudioClip.h"
#include "platform/assets/ImageDecoder.h"
#include "platform/assets/Material.h"
#include "platform/assets/SpriteSheet.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/WorkerThreads.h"

namespace ss {
namespace fs = std::filesystem;
namespace {

// 512 MiB. Larger files are turned away before a vector of their size is allocated.
constexpr std::uintmax_t kMaxFileSize = 512ull << 20;

/// A picture decoded off the main thread: the file it came from, and its pixels or why it failed.
struct Prefetched {
    fs::path file;
    std::optional<DecodedImage> image;  // without pixels when they were let go
    std::string reason;
    // Set only when the decode succeeded and the pixels were then dropped, so an image without
    // pixels is not mistaken for a failure.
    bool released = false;
};

/// A folder held open, so that names inside it are looked up from it: the system then walks only the
/// part of a name below the folder instead of every folder from the top of the file system down. Like the
/// folders remembered as real, it stands for the folder until the folder is set again: one moved away and
/// made anew in the meantime is not followed.
class OpenFolder {
  public:
    OpenFolder() = default;
    explicit OpenFolder(const std::string& path)
        : fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    OpenFolder(OpenFolder&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    OpenFolder& operator=(OpenFolder&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    ~OpenFolder() {
        if (fd >= 0) ::close(fd);
    }
    /// The descriptor, or -1 when the folder could not be opened.
    int Descriptor() const { return fd; }

  private:
    int fd = -1;
};

struct State {
    fs::path folder{STARSUMS_BUILD_RESOURCES};
    // The folder with every link resolved, found at the first lookup; and the folders inside it already
    // seen to be real folders rather than links, which need no second look.
    std::optional<fs::path> root;
    std::string rootPrefix;  // `root` as text, ending in "/"
    OpenFolder openRoot;     // `root` held open from the first lookup until the folder is set again
    std::set<std::string, std::less<>> plainFolders;
    std::map<std::pair<AssetType, std::string>, Handle<Asset>> cache;
    Resources::PictureFieldWalker pictureFields = nullptr;  // kept by Reset
    // The sprites cut from each picture, in the order they were cut, under the path the picture
    // was loaded by.
    std::map<std::string, std::vector<Handle<Sprite>>> sheets;
    std::map<std::string, ObjectTemplate::Factory, std::less<>> templates;
    // Files found damaged: logged once, then given as nothing without decoding them again.
    std::set<std::pair<AssetType, std::string>> damaged;
    // Pictures being decoded on worker threads (PrefetchTextures), by checked path; taken by LoadTexture.
    std::map<std::string, std::future<Prefetched>> prefetched;
};

// Constructed at the first call, so a template can be registered even while other files' static
// objects are still being initialised.
State& S() {
    static State state;
    return state;
}

// Makes a refused path fit for a log line: cut to 200 characters, with each NUL written out as a
// backslash and a zero.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 200)) out += (c == '\0') ? std::string("\\0") : std::string(1, c);
    return out;
}

// Looks only behind the last slash, so a dot in a folder name does not count: "v1.2/readme" gives
// nothing, "ui/A.PNG" gives ".png". A name that merely starts with its only dot, such as ".png",
// has no extension either.
std::string LowerExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = last.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string ext(last.substr(dot));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

bool HasKnownExtension(std::string_view path) {
    static const std::set<std::string, std::less<>> known = {
        ".png", ".jpg",  ".jpeg",  ".bmp", ".tif", ".tga",  ".psd",  ".wav",     ".opus",
        ".txt", ".json", ".bytes", ".xml", ".csv", ".yaml", ".meta", ".manifest"};
    return known.count(LowerExtension(path)) > 0;
}

/// True when `file` (canonical) lies inside `root` (canonical), component by component.
bool Inside(const fs::path& file, const fs::path& root) {
    // Comparing whole components keeps "/data/res2/a" out of "/data/res", which a comparison of
    // text prefixes would let in.
    auto f = file.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++f) {
        if (r->empty() && std::next(r) == root.end()) break;  // trailing separator
        if (f == file.end() || *f != *r) return false;
    }
    return true;
}

/// What lies at `relative` inside the folder (links not followed). A plain system call on the string, from
/// the open folder where there is one: building a filesystem path splits it into its parts first, which
/// costs more than the look itself, and most looks are for names that do not exist (the extensions tried
/// in turn).
enum class Entry { Missing, File, Folder, Link, Other };
Entry Look(const State& s, const std::string& relative) {
    struct stat info {};
    const int folder = s.openRoot.Descriptor();
    const int failed = folder >= 0 ? ::fstatat(folder, relative.c_str(), &info, AT_SYMLINK_NOFOLLOW)
                                   : ::lstat((s.rootPrefix + relative).c_str(), &info);
    if (failed != 0) return Entry::Missing;
    if (S_ISREG(info.st_mode)) return Entry::File;
    if (S_ISDIR(info.st_mode)) return Entry::Folder;
    if (S_ISLNK(info.st_mode)) return Entry::Link;
    return Entry::Other;
}

/// The file for a checked relative path when it exists inside the folder. A path through real folders to
/// a real file is taken as it stands; one with a link on the way is resolved and must stay inside.
std::optional<fs::path> ExistingInside(const std::string& relative) {
    std::error_code ec;
    State& s = S();
    if (!s.root) {
        fs::path root = fs::weakly_canonical(s.folder, ec);
        if (ec) return std::nullopt;
        s.rootPrefix = root.native();
        if (s.rootPrefix.empty() || s.rootPrefix.back() != '/') s.rootPrefix += '/';
        s.root = std::move(root);
        s.openRoot = OpenFolder(s.rootPrefix);
    }
    std::string full = s.rootPrefix + relative;
    bool linked = false;
    // A folder is remembered only once every folder above it has been seen to be real, so a remembered
    // parent folder answers for the whole way.
    const std::size_t last = relative.rfind('/');
    const bool plainWay =
        last == std::string::npos || s.plainFolders.count(std::string_view(relative.data(), last));
    for (std::size_t slash = plainWay ? std::string::npos : relative.find('/');
         slash != std::string::npos && !linked; slash = relative.find('/', slash + 1)) {
        const std::string_view folder(relative.data(), slash);
        if (s.plainFolders.count(folder)) continue;
        switch (Look(s, std::string(folder))) {
            case Entry::Link:
                linked = true;
                break;
            case Entry::Folder:
                s.plainFolders.emplace(folder);
                break;
            default:
                return std::nullopt;
        }
    }
    if (!linked) {
        const Entry entry = Look(s, relative);
        if (entry == Entry::File) return fs::path(std::move(full));
        if (entry != Entry::Link) return std::nullopt;
    }
    const fs::path file(std::move(full));
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const fs::path canonicalFile = fs::weakly_canonical(file, ec);
    if (ec) return std::nullopt;
    if (!Inside(canonicalFile, *s.root)) {
        Log::Error("Resources: refused '" + relative + "': it leads outside the resources folder");
        return std::nullopt;
    }
    return canonicalFile;
}

// An entry whose asset has been destroyed elsewhere is dropped, so the caller loads afresh instead
// of getting a dead pointer.
Asset* Cached(AssetType type, const std::string& path) {
    auto it = S().cache.find({type, path});
    if (it == S().cache.end()) return nullptr;
    if (Asset* a = it->second.Get()) return a;
    S().cache.erase(it);
    return nullptr;
}

// A null result is passed through but not stored: a file that was not there is looked for again at
// the next load, and found if it has appeared since.
Asset* Remember(AssetType type, const std::string& path, Asset* asset) {
    if (asset) S().cache[{type, path}] = Handle<Asset>(asset);
    return asset;
}

TextureWrapMode WrapModeBeside(const fs::path& file, int height) {
    fs::path meta = file;
    // The suffix is added to the full file name, so "hero.png" is described by "hero.png.meta".
    // Without that file the picture clamps.
    meta += ".meta";
    auto bytes = Resources::ReadFile(meta);
    if (!bytes) return TextureWrapMode::Clamp;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return SpriteSheet::Read(text, height).wrapMode;
}

/// The prefetched decode of `path`, waited for and taken out of the table, or nothing.
std::optional<Prefetched> TakePrefetched(const std::string& path) {
    auto it = S().prefetched.find(path);
    if (it == S().prefetched.end()) return std::nullopt;
    // Blocks until the worker is done. A future gives its result only once, which is why the entry
    // is erased right after.
    Prefetched done = it->second.get();
    S().prefetched.erase(it);
    return done;
}

Asset* LoadTexture(const std::string& path) {
    std::optional<fs::path> file;
    std::string reason;
    bool loaded = false, released = false;
    // Created before the outcome is known because both branches below fill it, so each failing
    // exit has to destroy it again.
    Texture& texture = AssetStore::Create<Texture>();
    if (std::optional<Prefetched> done = TakePrefetched(path)) {
        file = std::move(done->file);
        if (done->image) texture.Adopt(std::move(*done->image));
        // Adopting moved the contents out, but the optional itself still holds a value, so this
        // test remains valid after the move.
        loaded = done->image.has_value();
        released = done->released;
        reason = std::move(done->reason);
    } else {
        file = Resources::FindFile(path, Resources::ExtensionsOf(AssetType::Texture));
        std::optional<std::vector<std::uint8_t>> bytes;
        if (file) bytes = Resources::ReadFile(*file);
        // A file that is absent or cannot be read is not marked as damaged, so a later load tries
        // it again.
        if (!bytes) {
            AssetStore::Destroy(texture);
            return nullptr;
        }
        loaded = texture.LoadImage(*bytes, file->filename().string(), &reason);
    }
    if (!loaded) {
        Log::Error("Resources: the picture '" + path + "' (" + file->filename().string() +
                   ") cannot be used: " + reason);
        AssetStore::Destroy(texture);
        // From now on LoadAsset returns nothing for this path, without decoding or logging again,
        // until SetFolder or Reset clears the mark.
        S().damaged.insert({AssetType::Texture, path});
        return nullptr;
    }
    texture.SetName(Resources::FileNameWithoutExtension(path));
    texture.SetWrapMode(WrapModeBeside(*file, texture.Height()));
    texture.SetSourceFile(*file);
    // The worker dropped the pixels but kept width and height, so the texture adopted an image
    // without pixel data.
    if (released) texture.ReleasePixels();
    return &texture;
}

Asset* LoadText(const std::string& path) {
    auto file = Resources::FindFile(path, Resources::ExtensionsOf(AssetType::Text));
    if (!file) return nullptr;
    auto bytes = Resources::ReadFile(*file);
    if (!bytes) return nullptr;
    TextAsset& text = AssetStore::Create<TextAsset>(std::move(*bytes));
    // Texts keep the extension in their name ("intro.txt"), while pictures and clips lose it.
    text.SetName(file->filename().string());
    return &text;
}

Asset* LoadClip(const std::string& path) {
    auto file = Resources::FindFile(path, Resources::ExtensionsOf(AssetType::AudioClip));
    if (!file) return nullptr;
    // Only the chunk headers are read here; the samples are decoded when the clip is first played.
    AudioClip& clip = AssetStore::Create<AudioClip>();
    const std::string& name = file->native();
    const bool opus = LowerExtension(name) == ".opus";
    // Copied now because `name` refers into `file`, which is moved away by the open call below,
    // and the error message still needs the file name.
    const std::string fileName = name.substr(name.rfind('/') + 1);
    // The clip keeps the path it opened.
    if (!(opus ? clip.OpenOpus(std::move(*file)) : clip.OpenWav(std::move(*file)))) {
        Log::Error("Resources: '" + path + "' is damaged or not a " + (opus ? "Ogg Opus" : "WAV") +
                   " sound (" + fileName + ")");
        AssetStore::Destroy(clip);
        S().damaged.insert({AssetType::AudioClip, path});
        return nullptr;
    }
    clip.SetName(Resources::FileNameWithoutExtension(path));
    return &clip;
}

Asset* LoadTemplate(const std::string& path) {
    auto it = S().templates.find(path);
    if (it == S().templates.end()) return nullptr;
    // The template gets its own copy of the factory, so registering another one under this path
    // later does not change templates already handed out.
    ObjectTemplate& t = AssetStore::Create<ObjectTemplate>(it->second);
    const std::size_t slash = path.rfind('/');
    t.SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    return &t;
}

void CollectUsed(const Node& node, std::set<const Asset*>& used) {
    auto add = [&](const Asset* a) {
        if (!a) return;
        used.insert(a);
        if (auto* s = dynamic_cast<const Sprite*>(a)) used.insert(s->GetTexture());
    };
    if (Resources::PictureFieldWalker walk = S().pictureFields)
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) walk(node.ComponentAt(i), add);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectUsed(node.Child(i), used);
}

}  // namespace

const fs::path& Resources::Folder() {
    return S().folder;
}

void Resources::SetFolder(fs::path folder) {
    S().prefetched.clear();  // waits for decodes still running
    S().folder = std::move(folder);
    S().root.reset();
    S().openRoot = OpenFolder();
    S().plainFolders.clear();
    S().cache.clear();
    S().sheets.clear();
    S().damaged.clear();
}

void Resources::PrefetchTextures(const std::vector<std::string>& paths, PixelsAfterLoad pixels) {
    const bool release = pixels == PixelsAfterLoad::Released;
    for (const std::string& raw : paths) {
        std::optional<std::string> path = CheckPath(raw);
        if (!path || S().prefetched.count(*path) || S().cache.count({AssetType::Texture, *path})) continue;
        std::optional<fs::path> file = FindFile(*path, ExtensionsOf(AssetType::Texture));
        std::error_code ec;
        const std::uintmax_t size = file ? fs::file_size(*file, ec) : 0;
        if (!file || ec || size > kMaxFileSize) continue;  // the first Load reports it
        // The worker only reads and decodes: no log lines, no asset store, nothing shared.
        // Without worker threads the decoding waits for the first Load, which runs it inline.
        const std::launch policy = kWorkerThreads ? std::launch::async : std::launch::deferred;
        S().prefetched.emplace(*path, std::async(policy, [file = *file, size, release] {
            Prefetched done{file, std::nullopt, {}, false};
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
            std::ifstream in(file, std::ios::binary);
            if (!in || (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()),
                                             static_cast<std::streamsize>(size)))) {
                done.reason = "the file cannot be read";
                return done;
            }
            done.image = ImageDecoder::Decode(bytes, ImageDecoder::FormatOfName(file.filename().string()),
                                              done.reason);
            if (done.image && release) {
                std::vector<std::uint8_t>().swap(done.image->rgba);
                done.released = true;
            }
            return done;
        }));
    }
}

// The gate for paths from callers: what passes is relative, not empty, and made of plain segments
// parted by single slashes. It comes back unchanged, so it can serve as a cache key. It looks at
// the text alone; links on disk are dealt with in ExistingInside.
std::optional<std::string> Resources::CheckPath(std::string_view path) {
    auto refuse = [&](const char* why) -> std::optional<std::string> {
        Log::Error("Resources: refused path '" + Printable(path) + "': " + why);
        return std::nullopt;
    };
    if (path.empty()) return refuse("empty");
    if (path.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    if (path.find('\\') != std::string_view::npos) return refuse("it holds a backslash");
    if (path.find(':') != std::string_view::npos) return refuse("it holds a colon");
    // front() needs a non-empty path, which the first test has ensured.
    if (path.front() == '/') return refuse("it is absolute");
    std::size_t start = 0;
    // The "<=" catches a trailing slash: for "ui/" the second round starts at 3, the path's
    // length, and finds an empty segment. For "ui/a" the start becomes 5, past the length of 4,
    // and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return refuse("it has an empty segment");
        if (segment == "." || segment == "..") return refuse("it has a '.' or '..' segment");
        start = end + 1;
    }
    return std::string(path);
}

std::optional<fs::path> Resources::FindFile(std::string_view path,
                                            const std::vector<std::string_view>& extensions) {
    auto checked = CheckPath(path);
    if (!checked) return std::nullopt;
    // A name with a known extension is first tried as it stands. If there is no such file, the
    // extensions are still appended, so "a.png" can also lead to "a.png.png".
    if (HasKnownExtension(*checked))
        if (auto file = ExistingInside(*checked)) return file;
    // The order of the list is the order of preference: with both "hero.png" and "hero.jpg"
    // present, a request for "hero" as a picture gives the PNG.
    for (std::string_view ext : extensions)
        if (auto file = ExistingInside(*checked + std::string(ext))) return file;
    return std::nullopt;
}

bool Resources::Exists(std::string_view pathWithExtension) {
    auto checked = CheckPath(pathWithExtension);
    // The name must be complete: no extensions are tried here, unlike in FindFile.
    return checked && ExistingInside(*checked).has_value();
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view pathWithExtension) {
    auto checked = CheckPath(pathWithExtension);
    if (!checked) return std::nullopt;
    auto file = ExistingInside(*checked);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::ReadFile(const fs::path& file) {
    std::optional<OpenedFile> opened = OpenFile(file);
    if (!opened) return std::nullopt;
    if (opened->size > kMaxFileSize) {
        Log::Error("Resources: '" + file.string() + "' is too large to load");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(opened->size));
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), opened->stream.get()) != bytes.size()) {
        Log::Error("Resources: failed to read '" + file.string() + "'");
        return std::nullopt;
    }
    return bytes;
}

std::optional<Resources::OpenedFile> Resources::OpenFile(const fs::path& file) {
    // The size comes from the open descriptor rather than from a second look-up of the name, which costs
    // as much as the open itself for the many small files of a start. Plain stdio without a buffer of its
    // own: the bytes go straight to the caller, and no stream, locale or buffer is set up for each file.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    OpenedFile opened{{::fdopen(fd, "rb"), &std::fclose}, static_cast<std::uintmax_t>(info.st_size)};
    if (!opened.stream) {
        ::close(fd);
        return std::nullopt;
    }
    std::setvbuf(opened.stream.get(), nullptr, _IONBF, 0);
    return opened;
}

// Removes only the last extension: "ui/hero.idle.png" gives "hero.idle". A leading dot is part of
// the name, so ".meta" stays whole.
std::string Resources::FileNameWithoutExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = last.rfind('.');
    if (dot != std::string_view::npos && dot > 0) last = last.substr(0, dot);
    return std::string(last);
}

// FindFile tries these in order, so moving an entry changes which file wins. The lists are static,
// which keeps the returned references valid.
const std::vector<std::string_view>& Resources::ExtensionsOf(AssetType type) {
    static const std::vector<std::string_view> pictures = {".png", ".jpg", ".jpeg", ".bmp", ".tga", ".psd"};
    // A recording dropped in as WAV beside (or instead of) the built clip wins.
    static const std::vector<std::string_view> clips = {".wav", ".opus"};
    static const std::vector<std::string_view> texts = {".txt", ".json", ".bytes", ".xml",
                                                        ".csv", ".yaml", ".meta"};
    static const std::vector<std::string_view> none;
    switch (type) {
        case AssetType::Texture:
        case AssetType::Sprite:
            return pictures;
        case AssetType::AudioClip:
            return clips;
        case AssetType::Text:
            return texts;
        case AssetType::Template:
            return none;
    }
    return none;
}

Asset* Resources::LoadAsset(std::string_view rawPath, AssetType type) {
    if (type == AssetType::Template) {
        // Templates live in code, not in the folder; their paths are checked all the same.
        auto checked = CheckPath(rawPath);
        if (!checked) return nullptr;
        if (Asset* a = Cached(type, *checked)) return a;
        return Remember(type, *checked, LoadTemplate(*checked));
    }
    if (type == AssetType::Sprite) {
        // Sprites are kept in the sheet table, not in the cache; a request for a single sprite
        // gets the first one of the sheet.
        auto sprites = LoadSprites(rawPath);
        return sprites.empty() ? nullptr : sprites.front();
    }
    auto checked = CheckPath(rawPath);
    if (!checked) return nullptr;
    if (Asset* a = Cached(type, *checked)) return a;
    if (S().damaged.count({type, *checked})) return nullptr;
    switch (type) {
        case AssetType::Texture:
            return Remember(type, *checked, LoadTexture(*checked));
        case AssetType::Text:
            return Remember(type, *checked, LoadText(*checked));
        case AssetType::AudioClip:
            return Remember(type, *checked, LoadClip(*checked));
        // Sprites and templates have returned above.
        default:
            return nullptr;
    }
}

std::vector<Sprite*> Resources::LoadSprites(std::string_view rawPath) {
    auto checked = CheckPath(rawPath);
    if (!checked) return {};
    // Loading through the cache keeps the picture shared between texture and sprite requests, and
    // a damaged picture yields no sprites.
    Texture* texture = Load<Texture>(*checked);
    if (!texture) return {};
    auto& sheet = S().sheets[*checked];
    // The old sprites are reused only if all are alive and cut from this very texture object. If
    // one was destroyed, or the picture was unloaded and loaded again, the whole sheet is cut
    // anew.
    const bool intact = !sheet.empty() &&
                        std::all_of(sheet.begin(), sheet.end(),
                                    [&](const Handle<Sprite>& h) { return h && h->GetTexture() == texture; });
    std::vector<Sprite*> out;
    if (intact) {
        for (const auto& h : sheet) out.push_back(h.Get());
        return out;
    }
    // Survivors of a broken sheet are destroyed, so pointers to them from an earlier call end
    // here.
    for (const auto& h : sheet)
        if (Sprite* s = h.Get()) AssetStore::Destroy(*s);
    sheet.clear();
    // These defaults are what the picture is cut with when it has no ".meta" file beside it.
    SpriteMeta meta;
    if (auto file = FindFile(*checked, ExtensionsOf(AssetType::Texture))) {
        fs::path metaFile = *file;
        metaFile += ".meta";
        if (auto bytes = ReadFile(metaFile)) {
            std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
            meta = SpriteSheet::Read(text, texture->Height());
        }
    }
    out = SpriteSheet::Cut(*texture, meta, texture->Name());
    for (Sprite* s : out) sheet.emplace_back(s);
    return out;
}

void Resources::RegisterTemplate(std::string path, ObjectTemplate::Factory factory) {
    if (!CheckPath(path)) return;
    // Without this the next load would return the template made from the former factory. It has to
    // precede the next line, which moves `path` away.
    S().cache.erase({AssetType::Template, path});
    S().templates[std::move(path)] = std::move(factory);
}

bool Resources::HasTemplate(std::string_view path) {
    return S().templates.find(path) != S().templates.end();
}

// Destroys the asset whether or not anything still uses it. The tables are cleaned first, while
// the handles can still be compared with its address.
void Resources::UnloadAsset(Asset& asset) {
    for (auto it = S().sheets.begin(); it != S().sheets.end();) {
        bool ofThis = false;
        for (const auto& h : it->second)
            if (h && (h.Get() == &asset || h->GetTexture() == &asset)) ofThis = true;
        // Only a picture takes its sprites along. When a single sprite is unloaded its sheet entry
        // stays, and LoadSprites then finds the sheet incomplete and cuts it again.
        if (ofThis && dynamic_cast<Texture*>(&asset)) {
            for (const auto& h : it->second)
                if (Sprite* s = h.Get()) AssetStore::Destroy(*s);
            it = S().sheets.erase(it);
        } else {
            ++it;
        }
    }
    // Entries whose asset is already gone are swept out in the same pass.
    for (auto it = S().cache.begin(); it != S().cache.end();)
        it = (it->second.Get() == &asset || !it->second) ? S().cache.erase(it) : std::next(it);
    AssetStore::Destroy(asset);
}

namespace {

/// The unused-asset pass over the pictures and sprites that `concerns` picks (all when it is empty).
std::size_t UnloadUnused(const std::function<bool(const Asset&)>& concerns) {
    std::set<const Asset*> used;
    if (Engine* engine = Engine::Current())
        for (std::size_t i = 0; i < engine->RootCount(); ++i) CollectUsed(engine->Root(i), used);
    auto picked = [&](const Asset& a) { return !concerns || concerns(a); };
    std::size_t destroyed = 0;
    // The sprites of one sheet live and go together: one in use keeps the sheet and its picture.
    for (auto& [path, sheet] : S().sheets) {
        const bool inUse = std::any_of(sheet.begin(), sheet.end(),
                                       [&](const Handle<Sprite>& h) { return h && used.count(h.Get()); });
        const bool ofPicked = std::any_of(sheet.begin(), sheet.end(), [&](const Handle<Sprite>& h) {
            return h && (picked(*h) || (h->GetTexture() && picked(*h->GetTexture())));
        });
        if (inUse || !ofPicked) {
            for (const auto& h : sheet)
                if (h) used.insert(h->GetTexture());
            continue;
        }
        for (const auto& h : sheet) {
            if (Sprite* s = h.Get()) {
                AssetStore::Destroy(*s);
                ++destroyed;
            }
        }
    }
    // A picture stays while any sprite that lives on uses it: sprites of sheets in use, and sprites made
    // elsewhere from a loaded picture (an atlas's, say), which this pass never destroys.
    AssetStore::ForEach<Sprite>([&](const Sprite& s) {
        if (const Texture* t = s.GetTexture()) used.insert(t);
    });
    // So does a picture that a material draws with (another page's list may have given it).
    AssetStore::ForEach<Material>([&](const Material& m) {
        if (const Texture* t = m.MainTexture()) used.insert(t);
    });
    for (auto it = S().cache.begin(); it != S().cache.end();) {
        Asset* a = it->second.Get();
        const bool picture = it->first.first == AssetType::Texture;
        if (a && picture && picked(*a) && !used.count(a)) {
            AssetStore::Destroy(*a);
            ++destroyed;
            a = nullptr;
        }
        it = a ? std::next(it) : S().cache.erase(it);
    }
    for (auto it = S().sheets.begin(); it != S().sheets.end();) {
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Handle<Sprite>& h) { return !h; }),
                   list.end());
        it = list.empty() ? S().sheets.erase(it) : std::next(it);
    }
    return destroyed;
}

}  // namespace

std::size_t Resources::UnloadUnusedAssets() {
    // The null becomes an empty function, which stands for every picture and sprite.
    return UnloadUnused(nullptr);
}

void Resources::SetPictureFieldWalker(PictureFieldWalker walker) {
    S().pictureFields = walker;
}

// Gives up one claim rather than forcing the asset out: a picture or sprite that the scene still
// uses survives the call.
void Resources::ReleaseAsset(Asset& asset) {
    const auto* sprite = dynamic_cast<const Sprite*>(&asset);
    // Other types have no usage marking, so they are unloaded at once.
    if (!sprite && !dynamic_cast<const Texture*>(&asset)) {
        UnloadAsset(asset);
        return;
    }
    // A sprite's claim is one on its picture too.
    const Asset* picture = sprite ? sprite->GetTexture() : &asset;
    // The scene is still searched in full; the filter only narrows what may be destroyed to this
    // asset, its picture and the sheets they belong to.
    UnloadUnused([&](const Asset& a) { return &a == &asset || &a == picture; });
}

void Resources::Reset() {
    // Waits for running decodes, as in SetFolder. Unlike there, the folder and what is known about
    // it stay, while the registered templates go.
    S().prefetched.clear();
    S().cache.clear();
    S().sheets.clear();
    S().damaged.clear();
    S().templates.clear();
}

}  // namespace ss
