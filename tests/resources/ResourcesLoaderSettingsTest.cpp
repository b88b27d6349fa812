/*
 * Checks that a page's pictures and materials are loaded when its node becomes active, written
 * into the listed targets, and cleared and handed back when it is hidden. Fields are reached by
 * their registered names, so the fixture registers the test components first. It also installs a
 * shared loader that counts Unload calls per object, which shows whether a picture was handed back
 * once or twice. Tests build pages inactive and fill their lists before activating them, because
 * activation starts the load.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/assets/Material.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/TextureWidget.h"
#include "resources/ReflectionLoader.h"
#include "resources/ResourcesLoaderDefault.h"
#include "resources/ResourcesLoaderSettingsWidget.h"

namespace ss {
namespace {

using testing::Picture;

// Has one field of each shape that is written by name: a single handle, an array and a list, for
// textures and sprites.
class Holder : public Component {
    SS_COMPONENT(Holder)
    Handle<Texture> tex;
    Handle<Sprite> spr;
    std::vector<Handle<Texture>> texArray;
    std::vector<Handle<Sprite>> sprList;
};

/// Of a type derived from a fixed-accessor kind: served by field name.
class FancyRenderer : public SpriteRenderer {
    SS_COMPONENT(FancyRenderer)
};

class PageResources : public ResourcesLoaderSettingsWidget {
    SS_COMPONENT(PageResources)
};

// The texture counterpart of FancyRenderer: being a derived type, it is filled through the field
// name its target gives.
class FancyTexture : public TextureWidget {
    SS_COMPONENT(FancyTexture)
};

/// The default loader, counting what it is asked to unload.
class CountingLoader : public ResourcesLoaderDefault {
  public:
    // Keeps a reference to the fixture's map, so the loader has to be gone before the map is.
    explicit CountingLoader(std::map<const Object*, int>& counts) : unloads(counts) {}
    void Unload(Object* resource) override {
        // The address serves only as a key, so counts stay usable after the object is destroyed.
        ++unloads[resource];
        ResourcesLoaderDefault::Unload(resource);
    }
    std::map<const Object*, int>& unloads;
};

class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest() : folder("settings") {
        // The array and the list are both vectors of handles; the extra `true` on `sprList` is
        // what tells them apart.
        Reflection::Register<Holder>("Holder")
            .Member("tex", &Holder::tex)
            .Member("spr", &Holder::spr)
            .Member("texArray", &Holder::texArray)
            .Member("sprList", &Holder::sprList, true);
        // Naming the base makes inherited fields, such as "sprite", reachable on the derived type.
        Reflection::Register<FancyRenderer>("FancyRenderer").Base("SpriteRenderer");
        Reflection::Register<FancyTexture>("FancyTexture").Base("TextureWidget");
        Resources::SetFolder(folder.Path());
        folder.Write("Menu/background.png", Picture(8, 8));
        folder.Write("Menu/background.png.meta", testing::Meta({{"star", 0, 0, 4, 4}, {"moon", 4, 4, 4, 4}}));
        folder.Write("Menu/other.png", Picture(4, 4));
        ResourcesLoaderBase::SetShared(std::make_unique<CountingLoader>(unloads));
    }
    ~SettingsTest() override {
        // Removes the counting loader first, while the map it writes to still exists.
        ResourcesLoaderBase::ResetShared();
        Resources::Reset();
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        AssetStore::Clear();
    }
    // LoadedTexture stays empty here; a page fills it when it loads, or a test sets it by hand.
    AssetToLoad Entry(const std::string& path, std::vector<ObjectToAttach> targets) {
        AssetToLoad a;
        a.Path = path;
        a.ObjectsToLoading = std::move(targets);
        return a;
    }
    // No positions means a plain field. Otherwise a true at index i selects element i, so {false,
    // true} writes element 1 alone. `sprite` names the sprite to take from the picture.
    static ObjectToAttach Target(Component& c, std::string field, std::vector<bool> positions = {},
                                 std::string sprite = {}) {
        ObjectToAttach o;
        o.Component = &c;
        o.FieldName = std::move(field);
        o.PositionsInCollection = std::move(positions);
        o.SpriteName = std::move(sprite);
        return o;
    }
    std::map<const Object*, int> unloads;
    Engine engine;
    testing::TempFolder folder;
};

TEST_F(SettingsTest, ReflectionFillsFieldsArraysAndListsAtChosenPositions) {
    Holder& h = Node::Create("H").AddComponent<Holder>();
    Texture& old = AssetStore::Create<Texture>(1, 1);
    // Two elements against the three positions used below, which forces a new array; the four
    // elements of `sprList` exceed its two positions, so that list is kept.
    h.texArray = {&old, &old};
    Sprite& keep = AssetStore::Create<Sprite>(old, Rect{0, 0, 1, 1});
    h.sprList = {nullptr, nullptr, nullptr, &keep};
    AssetToLoad asset = Entry("Menu/background.png", {});
    // Set by hand, because these calls go straight to ReflectionLoader and no page does the
    // loading.
    asset.LoadedTexture = Resources::Load<Texture>("Menu/background");

    ReflectionLoader::SetImageWithReflection(Target(h, "tex"), asset);
    ReflectionLoader::SetImageWithReflection(Target(h, "spr", {}, "moon"), asset);
    ReflectionLoader::SetImageWithReflection(Target(h, "texArray", {true, false, true}), asset);
    ReflectionLoader::SetImageWithReflection(Target(h, "sprList", {false, true}, "star"), asset);
    EXPECT_EQ(h.tex.Get(), asset.LoadedTexture.Get());
    ASSERT_TRUE(h.spr);
    EXPECT_EQ(h.spr->Name(), "moon");
    // A shorter array is replaced by a new one: the old element at 1 is not copied.
    ASSERT_EQ(h.texArray.size(), 3u);
    EXPECT_EQ(h.texArray[0].Get(), asset.LoadedTexture.Get());
    EXPECT_FALSE(h.texArray[1]);
    EXPECT_EQ(h.texArray[2].Get(), asset.LoadedTexture.Get());
    // A longer list keeps its extra elements.
    ASSERT_EQ(h.sprList.size(), 4u);
    EXPECT_EQ(h.sprList[1]->Name(), "star");
    EXPECT_EQ(h.sprList[3].Get(), &keep);

    // The field held "moon" until now, so an unknown sprite name empties it rather than leaving
    // the old value.
    ReflectionLoader::SetImageWithReflection(Target(h, "spr", {}, "nothing"), asset);
    EXPECT_FALSE(h.spr);  // no sprite of that name: nothing assigned

    // Clears the chosen positions only: element 0 is emptied and element 2 keeps its texture.
    ReflectionLoader::ResetImageWithReflection(Target(h, "texArray", {true, false, false}));
    EXPECT_FALSE(h.texArray[0]);
    EXPECT_TRUE(h.texArray[2]);
    ReflectionLoader::ResetImageWithReflection(Target(h, "tex"));
    EXPECT_FALSE(h.tex);

    LogCapture log;
    ReflectionLoader::SetImageWithReflection(Target(h, "missing"), asset);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "has no field 'missing'"), 1);
}

TEST_F(SettingsTest, LoadsThePagePicturesAndHandsEachBackOnce) {
    Node& page = Node::Create("Page");
    // Keeps the list component from loading before its entries are filled in.
    page.SetActive(false);
    Holder& h = page.CreateChild("H").AddComponent<Holder>();
    SpriteRenderer& exact = page.CreateChild("R").AddComponent<SpriteRenderer>();
    TextureWidget& widget = page.CreateChild("T").AddComponent<TextureWidget>();
    FancyTexture& fancy = page.CreateChild("FT").AddComponent<FancyTexture>();
    FancyRenderer& derived = page.CreateChild("F").AddComponent<FancyRenderer>();
    Material& material = AssetStore::Create<Material>();
    PageResources& list = page.AddComponent<PageResources>();
    // The targets named "ignored" show that the fixed accessors for exactly SpriteRenderer and
    // TextureWidget do not look at the field name; the derived types need the real one.
    list.ImagesToLoad = {Entry("Menu/background.png", {Target(h, "tex"), Target(exact, "ignored", {}, "star"),
                                                       Target(derived, "sprite", {}, "moon"),
                                                       Target(widget, "ignored"), Target(fancy, "texture")}),
                         Entry("Menu/other.png", {}), Entry("", {Target(h, "spr")})};
    // A material target names no component: the picture becomes the material's main texture.
    ObjectToAttach materialTarget;
    materialTarget.Material = &material;
    list.MaterialsToLoad = {Entry("Menu/other.png", {materialTarget}), Entry("Menu/other.png", {})};
    int started = 0, finished = 0;
    list.AddLoadStarted([&] { ++started; });
    list.AddLoadFinished([&] { ++finished; });

    page.SetActive(true);  // LoadOnEnable
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    Texture* bg = list.ImagesToLoad[0].LoadedTexture.Get();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(h.tex.Get(), bg);
    EXPECT_EQ(widget.GetTexture(), bg);  // fixed accessor
    EXPECT_EQ(fancy.GetTexture(), bg);   // derived type: by field name
    ASSERT_TRUE(exact.GetSprite());
    EXPECT_EQ(exact.GetSprite()->Name(), "star");  // fixed accessor
    ASSERT_TRUE(derived.GetSprite());
    EXPECT_EQ(derived.GetSprite()->Name(), "moon");      // by field name
    EXPECT_FALSE(list.ImagesToLoad[1].LoadedTexture);    // no targets: not loaded
    EXPECT_TRUE(list.MaterialsToLoad[1].LoadedTexture);  // materials load without targets
    EXPECT_EQ(material.MainTexture(), list.MaterialsToLoad[0].LoadedTexture.Get());

    // Collected before hiding, which empties LoadedTexture. Afterwards the addresses are used as
    // map keys and not dereferenced.
    std::vector<const Object*> loaded = {bg, list.MaterialsToLoad[0].LoadedTexture.Get(),
                                         list.MaterialsToLoad[1].LoadedTexture.Get()};
    page.SetActive(false);  // UnloadOnDisable
    for (auto* lists :
         {&list.ImagesToLoad, &list.MaterialsToLoad, &list.DetectedImages, &list.DetectedMaterials})
        for (const AssetToLoad& a : *lists) EXPECT_FALSE(a.LoadedTexture);
    EXPECT_FALSE(h.tex);
    EXPECT_EQ(widget.GetTexture(), nullptr);
    EXPECT_EQ(fancy.GetTexture(), nullptr);
    EXPECT_FALSE(exact.GetSprite());
    EXPECT_FALSE(derived.GetSprite());
    EXPECT_EQ(material.MainTexture(), nullptr);
    // An address that was not handed back would read 0 here. The three pointers stand for two
    // textures, which matches the map's size.
    for (const Object* o : loaded) EXPECT_EQ(unloads[o], 1);
    // The two material entries share one cached picture: once released it reads empty for the second.
    EXPECT_EQ(unloads.size(), 2u);
}

TEST_F(SettingsTest, HidingAPageReleasesOnlyItsOwnClaimOnAPicture) {
    // Two pages show the same file; a third shows the picture an atlas draws from.
    Atlas* atlas = Atlas::Load("Menu/other");
    ASSERT_NE(atlas, nullptr);
    // Watches the atlas from outside: the sprite must still be there after the page that shows the
    // same texture is hidden.
    Handle<Sprite> atlasSprite(atlas->AddSprite("dot", {0, 0, 2, 2}));
    // Returns the widget with its picture already in place, since the load runs within
    // SetActive(true).
    auto page = [&](const std::string& name, const std::string& file) -> TextureWidget& {
        Node& node = Node::Create(name);
        node.SetActive(false);
        TextureWidget& widget = node.CreateChild("T").AddComponent<TextureWidget>();
        node.AddComponent<PageResources>().ImagesToLoad = {Entry(file, {Target(widget, "texture")})};
        node.SetActive(true);
        return widget;
    };
    TextureWidget& first = page("First", "Menu/background.png");
    TextureWidget& second = page("Second", "Menu/background.png");
    TextureWidget& third = page("Third", "Menu/other.png");
    Handle<Texture> shared(first.GetTexture());
    ASSERT_TRUE(shared);
    EXPECT_EQ(second.GetTexture(), shared.Get());
    EXPECT_EQ(third.GetTexture(), atlas->GetTexture());

    // The widget sits on a child node; its parent is the page, and hiding that starts the unload.
    first.GetNode().Parent()->SetActive(false);
    EXPECT_EQ(first.GetTexture(), nullptr);
    ASSERT_TRUE(shared) << "the second page still draws it";
    EXPECT_EQ(second.GetTexture(), shared.Get());
    EXPECT_EQ(shared->Width(), 8);

    third.GetNode().Parent()->SetActive(false);
    ASSERT_NE(atlas->GetTexture(), nullptr) << "the atlas still draws it";
    ASSERT_TRUE(atlasSprite);
    EXPECT_EQ(atlasSprite->GetTexture(), atlas->GetTexture());

    // The last claim goes: nothing refers to the picture any more, and it is released.
    second.GetNode().Parent()->SetActive(false);
    EXPECT_FALSE(shared);
    // Both textures reached Unload, the one the atlas uses included. A picture still in use is
    // therefore kept after the page has handed it back, not by leaving out the call.
    EXPECT_EQ(unloads.size(), 2u);
}

// A picture that a page hands back stays while a material of another list or a particle emitter still
// draws from it; each case hides a page that shows the same file through a texture widget or a material.
TEST_F(SettingsTest, HidingAPageKeepsAPictureThatAMaterialOrAnEmitterStillDraws) {
    // Every page in this test uses this one file, so they compete for the same texture.
    const std::string file = "Menu/background.png";
    auto page = [&](const std::string& name, bool asMaterial) -> Node& {
        Node& node = Node::Create(name);
        node.SetActive(false);
        auto& list = node.AddComponent<PageResources>();
        if (asMaterial) {
            ObjectToAttach target;
            target.Material = &AssetStore::Create<Material>();
            list.MaterialsToLoad = {Entry(file, {target})};
        } else {
            TextureWidget& widget = node.CreateChild("T").AddComponent<TextureWidget>();
            list.ImagesToLoad = {Entry(file, {Target(widget, "texture")})};
        }
        node.SetActive(true);
        return node;
    };
    for (const bool hiddenAsMaterial : {false, true}) {
        SCOPED_TRACE(hiddenAsMaterial ? "material hidden" : "texture widget hidden");
        Node& shown = page("Shown", true);
        const AssetToLoad& entry = shown.GetComponent<PageResources>()->MaterialsToLoad[0];
        // The material is not destroyed with the page's load, so it can still be read after the
        // page is hidden.
        Material* kept = entry.ObjectsToLoading[0].Material.Get();
        ASSERT_NE(kept->MainTexture(), nullptr);
        // The page loads and is hidden at once, so its release runs while `kept` is still drawing
        // the picture.
        page("Hidden", hiddenAsMaterial).SetActive(false);
        ASSERT_NE(kept->MainTexture(), nullptr);
        EXPECT_EQ(kept->MainTexture()->Width(), 8);
        // Hiding the last user also leaves the next round to start without a page showing the
        // file.
        shown.SetActive(false);
        EXPECT_EQ(kept->MainTexture(), nullptr);
    }

    Node& sparks = Node::Create("Sparks");
    ParticleEmitter& emitter = sparks.AddComponent<ParticleEmitter>();
    const std::vector<Sprite*> sheet = Resources::LoadSprites("Menu/background");
    ASSERT_FALSE(sheet.empty());
    // No page lists this sprite; the emitter's handle is the one use that must hold the picture.
    emitter.sprite = Handle<Sprite>(sheet[0]);
    page("Hidden", false).SetActive(false);
    ASSERT_TRUE(emitter.sprite) << "the emitter still draws it";
    // A surviving sprite is not enough: the texture it draws from has to be there too.
    EXPECT_NE(emitter.sprite->GetTexture(), nullptr);
}

TEST_F(SettingsTest, MissingMaterialIsLoggedAndRulesNameEachFileAndItsMeta) {
    Node& page = Node::Create("Page");
    page.SetActive(false);
    PageResources& list = page.AddComponent<PageResources>();
    // The target has no material set. That goes unnoticed until the entry is loaded.
    list.MaterialsToLoad = {Entry("A.png", {ObjectToAttach{}})};
    list.ImagesToLoad = {Entry("B.png", {})};
    // Materials come before images, each file is followed by its .meta, and each line begins with
    // a line break. Nothing has to be loaded for this, as the page is still inactive.
    EXPECT_EQ(list.GetLoadUnloadRules(),
              "\nAssets/Resources/A.png\nAssets/Resources/A.png.meta\nAssets/Resources/B.png\nAssets/"
              "Resources/B.png.meta");
    LogCapture log;
    // Must be set before activation. The page then logs nothing, and the error comes from the
    // explicit LoadAssets call.
    list.LoadOnEnable = false;
    page.SetActive(true);
    EXPECT_TRUE(log.Entries().empty());
    list.LoadAssets();
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Missing material! A.png"), 1);
}

}  // namespace
}  // namespace ss
