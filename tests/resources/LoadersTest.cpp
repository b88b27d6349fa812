/*
 * Runs the resource loaders on files written for each test: textures decoded from picture bytes,
 * sprites cut from .meta lists, bundles on disk and in memory, the static wrapper and a scale
 * factor read from JSON. The fixture points Resources at a temporary folder, and tests write
 * inputs there and load them by relative path. Folders and caches are static state, so the
 * fixture's destructor puts them back for the tests that follow. The define makes stb_image_write
 * emit its function bodies in this translation unit and must precede the first include of that
 * header.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/assets/AssetBundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/assets/StreamingAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "resources/GraphicCoefficient.h"
#include "resources/ResourcesLoaderBytes.h"
#include "resources/ResourcesLoaderDefault.h"
#include "resources/ResourcesLoaderFromAssetBundle.h"
#include "resources/ResourcesLoaderStreamingAssets.h"
#include "resources/ResourcesWrapper.h"

namespace ss {
namespace {

using testing::Picture;

// Members are destroyed after the destructor body and in reverse order, so caches and assets are
// cleared while the engine and the temporary folder still exist.
class LoaderTest : public ::testing::Test {
  protected:
    LoaderTest() : folder("loaders") { Resources::SetFolder(folder.Path() / "resources"); }
    // Also resets the streaming folder, which the derived StreamingTest sets, so that fixture
    // needs no destructor of its own.
    ~LoaderTest() override {
        ResourcesLoaderBytes::ClearCache();
        Resources::Reset();
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        StreamingAssets::SetFolder({});
        AssetStore::Clear();
    }
    // `path` is relative to the resources folder and carries the extension, while the loaders'
    // Load is given the path without it.
    void Res(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
        folder.Write("resources/" + path, bytes);
    }
    void Res(const std::string& path, std::string_view text) const {
        folder.Write("resources/" + path, text);
    }
    Engine engine;
    testing::TempFolder folder;
    ResourcesLoaderBytes bytes;
};

TEST_F(LoaderTest, BytesLoaderPrefersPngAndReadsTheWrapModeFromThePngMeta) {
    // The two pictures differ in size, so a width of 5 rather than 3 proves that the png was
    // taken.
    Res("Pics/P.jpg", Picture(3, 3, 0xff0000ff, true));
    Res("Pics/P.png", Picture(5, 4));
    Texture* t = bytes.Load<Texture>("Pics/P");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 5);
    EXPECT_EQ(t->Name(), "P");
    EXPECT_EQ(t->Filter(), FilterMode::Bilinear);
    EXPECT_NE(bytes.Load<Texture>("Pics/P"), t);  // not cached: decoded anew

    struct Case {
        const char* meta;
        TextureWrapMode expected;
    };
    // Mode 0 gives Repeat and mode 2 gives Clamp. The null entry writes no meta at all, and Clamp
    // is then the default.
    const std::vector<Case> cases = {{"    wrapMode: 0\n", TextureWrapMode::Repeat},
                                     {"    wrapMode: 2\n", TextureWrapMode::Clamp},
                                     {nullptr, TextureWrapMode::Clamp}};
    int i = 0;
    for (const Case& c : cases) {
        const std::string name = "Wrap/w" + std::to_string(i++);
        Res(name + ".png", Picture(2, 2));
        if (c.meta) Res(name + ".png.meta", std::string_view(c.meta));
        ASSERT_NE(bytes.Load<Texture>(name), nullptr);
        // Loads a second time, which decodes the file again, since nothing has put this picture in
        // the cache.
        EXPECT_EQ(bytes.Load<Texture>(name)->WrapMode(), c.expected) << name;
    }

    LogCapture log;
    // A missing file is reported under the asset path, a file that cannot be decoded under its
    // name with the extension; both give null.
    EXPECT_EQ(bytes.Load<Texture>("Pics/None"), nullptr);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Incorrect asset name:Pics/None"), 1);
    Res("Pics/bad.png", testing::Bytes("not a picture"));
    EXPECT_EQ(bytes.Load<Texture>("Pics/bad"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "the picture 'Pics/bad.png' cannot be used"), 1);
}

TEST_F(LoaderTest, BytesLoaderExtractsSpritesOnceAndFallsBackToTheWholePicture) {
    Res("Atlas/A.png", Picture(32, 16));
    // Each entry is a name, x, y, width and height, with y counted down from the top edge.
    // PixelRect counts up from the bottom: "two" ends at 16 - 8 - 8 = 0, as checked below.
    Res("Atlas/A.png.meta", testing::Meta({{"one", 0, 0, 8, 8}, {"two", 8, 8, 8, 8}}));
    Texture* atlas = bytes.Load<Texture>("Atlas/A");
    auto sprites = bytes.ExtractSprites("Atlas/A", atlas);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1]->Name(), "two");
    EXPECT_EQ(sprites[1]->PixelRect(), (Rect{8, 0, 8, 8}));
    EXPECT_EQ(sprites[1]->PixelsPerUnit(), 50);
    // Once the sprites are cached the texture argument may be null, and Load now returns the same
    // texture instead of decoding a new one.
    EXPECT_EQ(bytes.ExtractSprites("Atlas/A", nullptr), sprites);  // cached under the path
    EXPECT_EQ(bytes.Load<Texture>("Atlas/A"), atlas);

    // No sprite list: one sprite the size of the texture, named after the file.
    Res("Menu/bg.png", Picture(12, 10));
    Res("Menu/bg.png.meta", std::string_view("  spritePixelsToUnits: 40\n  sprites: []\n"));
    Texture* bg = bytes.Load<Texture>("Menu/bg");
    auto whole = bytes.ExtractSprites("Menu/bg", bg);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0]->Name(), "bg");
    EXPECT_EQ(whole[0]->PixelRect(), (Rect{0, 0, 12, 10}));
    EXPECT_EQ(whole[0]->PixelsPerUnit(), 100);  // sizes are read from "Menu/bg.meta", which is missing

    // A path with its extension: the list under "Menu/bg.png" + ext + ".meta", the size under
    // "Menu/bg.png.meta".
    auto withExtension = bytes.ExtractSprites("Menu/bg.png", bg);
    ASSERT_EQ(withExtension.size(), 1u);
    EXPECT_EQ(withExtension[0]->PixelsPerUnit(), 40);
    Res("Menu/bg.png.png.meta", testing::Meta({{"part", 0, 0, 4, 4}}));
    // The sprites cut for "Menu/bg.png" are cached by now. Unloading their texture drops them, so
    // the next call reads the list just written.
    bytes.Unload(bg);
    Texture* again = bytes.Load<Texture>("Menu/bg");
    auto listed = bytes.ExtractSprites("Menu/bg.png", again);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->Name(), "part");
}

TEST_F(LoaderTest, BytesLoaderUnloadsCachedAndUncachedPictures) {
    Res("Pics/P.png", Picture(4, 4));
    // A handle does not keep its object alive and reads empty once the object is destroyed, so it
    // can be tested after Unload, where a raw pointer would dangle.
    Handle<Texture> loose = bytes.Load<Texture>("Pics/P");
    bytes.Unload(loose.Get());
    EXPECT_FALSE(loose);

    Handle<Texture> cached = bytes.Load<Texture>("Pics/P");
    // ExtractSprites is what enters the picture in the cache. Unloading the texture then removes
    // the entry and destroys the sprites cut from it as well.
    Handle<Sprite> sprite = bytes.ExtractSprites("Pics/P", cached.Get()).at(0);
    EXPECT_EQ(ResourcesLoaderBytes::CachedCount(), 1u);
    bytes.Unload(cached.Get());
    EXPECT_EQ(ResourcesLoaderBytes::CachedCount(), 0u);
    EXPECT_FALSE(cached);
    EXPECT_FALSE(sprite);
}

TEST_F(LoaderTest, BytesLoaderFindsTheRealGameAtlas) {
    // Leaves the temporary folder for the built game resources, so this test depends on the atlas
    // that is built there.
    Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    Texture* game = bytes.Load<Texture>("Atlases/Game");
    ASSERT_NE(game, nullptr);
    auto sprites = bytes.ExtractSprites("Atlases/Game", game);
    auto key = std::find_if(sprites.begin(), sprites.end(), [](Sprite* s) { return s->Name() == "key_5"; });
    ASSERT_NE(key, sprites.end());
    EXPECT_EQ((*key)->PixelRect().width, 112);
    EXPECT_EQ((*key)->PixelRect().height, 116);
    // The sprite starts 142 pixels below the top and is 116 high, so its bottom edge is at height
    // - 258; in an atlas 1024 pixels high that would be 766.
    EXPECT_EQ((*key)->PixelRect().y, game->Height() - 142 - 116);
    EXPECT_EQ(game->WrapMode(), TextureWrapMode::Clamp);
}

TEST_F(LoaderTest, DefaultLoaderLoadsFromTheFolderAndCutsSpritesByPathWithoutExtension) {
    Res("Menu/bg.png", Picture(6, 6));
    Res("Menu/bg.png.meta", testing::Meta({{"s", 0, 0, 3, 3}}));
    ResourcesLoaderDefault loader;
    Texture* t = loader.Load<Texture>("Menu/bg");
    ASSERT_NE(t, nullptr);
    // Takes the path with its extension and no texture, and still finds the list in
    // "Menu/bg.png.meta".
    auto sprites = loader.ExtractSprites("Menu/bg.png", nullptr);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->Name(), "s");
    Res("top.png", Picture(2, 2));
    EXPECT_EQ(loader.ExtractSprites("top.png", nullptr).size(), 1u);  // "/top": no directory
    Handle<Texture> h = t;
    loader.Unload(t);
    EXPECT_FALSE(h);
}

class StreamingTest : public LoaderTest {
  protected:
    // Only names the folder; Bundle creates it before writing. The base class is already
    // constructed here, so `folder` can be used.
    StreamingTest() { StreamingAssets::SetFolder(folder.Path() / "StreamingAssets"); }
    // Each pair is an asset name and a picture width. The height is always 2, so the width is what
    // tells assets apart in the tests, and the order of the pairs matters where several names
    // match.
    void Bundle(const std::string& name, const std::vector<std::pair<std::string, int>>& pictures) {
        AssetBundleWriter writer;
        for (const auto& [asset, width] : pictures) writer.Add(asset, AssetType::Texture, Picture(width, 2));
        std::filesystem::create_directories(StreamingAssets::Folder());
        ASSERT_TRUE(writer.Write(StreamingAssets::Folder() / name));
    }
};

TEST_F(StreamingTest, FindsAssetsByTheBeginningOfTheirLowerCasedName) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    Bundle("menu", {{"assets/resources/menu/bg2.png", 7}, {"assets/resources/menu/bg.png", 5}});
    Bundle("StreamingAssets", {});
    LogCapture log;
    ResourcesLoaderStreamingAssets loader;
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "Can't find StreamingAssetsHelper."), 1);
    // The bundle named "StreamingAssets", like the folder itself, is left out of the names.
    EXPECT_EQ(loader.AllBundleNames(), std::vector<std::string>{"menu"});

    loader.LoadBundles({"menu"}, true);
    // "menu" is already loaded and is not added twice; "missing" logs an error and adds nothing,
    // so one bundle remains.
    loader.LoadBundles({"menu", "missing"}, false);
    ASSERT_EQ(loader.GetLoadedAssetBundles().size(), 1u);
    EXPECT_EQ(loader.LoadedFileNames(), std::vector<std::string>{"menu"});

    // The name becomes "assets/resources/menu/bg", and the first asset that begins with it is
    // taken, here the picture 7 pixels wide rather than the one of 5.
    Texture* bg = loader.Load<Texture>("Menu/Bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->Width(), 7);  // "bg2.png" comes first and begins with the name too
    EXPECT_EQ(loader.ExtractSprites("Menu/Bg.png", nullptr).size(), 1u);
    EXPECT_EQ(loader.Load<Texture>("Menu/Nope"), nullptr);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Incorrect asset name:assets/resources/menu/nope"), 1);

    loader.UnloadBundle("menu", true);
    EXPECT_EQ(log.Count(LogLevelKind::Info, "Unloading Bundle menu"), 1);
    EXPECT_TRUE(loader.GetLoadedAssetBundles().empty());
    EXPECT_TRUE(loader.LoadedFileNames().empty());
    EXPECT_EQ(loggedErrors.CountContaining(LogLevelKind::Error, "/StreamingAssets/missing'"), 1);
}

TEST_F(StreamingTest, BrokenBundleIsNotListedAsLoaded) {
    std::filesystem::create_directories(StreamingAssets::Folder());
    folder.Write("StreamingAssets/broken", std::string_view("SSBUNDLE garbage"));
    ResourcesLoaderStreamingAssets loader;
    LogCapture log;
    // The first name leads to a file whose index cannot be read; the second leaves the folder and
    // is refused by its name. Each has its own error, and neither is listed.
    loader.LoadBundles({"broken", "../resources/x"}, false);
    EXPECT_TRUE(loader.GetLoadedAssetBundles().empty());
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "AssetBundle: broken index in 'broken'"), 1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "refused bundle name"), 1);
}

/// A bundle in memory named `name` holding one picture `width` pixels wide under `asset`.
AssetBundle& MemoryBundle(const std::string& name, const std::string& asset, int width) {
    AssetBundleWriter writer;
    writer.Add(asset, AssetType::Texture, Picture(width, 2));
    AssetBundle* bundle = AssetBundle::LoadFromMemory(writer.Build(), name);
    // EXPECT rather than ASSERT, because ASSERT can be used only in functions that return void.
    EXPECT_NE(bundle, nullptr);
    return *bundle;
}

// The asset-bundle loader keeps the list it is handed: a new list replaces it without unloading the old
// bundles, and UnloadAllAssetBundles unloads those of the list, with what was loaded from them, and
// empties it.
TEST_F(LoaderTest, AssetBundleLoaderKeepsAndUnloadsTheBundlesItIsHanded) {
    ResourcesLoaderFromAssetBundle loader;
    // Held through handles, so the test can see which bundles outlive a change of the list.
    Handle<AssetBundle> menu = &MemoryBundle("menu", "assets/resources/menu/bg.png", 4);
    Handle<AssetBundle> extra = &MemoryBundle("extra", "assets/resources/extra/star.png", 6);
    EXPECT_FALSE(loader.IsAssetBundleLoaded("menu"));

    loader.SetAssetBundles({menu, extra});
    EXPECT_TRUE(loader.IsAssetBundleLoaded("menu"));
    EXPECT_TRUE(loader.IsAssetBundleLoaded("extra"));
    // Bundle names are compared with their case.
    EXPECT_FALSE(loader.IsAssetBundleLoaded("Menu"));
    loader.SetAssetBundles({extra});
    EXPECT_FALSE(loader.IsAssetBundleLoaded("menu"));
    EXPECT_TRUE(menu) << "left out of the list, not unloaded";

    Handle<Texture> star = extra->LoadAsset<Texture>("assets/resources/extra/star.png");
    ASSERT_TRUE(star);
    // The list now holds just "extra", so "menu", replaced earlier, has to survive this call.
    loader.UnloadAllAssetBundles();
    EXPECT_FALSE(loader.IsAssetBundleLoaded("extra"));
    EXPECT_FALSE(extra);
    EXPECT_FALSE(star) << "unloaded with its bundle";
    EXPECT_TRUE(menu);
    loader.UnloadAllAssetBundles();  // an empty list: nothing to do
    EXPECT_TRUE(menu);
}

// Whatever bundles it holds, the asset-bundle loader loads by path from the built-in resources and cuts
// sprites as the default loader does; a missing resource and every full-path lookup fail loudly.
TEST_F(LoaderTest, AssetBundleLoaderLoadsBuiltInResourcesAndItsLookupsFail) {
    Res("Menu/bg.png", Picture(6, 6));
    Res("Menu/bg.png.meta", testing::Meta({{"s", 0, 0, 3, 3}}));
    ResourcesLoaderFromAssetBundle loader;
    // The bundle has a picture for the same path but 4 pixels wide, against 6 for the built-in
    // one, so the width shows the source.
    loader.SetAssetBundles({&MemoryBundle("menu", "assets/resources/menu/bg.png", 4)});
    Texture* bg = loader.Load<Texture>("Menu/bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->Width(), 6) << "the built-in picture, not the bundle's";
    ASSERT_EQ(loader.ExtractSprites("Menu/bg.png", nullptr).size(), 1u);
    EXPECT_EQ(loader.ExtractSprites("Menu/bg.png", nullptr)[0]->Name(), "s");
    Handle<Texture> kept = bg;
    // The default loader destroys the texture at this point; this one leaves it alone.
    loader.Unload(bg);
    EXPECT_TRUE(kept) << "Unload does nothing";

    LogCapture log;
    EXPECT_EQ(loader.Load<Texture>("Menu/none"), nullptr);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Incorrect asset name:Menu/none"), 1);
    // Both lookups lower-case the path before they report it, so the single and the multiple form
    // log the same text and the count is 2.
    EXPECT_EQ(loader.FindAssetByFullPath("Assets/Resources/Menu/BG", AssetType::Texture), nullptr);
    EXPECT_TRUE(loader.FindAssetsByFullPath("Assets/Resources/Menu/BG", AssetType::Sprite).empty());
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Incorrect asset name:assets/resources/menu/bg"), 2);
}

TEST_F(LoaderTest, WrapperLoadsBytesWithOrWithoutThePngEnding) {
    Res("Pics/only.png", Picture(3, 2));
    // The load type is static and would carry over into later tests, so it is set back to Default
    // further down.
    ResourcesWrapper::SetLoadType(ResourcesLoadType::Bytes);
    Texture* t = ResourcesWrapper::Load("Pics/only", TextureFormat::RGBA32, FilterMode::Bilinear);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 3);
    EXPECT_EQ(ResourcesWrapper::TexturesFromBytesCount(), 1u);
    Handle<Texture> h = t;
    ResourcesWrapper::UnloadAsset(t);
    EXPECT_FALSE(h);
    EXPECT_EQ(ResourcesWrapper::TexturesFromBytesCount(), 0u);
    // A file that does not exist gives null, and the final count of 0 shows that it was not
    // recorded as a loaded texture either.
    EXPECT_EQ(ResourcesWrapper::LoadBytes("Pics/none", TextureFormat::RGBA32, FilterMode::Point), nullptr);
    ResourcesWrapper::SetLoadType(ResourcesLoadType::Default);
    EXPECT_NE(ResourcesWrapper::Load("Pics/only", TextureFormat::RGBA32, FilterMode::Bilinear), nullptr);
    EXPECT_EQ(ResourcesWrapper::TexturesFromBytesCount(), 0u);
}

TEST_F(LoaderTest, GraphicCoefficientReadsACommaDecimal) {
    LogCapture log;
    // Without an argument the coefficient's own path is used. No such file was written here, which
    // gives 1 without any log entry.
    EXPECT_EQ(GraphicCoefficient::GetCoefficient(), 1.0f);  // no scaling rules
    EXPECT_TRUE(log.Entries().empty());

    struct Case {
        std::string_view json;
        float expected;
    };
    // The value must be a quoted string with a comma as its decimal sign. A point does not act as
    // one, so "1.25" reads as 125. Text that is not JSON, an unquoted number and letters all fall
    // back to 1.
    const std::vector<Case> cases = {{R"({"scaleCoeff":"1,25"})", 1.25f},
                                     {R"({"scaleCoeff":"1.25"})", 125.0f},
                                     {R"({"other":1,"scaleCoeff":"0,8"})", 0.8f},
                                     {"scaleCoeff: 1,25", 1.0f},
                                     {R"({"scaleCoeff":1.25})", 1.0f},
                                     {R"({"scaleCoeff":"a,b"})", 1.0f}};
    int i = 0;
    for (const Case& c : cases) {
        // Each case gets a file of its own, so none can be served the text loaded for an earlier
        // one.
        const std::string name = "Rules" + std::to_string(i++);
        Res("Sub/" + name + ".json", c.json);
        EXPECT_FLOAT_EQ(GraphicCoefficient::GetCoefficient("./Assets/Resources/Sub/" + name + ".json"),
                        c.expected)
            << c.json;
    }
    // Drops what the cases logged, so that the size check at the end counts this call alone. A
    // path outside Assets/Resources is an error and gives 1.
    log.Clear();
    EXPECT_EQ(GraphicCoefficient::GetCoefficient("./Assets/Other/ScalingRules.json"), 1.0f);
    EXPECT_EQ(
        log.Count(LogLevelKind::Error, "GraphicCoefficient.GetCoefficient:Insert correct path for jsonPath."),
        1);
    EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
}  // namespace ss
