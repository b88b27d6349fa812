/*
 * Exercises the resource loader and the asset bundle reader on files and bytes made up by each
 * test. The fixture points Resources at a temporary folder, the tests write files there and load
 * them by path, then compare contents, pointer identity and the number of logged errors. Resources
 * and AssetStore are shared state that outlives a test, so the fixture's destructor puts both
 * back. The bundle tests use no fixture: they build bundles in memory and clear the store
 * themselves. The macro has to precede the includes for stb_image_write to emit its function
 * bodies in this source file.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../resources/TestFiles.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleWriter.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "resources/SpriteMetaReader.h"

namespace ss {
namespace {

using testing::Bytes;
using testing::Picture;

// Stands in for a scene component that shows assets. The handles let the unloading test mark a
// texture or sprite as in use, and the two integers let the template test tell whether Awake ran
// before or after the factory filled the component in.
class Shows : public Component {
    SS_COMPONENT(Shows)
    Handle<Texture> picture;
    Handle<Sprite> sprite;
    int size = 0;
    // -1 means Awake has not run. It differs from the default size of 0, so waking too early (0)
    // and not waking at all (-1) can be told apart.
    int sizeAtAwake = -1;

  protected:
    // Takes a snapshot instead of setting a flag, so the value shows which state the component was
    // in when it woke.
    void Awake() override { sizeAtAwake = size; }
};

// Gives each test an engine and an empty resource folder of its own. The engine is declared before
// the folder, so it is built first and destroyed last.
class ResourcesTest : public ::testing::Test {
  protected:
    ResourcesTest() : folder("resources-folder") {
        // Both handle members are registered by name through member pointers; a handle added to
        // Shows needs its own line here to be known to Reflection. The integers are left out
        // because the tests read them directly.
        Reflection::Register<Shows>("Shows")
            .Member("picture", &Shows::picture)
            .Member("sprite", &Shows::sprite);
        // Needed before a sheet with a .meta file is loaded; the bundle test that cuts sprites
        // installs it for itself, having no fixture.
        SpriteMetaReader::Install();
        Resources::SetFolder(folder.Path());
    }
    // The body runs before the members are destroyed, so Resources is already turned away from the
    // temporary folder when that folder goes.
    ~ResourcesTest() override {
        Resources::Reset();
        // Back to the content build's folder, so code that runs later in this process does not
        // look in a folder that no longer exists.
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        // Pointers a test got from Load must not be used past this point.
        AssetStore::Clear();
    }
    Engine engine;
    testing::TempFolder folder;
};

TEST_F(ResourcesTest, ClipsLoadFromOggOpusAndADroppedInWavWins) {
    // ReadFile takes the path as given and is not bound to the folder set for Load: this file lies
    // in the build's resources while the fixture's folder is set.
    const auto opus =
        Resources::ReadFile(std::filesystem::path(STARSUMS_BUILD_RESOURCES) / "Numbers" / "3.opus");
    ASSERT_TRUE(opus);
    folder.Write("Numbers/3.opus",
                 std::string_view(reinterpret_cast<const char*>(opus->data()), opus->size()));
    // The same valid Opus bytes are stored as 3 and 4. The second clip can therefore only turn out
    // differently because of the .wav lying beside it.
    folder.Write("Numbers/4.opus",
                 std::string_view(reinterpret_cast<const char*>(opus->data()), opus->size()));
    folder.Write("Numbers/4.wav", testing::Wav(160));
    AudioClip* built = Resources::Load<AudioClip>("Numbers/3");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->File().extension(), ".opus");
    EXPECT_EQ(built->Frequency(), 48000);
    // 4800 frames at 48000 Hz are a tenth of a second, a low bar that an empty or cut-off clip
    // would still miss.
    EXPECT_GT(built->Frames(), 4800u);
    AudioClip* recorded = Resources::Load<AudioClip>("Numbers/4");
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->File().extension(), ".wav");

    LogCapture log;
    // Starts with the Ogg page marker but has no Opus header behind it, so looking at the first
    // four bytes alone would not be enough to refuse it.
    folder.Write("Numbers/5.opus", std::string_view("OggS but not really"));
    EXPECT_EQ(Resources::Load<AudioClip>("Numbers/5"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "'Numbers/5' is damaged or not a Ogg Opus sound"), 1);
}

// ReadFile returns an optional, so "could not be read" stays distinct from the contents of a file
// that was read. Folders, pipes and missing files all give no value.
TEST_F(ResourcesTest, FilesAreReadWholeOnlyWhenTheyAreRegularFiles) {
    folder.Write("text.txt", std::string_view("three apples"));
    folder.Write("empty.txt", std::string_view(""));
    std::filesystem::create_directory(folder.Path() / "Folder");
    // Opening a pipe to read would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.opus").c_str(), 0600), 0);
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"text.txt", "three apples"},
        {"empty.txt", ""},
        {"Folder", {}},
        {"pipe.opus", {}},
        {"missing.txt", {}}};
    // The ASSERT on has_value comes first because the comparison below dereferences expected: once
    // both sides agree, a present bytes guarantees a present expected.
    for (const auto& [name, expected] : cases) {
        const auto bytes = Resources::ReadFile(folder.Path() / name);
        ASSERT_EQ(bytes.has_value(), expected.has_value()) << name;
        if (bytes) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *expected) << name;
        }
    }
    // OpenOpus opens files on its own path, so it needs the same check for regular files. Without
    // it this line would hang on the pipe instead of failing.
    EXPECT_FALSE(AudioClip().OpenOpus(folder.Path() / "pipe.opus"));
    EXPECT_FALSE(AudioClip().OpenOpus(folder.Path() / "Folder"));

    // Sparse: its size is all that is read before it is refused.
    const std::filesystem::path large = folder.Path() / "large.bytes";
    folder.Write("large.bytes", std::string_view("x"));
    // (512 << 20) + 1 is 536870913 bytes, one more than 512 MiB. Growing the file by resizing
    // avoids writing that much data in the test.
    std::filesystem::resize_file(large, (512ull << 20) + 1);
    LogCapture log;
    EXPECT_FALSE(Resources::ReadFile(large));
    // Counted before OpenOpus meets the same file, so whatever that call logs does not enter the
    // count.
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "large.bytes' is too large to load"), 1);
    EXPECT_FALSE(AudioClip().OpenOpus(large));
}

// The same resource path is loaded under every folder in turn, so an asset still cached from the
// folder before would show up as the wrong text.
TEST_F(ResourcesTest, EachFolderSetIsLookedInEvenOneThatAppearsLater) {
    const testing::TempFolder other("resources-other");
    other.Write("Data/info.txt", std::string_view("other"));
    folder.Write("Data/info.txt", std::string_view("first"));
    // Not created yet: the folder is set while it does not exist, and the load there must come
    // back empty-handed.
    const std::filesystem::path later = folder.Path() / "later";
    for (const auto& [set, expected] : std::vector<std::pair<std::filesystem::path, std::string>>{
             {folder.Path(), "first"}, {other.Path(), "other"}, {later, ""}}) {
        Resources::SetFolder(set);
        const TextAsset* text = Resources::Load<TextAsset>("Data/info");
        // A null result is replaced by the fallback text, which lets the folder that does not
        // exist go through the same comparison as the others.
        EXPECT_EQ(text ? text->Text() : "", expected) << set;
    }
    // There is no SetFolder between this write and the next load. Neither the missing folder nor
    // the earlier miss may therefore be remembered, or the new file would stay unseen.
    folder.Write("later/Data/info.txt", std::string_view("later"));
    const TextAsset* text = Resources::Load<TextAsset>("Data/info");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "later");
}

// Caching is checked by pointer identity: a second load of the same path and type must return the
// same object, not an equal copy.
TEST_F(ResourcesTest, LoadsEachKindByPathWithoutExtensionAndCachesIt) {
    folder.Write("Data/info.json", std::string_view("{\"a\":1}"));
    // Width and height differ so that a mix-up of the two would be noticed below.
    folder.Write("Atlases/A.png", Picture(8, 4));
    folder.Write("Atlases/A.png.meta", std::string_view("meta text"));
    folder.Write("Sounds/ding.wav", testing::Wav(160));

    TextAsset* text = Resources::Load<TextAsset>("Data/info");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "{\"a\":1}");
    EXPECT_EQ(Resources::Load<TextAsset>("Data/info"), text);

    // Raw-byte resources are named with their full file name.
    TextAsset* png = Resources::Load<TextAsset>("Atlases/A.png");
    ASSERT_NE(png, nullptr);
    // Picture is called again for the comparison, which relies on it giving equally long output
    // for equal sizes. The text asset holds the encoded file, not decoded pixels.
    EXPECT_EQ(png->Bytes().size(), Picture(8, 4).size());
    ASSERT_NE(Resources::Load<TextAsset>("Atlases/A.png.meta"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Atlases/A.png.meta")->Text(), "meta text");

    Texture* texture = Resources::Load<Texture>("Atlases/A");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_EQ(texture->Name(), "A");
    EXPECT_EQ(Resources::Load<Texture>("Atlases/A"), texture);

    AudioClip* clip = Resources::Load<AudioClip>("Sounds/ding");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "ding");
    EXPECT_EQ(clip->Frames(), 160u);

    LogCapture log;
    // A plain miss is silent, unlike a refused path or a damaged file, each of which logs one
    // error.
    EXPECT_EQ(Resources::Load<Texture>("Atlases/Missing"), nullptr);
    EXPECT_TRUE(log.Entries().empty());  // a miss is the caller's to report
}

// Covers two separate checks: the form of the path, which is judged before it matters whether a
// file is there, and where links really lead once they are followed.
TEST_F(ResourcesTest, RefusesPathsThatLeaveTheFolder) {
    folder.Write("inside.txt", std::string_view("ok"));
    // Appending to the folder's path makes a sibling whose full name begins with the folder's own.
    // Comparing plain string prefixes would take it for a file inside.
    const std::string outside = folder.Path().string() + "-outside-secret.txt";
    { std::ofstream(outside) << "secret"; }
    // Refused for their form alone, so each must log an error where a mere miss would log nothing.
    // "./inside" and "a//inside" are refused although inside.txt exists, because only one spelling
    // of a path is accepted. The explicit length 11 (6 + 1 + 4) keeps the null character and the
    // ".txt" after it; without it the string would end at "inside" and be a valid path.
    const std::vector<std::string> refused = {"../outside-secret",
                                              "a/../../outside-secret",
                                              "/etc/passwd",
                                              outside,
                                              "..\\outside-secret",
                                              "C:/Windows/win",
                                              std::string("inside\0.txt", 11),
                                              "",
                                              "a//inside",
                                              "./inside",
                                              "Data/."};
    for (const std::string& path : refused) {
        // A new capture for each path, so that the count of one belongs to that path only.
        LogCapture log;
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "Resources: refused"), 1) << path;
    }
    // A link inside the folder that points outside is not followed either.
    std::filesystem::create_symlink(outside, folder.Path() / "link.txt");
    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("link"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "leads outside the resources folder"), 1);
    // Shows that the folder itself still works, so the refusals above are not due to a loader that
    // finds nothing.
    EXPECT_NE(Resources::Load<TextAsset>("inside"), nullptr);
    // Lies beside the temporary folder, not in it, so it has to be removed by hand; the same goes
    // for the "-away" folder at the end.
    std::filesystem::remove(outside);

    // So is a folder link, also one met after the folders on the way were looked at; a link that stays
    // inside leads to its file.
    folder.Write("Real/deep/text.txt", std::string_view("deep"));
    EXPECT_NE(Resources::Load<TextAsset>("Real/deep/text"), nullptr);
    const std::filesystem::path away = folder.Path().string() + "-away";
    // Has the same layout as Real, so following the link would find a file and return "secret"
    // instead of merely missing.
    std::filesystem::create_directories(away / "deep");
    { std::ofstream(away / "deep" / "text.txt") << "secret"; }
    std::filesystem::create_directory_symlink(away, folder.Path() / "Away");
    std::filesystem::create_directory_symlink(folder.Path() / "Real", folder.Path() / "Near");
    {
        LogCapture refused;
        EXPECT_EQ(Resources::Load<TextAsset>("Away/deep/text"), nullptr);
        EXPECT_EQ(refused.CountContaining(LogLevelKind::Error, "leads outside the resources folder"), 1);
    }
    // Near points to Real in the same folder. Links are judged by where they end, not refused for
    // being links.
    const TextAsset* near = Resources::Load<TextAsset>("Near/deep/text");
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->Text(), "deep");
    std::filesystem::remove_all(away);
}

TEST_F(ResourcesTest, DamagedPictureGivesNothingWithAClearError) {
    auto damaged = Picture(16, 16);
    // Half the data is gone, and one byte of the header is changed as well. In the PNG layout
    // bytes 20 to 23 hold the height, highest byte first, so flipping byte 20 turns 16 into
    // 0xFF000010.
    damaged.resize(damaged.size() / 2);
    damaged[20] ^= 0xff;
    folder.Write("Pics/broken.png", damaged);
    LogCapture log;
    // The error carries both the path that was asked for and the name of the file found for it, so
    // a maintainer can tell which file to replace.
    EXPECT_EQ(Resources::Load<Texture>("Pics/broken"), nullptr);
    EXPECT_EQ(
        log.CountContaining(LogLevelKind::Error, "the picture 'Pics/broken' (broken.png) cannot be used"), 1);
    // A sheet without a usable picture gives an empty list, not a list with a null in it.
    EXPECT_TRUE(Resources::LoadSprites("Pics/broken").empty());
}

// Pictures decoded ahead on worker threads load as they would without it, damaged ones with the same
// single error, and a prefetch of a missing or refused path changes nothing.
TEST_F(ResourcesTest, PrefetchedPicturesLoadAsWithoutAPrefetch) {
    folder.Write("Atlases/A.png", Picture(8, 4));
    auto damaged = Picture(16, 16);
    damaged.resize(damaged.size() / 2);
    folder.Write("Pics/broken.png", damaged);
    LogCapture log;
    Resources::PrefetchTextures({"Atlases/A", "Pics/broken", "Atlases/Missing"});
    // Prefetching itself stays silent even though two of its three paths cannot give a picture.
    // The error for the broken one is due when Load asks for it.
    EXPECT_TRUE(log.Entries().empty());
    Texture* texture = Resources::Load<Texture>("Atlases/A");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_EQ(texture->Name(), "A");
    const auto direct = testing::Picture(8, 4);
    // Decoded directly from the same bytes without going through Resources, as the reference for
    // the prefetched pixels.
    Texture fresh;
    ASSERT_TRUE(fresh.LoadImage(direct, "A.png"));
    EXPECT_EQ(texture->Pixels(), fresh.Pixels());
    EXPECT_EQ(Resources::Load<Texture>("Pics/broken"), nullptr);
    EXPECT_EQ(
        log.CountContaining(LogLevelKind::Error, "the picture 'Pics/broken' (broken.png) cannot be used"), 1);
    EXPECT_EQ(Resources::Load<Texture>("Atlases/Missing"), nullptr);
    // Setting the folder anew waits for and drops what is still being decoded.
    Resources::PrefetchTextures({"Pics/broken"});
    Resources::SetFolder(folder.Path());
}

// A clip loads from its file's headers; its samples are read when it first plays, and only then.
TEST_F(ResourcesTest, ClipsDecodeOnFirstPlayOnce) {
    // Opened in the test because the fixture does not do it; paired with the Close at the end.
    Audio::Open(false);
    folder.Write("Tasks/t1/Audio1.wav", testing::Wav(1600));
    folder.Write("Tasks/t1/Audio2.wav", testing::Wav(800));
    folder.Write("Sounds/noise.wav", std::string_view("RIFF, but no wave at all"));
    AudioSource& source = engine.CreateNode("speaker").AddComponent<AudioSource>();
    LogCapture log;

    AudioClip* clip = Resources::Load<AudioClip>("Tasks/t1/Audio1");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Audio1");
    EXPECT_EQ(clip->Frequency(), 16000);
    // Name and frequency are known by now, so they must come without decoding. Only Play may
    // change this, which is why the check is repeated after SetClip.
    EXPECT_FALSE(clip->IsDecoded());
    source.SetClip(clip);
    EXPECT_FALSE(clip->IsDecoded());
    source.Play();
    EXPECT_TRUE(clip->IsDecoded());
    EXPECT_EQ(clip->Frames(), 1600u);
    // Decoded once: the file is not read again, the samples stay.
    std::filesystem::remove(folder.Path() / "Tasks/t1/Audio1.wav");
    source.Play();
    // 1600 frames at 16000 Hz last 0.1 s, so the source must still be playing after a step of 0.05
    // s.
    engine.Step(0.05f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(clip->Frames(), 1600u);

    // A file that no longer decodes: one error, then silence.
    AudioClip* broken = Resources::Load<AudioClip>("Tasks/t1/Audio2");
    ASSERT_NE(broken, nullptr);
    // Overwritten after Load has read the headers. The load has succeeded, and the damage can only
    // come to light when the samples are wanted.
    folder.Write("Tasks/t1/Audio2.wav", std::string_view("overwritten"));
    source.SetClip(broken);
    source.Play();
    engine.Step(0.05f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(broken->Length(), 0);
    // The second Play must remember the failure: after two plays the count below still allows a
    // single decode error.
    source.Play();
    engine.Step(0.05f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "can't decode 'Audio2'"), 1);

    // A file that is no WAV at all is refused when it loads.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/noise"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "'Sounds/noise' is damaged or not a WAV sound"), 1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, ""), 2);
    Audio::Close();
}

// The meta gives y from the bottom edge, PixelRect from the top, so top = picture height - y -
// height. For "a" that is 32 - 0 - 8 = 24, for "b" 32 - 20 - 12 = 0. x and the size stay as they
// are.
TEST_F(ResourcesTest, SpritesAreCutByTheMetaWithRowsCountedFromTheTop) {
    folder.Write("Atlases/S.png", Picture(64, 32));
    folder.Write("Atlases/S.png.meta", testing::Meta({{"a", 0, 0, 16, 8}, {"b", 16, 20, 8, 12}}, 0));
    folder.Write("Pics/plain.png", Picture(10, 6));

    auto sprites = Resources::LoadSprites("Atlases/S");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->Name(), "a");
    EXPECT_EQ(sprites[0]->PixelRect(), (Rect{0, 24, 16, 8}));  // bottom row of the picture
    EXPECT_EQ(sprites[1]->PixelRect(), (Rect{16, 0, 8, 12}));  // touches the top
    EXPECT_EQ(sprites[1]->PixelsPerUnit(), 50);
    EXPECT_EQ(Resources::Load<Texture>("Atlases/S")->WrapMode(), TextureWrapMode::Repeat);
    // Asking for one sprite of a sheet gives its first, and it is the same object as in the list,
    // not another cut.
    EXPECT_EQ(Resources::Load<Sprite>("Atlases/S"), sprites[0]);
    EXPECT_EQ(Resources::LoadSprites("Atlases/S"), sprites);

    // Without a .meta file the whole picture becomes a single sprite named after the file.
    auto whole = Resources::LoadSprites("Pics/plain");
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0]->Name(), "plain");
    EXPECT_EQ(whole[0]->PixelRect(), (Rect{0, 0, 10, 6}));
}

TEST_F(ResourcesTest, TemplatesBuildUnderTheParentAndWakeAfterTheFactory) {
    int builds = 0;
    // The factory holds a reference to the local counter, so the template must not be built again
    // after this test returns.
    Resources::RegisterTemplate("Pages/Popup", [&](Node& root) {
        ++builds;
        // size is set after AddComponent returns. If the component woke inside that call,
        // sizeAtAwake would be 0 instead of 7.
        root.AddComponent<Shows>().size = 7;
        root.CreateChild("Title");
    });
    auto* tpl = Resources::Load<ObjectTemplate>("Pages/Popup");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->Name(), "Popup");
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Pages/Popup"), tpl);
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Pages/Other"), nullptr);

    Node& parent = Node::Create("Parent");
    Node& made = tpl->Instantiate(&parent);
    EXPECT_EQ(made.Parent(), &parent);
    EXPECT_TRUE(made.ActiveInHierarchy());
    EXPECT_NE(made.Find("Title"), nullptr);
    EXPECT_EQ(made.GetComponent<Shows>()->sizeAtAwake, 7);
    // Parent is the one root left, since the built object hangs below it. Anything the build
    // parked at the top level would raise the count.
    EXPECT_EQ(engine.RootCount(), 1u);  // the staging node is gone

    // The prototype is built once, kept and left inactive, which is why its components have their
    // fields set but have not been woken.
    Node& proto = tpl->Prototype();
    EXPECT_EQ(&tpl->Prototype(), &proto);
    EXPECT_FALSE(proto.ActiveInHierarchy());
    EXPECT_EQ(proto.GetComponent<Shows>()->sizeAtAwake, -1);  // never woken
    EXPECT_EQ(proto.GetComponent<Shows>()->size, 7);
    // One build for Instantiate and one for the first Prototype call; the repeated Load and
    // Prototype calls add none.
    EXPECT_EQ(builds, 2);
}

// What counts as use is a reference from a component in the scene. The handles in this test only
// observe: they turn false when their asset is destroyed and do not keep it alive.
TEST_F(ResourcesTest, UnloadingDestroysWhatNothingInTheSceneShows) {
    folder.Write("Pics/shown.png", Picture(4, 4));
    folder.Write("Pics/hidden.png", Picture(4, 4));
    folder.Write("Atlases/S.png", Picture(8, 8));
    folder.Write("Atlases/S.png.meta", testing::Meta({{"a", 0, 0, 4, 4}, {"b", 4, 4, 4, 4}}));
    folder.Write("Data/t.txt", std::string_view("x"));
    Handle<Texture> shown = Resources::Load<Texture>("Pics/shown");
    Handle<Texture> hidden = Resources::Load<Texture>("Pics/hidden");
    auto sheet = Resources::LoadSprites("Atlases/S");
    Handle<Sprite> usedSprite = sheet[1];
    Handle<TextAsset> text = Resources::Load<TextAsset>("Data/t");
    Shows& holder = Node::Create("Holder").AddComponent<Shows>();
    holder.picture = shown;
    holder.sprite = usedSprite;

    // Only "hidden" goes. The holder keeps "shown" directly, and through sprite "b" also the sheet
    // and its picture. The text asset survives although no component refers to it.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(usedSprite);
    EXPECT_TRUE(Handle<Sprite>(sheet[0]));  // a sheet in use stays whole
    EXPECT_TRUE(usedSprite->GetTexture());
    EXPECT_TRUE(text);

    // usedSprite still points at the sprite, but the holder was its last user in the scene.
    holder.sprite.Reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 3u);  // two sprites and their picture
    // Unloading a named asset does not ask whether it is in use: holder.picture still refers to
    // this one.
    Resources::UnloadAsset(*shown.Get());
    EXPECT_FALSE(shown);
    EXPECT_NE(Resources::Load<Texture>("Pics/shown"), nullptr);  // loads anew
}

TEST(AssetBundleTest, RoundTripsNamesTypesAndSprites) {
    SpriteMetaReader::Install();
    AssetBundleWriter writer;
    // Added with capitals but expected back in lower case, so asset names are looked up by their
    // lower-case form.
    writer.Add("Assets/Resources/Menu/Bg.png", AssetType::Texture, Picture(8, 8));
    writer.Add("assets/resources/menu/bg.png.meta", AssetType::Text,
               Bytes(testing::Meta({{"s", 0, 0, 4, 2}})));
    writer.Add("assets/resources/sounds/ding.wav", AssetType::AudioClip, testing::Wav(10));
    AssetBundle* bundle = AssetBundle::LoadFromMemory(writer.Build(), "menu");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"assets/resources/menu/bg.png", "assets/resources/menu/bg.png.meta",
                                        "assets/resources/sounds/ding.wav"}));
    auto* texture = bundle->LoadAsset<Texture>("assets/resources/menu/bg.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(bundle->LoadAsset<Texture>("assets/resources/menu/bg.png"), texture);
    // The name exists but the type does not fit, which gives null instead of an asset of the wrong
    // kind.
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("assets/resources/menu/bg.png"), nullptr);
    auto sprites = bundle->LoadAssetWithSubAssets("assets/resources/menu/bg.png", AssetType::Sprite);
    ASSERT_EQ(sprites.size(), 1u);
    // The bundled meta is applied as in a folder: 8 - 0 - 2 = 6 from the top. The static_cast
    // relies on the Sprite type asked for above.
    EXPECT_EQ(static_cast<Sprite*>(sprites[0])->PixelRect(), (Rect{0, 6, 4, 2}));
    EXPECT_NE(bundle->LoadAsset<AudioClip>("assets/resources/sounds/ding.wav"), nullptr);
    EXPECT_NE(writer.Manifest().find("texture assets/resources/menu/bg.png\n"), std::string::npos);

    Handle<Texture> kept = texture;
    // Passing true also destroys the assets loaded from the bundle, which the handle shows;
    // texture and the sprites must not be touched afterwards.
    bundle->Unload(true);
    EXPECT_FALSE(kept);
    AssetStore::Clear();
}

TEST(AssetBundleTest, BrokenIndexGivesNothingWithAClearError) {
    AssetBundleWriter writer;
    writer.Add("a.txt", AssetType::Text, Bytes("hello"));
    const auto good = writer.Build();
    // Works on a fresh copy, so each case has exactly one changed byte and its reason cannot stem
    // from another case.
    auto patched = [&](std::size_t at, std::uint8_t value) {
        auto b = good;
        b[at] = value;
        return b;
    };
    // Byte positions in the only entry, after a 16-byte header and a 2-byte name length: the name
    // "a.txt" at 18, the type at 23, the 8-byte offset at 24, the size at 32. Changing the name or
    // the index layout shifts them all.
    const std::size_t nameAt = 16 + 2, typeAt = nameAt + 5, offsetAt = typeAt + 1, sizeAt = offsetAt + 8;
    // Every case breaks one field. A name length of 200 runs past the index, a size raised from 5
    // to 255 runs past the file, and 0x80 in the offset's last byte makes it at least 2 to the
    // power of 63, so adding the size to it must not be allowed to wrap around.
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
        {{good.begin(), good.begin() + 10}, "shorter than its header"},
        {patched(0, 'X'), "not a bundle"},
        {patched(8, 9), "unknown version"},
        {patched(15, 0x7f), "entry count larger than the file"},
        {patched(16, 0), "bad name length"},
        {patched(16, 200), "index cut short"},
        {patched(typeAt, 99), "unknown type"},
        {patched(offsetAt + 7, 0x80), "data outside the file"},
        {patched(sizeAt, 0xff), "data outside the file"},
        {patched(offsetAt, 0), "data outside the file"},  // data inside the index
    };
    for (const auto& [bytes, reason] : cases) {
        LogCapture log;
        EXPECT_EQ(AssetBundle::LoadFromMemory(bytes, "b"), nullptr) << reason;
        EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "AssetBundle: broken index in 'b': "), 1)
            << reason;
        EXPECT_TRUE(log.Contains(reason)) << reason;
    }
    // The unchanged bytes load, so the failures above come from the patched bytes and not from the
    // writer.
    EXPECT_NE(AssetBundle::LoadFromMemory(good, "b"), nullptr);
    AssetStore::Clear();
}

}  // namespace
}  // namespace ss
