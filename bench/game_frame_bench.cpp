// One engine frame of the game page while a task waits for its answer: keypad, answer field, stars,
// control buttons and the equation rows of a real task from the installed database, with its audio
// playing through the null device and the karaoke following it. Headless (engine step plus draw list),
// and the same frame drawn by the software renderer at 1280x800.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "effects/TweenAnimator.h"
#include "game/AnswerField.h"
#include "game/ControllButtons.h"
#include "game/GamePage.h"
#include "game/GameTasksManager.h"
#include "game/Karaoke.h"
#include "game/Keyboard.h"
#include "game/KeyboardButton.h"
#include "game/OutputController.h"
#include "game/OutputLine.h"
#include "game/Progressbar.h"
#include "game/SoundController.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"
#include "platform/render/SdlRenderer.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Table.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "resources/SpriteMetaReader.h"
#include "tasks/DataBase.h"
#include "tasks/DataManager.h"
#include "tasks/PlayerInfo.h"

namespace {

using namespace ss;

// Joins a prefix and a number without a separator: "star" and 3 give "star3".
std::string Named(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

// Makes a child node with a sprite widget on it. The position is local to the parent, and the
// widget is returned so that callers can add colliders to its node or keep a handle to it.
SpriteWidget& Sprite(Node& parent, const std::string& name, Atlas* atlas, const std::string& sprite, Vec3 at,
                     Vec2 size) {
    Node& node = parent.CreateChild(name);
    node.GetTransform().SetLocalPosition(at);
    auto& s = node.AddComponent<SpriteWidget>();
    s.SetAtlas(atlas);
    s.SetSpriteName(sprite);
    s.SetSize(size);
    return s;
}

// The scene holds the templates that its equation rows are made from, and several of their
// functions capture this. It must therefore stay at one address: a copied or moved scene would
// leave them pointing at the old one.
struct GameScene {
    Engine engine;
    DrawList list;
    Atlas* game = nullptr;
    Atlas* pictures = nullptr;
    GamePage* page = nullptr;

    ObjectTemplate wordTemplate{"Word", [](Node& n) {
                                    auto& l = n.AddComponent<Label>();
                                    l.SetFontSize(24);
                                    l.SetColor(Color::Black());
                                }};
    ObjectTemplate numberTemplate{"Number", [](Node& n) {
                                      auto& l = n.AddComponent<Label>();
                                      l.SetFontSize(28);
                                      l.SetColor(Color::Hex(0x2A6FDB));
                                      // The pulse is set up but switched off, so a number stays at
                                      // its normal size until something enables the tween; it then
                                      // grows by a fifth in 0.3 seconds.
                                      auto& pulse = n.AddComponent<TweenScale>();
                                      pulse.from = {1, 1, 1};
                                      pulse.to = {1.2f, 1.2f, 1};
                                      pulse.duration = 0.3f;
                                      pulse.SetEnabled(false);
                                  }};
    // The function captures the scene and not the atlas, because the atlas pointer is still null
    // when this member is initialised. It is read when a picture is made, which has to be after
    // the constructor has loaded the atlas.
    ObjectTemplate pictureTemplate{"Picture", [this](Node& n) {
                                       auto& s = n.AddComponent<SpriteWidget>();
                                       s.SetAtlas(pictures);
                                       s.SetSize({24, 24});
                                   }};
    // Has the same 24 by 24 size as a picture but zero alpha, so it takes up the same room in a
    // row without being seen.
    ObjectTemplate spacerTemplate{"Spacer", [this](Node& n) {
                                      auto& s = n.AddComponent<SpriteWidget>();
                                      s.SetAtlas(pictures);
                                      s.SetSize({24, 24});
                                      s.SetAlpha(0);
                                  }};
    // A row gets the addresses of the four templates above, not copies, so they have to exist for
    // as long as rows can still make words, numbers or pictures from them.
    ObjectTemplate lineTemplate{"Line", [this](Node& n) {
                                    n.AddComponent<Table>().padding = {4, 2};
                                    auto& line = n.AddComponent<OutputLine>();
                                    line.maxInLine = 24;
                                    line.labelTemplate = &wordTemplate;
                                    line.numberTemplate = &numberTemplate;
                                    line.spriteTemplate = &pictureTemplate;
                                    line.spriteTemplateFake = &spacerTemplate;
                                }};

    GameScene() {
        Log::SetEchoToStderr(false);
        Screen::Reset();
        // The memory store goes in before the two singletons are dropped, so whichever of them is
        // created next starts on the empty store and not on preferences saved on this machine or
        // left by an earlier benchmark.
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        PlayerInfo::ResetInstance();
        DataManager::ResetInstance();
        Audio::Open(false);
        // Both registrations come before anything is loaded: the atlases follow at once, and the
        // task database is needed further down when the page starts to play.
        SpriteMetaReader::Install();
        DataBase::RegisterTemplate();
        game = Atlas::Load("Atlases/Game");
        pictures = Atlas::Load("Atlases/Pictures");

        Node& root = engine.CreateNode("UI Root");
        root.AddComponent<WidgetRoot>();
        root.AddComponent<WidgetCamera>();
        Node& pageNode = root.CreateChild("GamePage");
        pageNode.AddComponent<Panel>();
        // The page stays inactive while it is put together. Its handles to the keypad, answer,
        // sound and rows are filled in near the end, and only then is it switched on; activating
        // it earlier would let it run with empty handles.
        pageNode.SetActive(false);
        page = &pageNode.AddComponent<GamePage>();

        // Keypad: three rows of four keys.
        Node& pad = pageNode.CreateChild("Keyboard");
        pad.GetTransform().SetLocalPosition({280, -150, 0});
        // The names and the values below are parallel arrays of twelve, matched by index: index 9
        // is key_0 with value 0, and 10 and 11 are backspace and enter. A key added to one has to
        // be added to the other and to the loop bound.
        const char* keys[] = {"key_1", "key_2", "key_3", "key_4", "key_5",         "key_6",
                              "key_7", "key_8", "key_9", "key_0", "key_backspace", "key_enter"};
        // These numbers are cast straight to ButtonKeys, so they have to agree with the values of
        // that enumeration.
        const int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11};
        for (int i = 0; i < 12; ++i) {
            // The column is i % 4 and the row i / 4, 90 units apart, which leaves 10 between keys
            // of 80. For key_7, i is 6: column 2, row 1, so it sits at 180, -90 from the keypad's
            // origin.
            auto& s =
                Sprite(pad, keys[i], game, keys[i],
                       {static_cast<float>(i % 4) * 90.f, -static_cast<float>(i / 4) * 90.f, 0}, {80, 80});
            s.GetNode().AddComponent<BoxCollider>();
            s.GetNode().AddComponent<KeyboardButton>().key = static_cast<ButtonKeys>(values[i]);
        }
        auto& keyboard = pad.AddComponent<Keyboard>();

        // Answer field.
        Sprite(pageNode, "AnswerBox", game, "answer_box", {420, 60, 0}, {224, 128});
        // The answer shares its position with the box sprite made just before it, so the digits
        // appear over the box; moving one means moving the other.
        Node& answerNode = pageNode.CreateChild("Answer");
        answerNode.GetTransform().SetLocalPosition({420, 60, 0});
        // Kept off until the field has its label and the tweens are attached, the same precaution
        // as for the page as a whole.
        answerNode.SetActive(false);
        auto& answerLabel = answerNode.AddComponent<Label>();
        answerLabel.SetFontSize(64);
        answerLabel.SetColor(Color::Black());
        auto& answer = answerNode.AddComponent<AnswerField>();
        answer.label = Handle<Label>(answerLabel);
        answerNode.AddComponent<TweenScale>().SetEnabled(false);
        auto& answerTween = answerNode.AddComponent<TweenAnimator>();
        answerNode.SetActive(true);

        // Stars and control buttons.
        Node& starsNode = pageNode.CreateChild("Stars");
        starsNode.SetActive(false);
        auto& stars = starsNode.AddComponent<Progressbar>();
        stars.fullStarName = "star_full";
        stars.emptyStarName = "star_empty";
        // Ten stars stand 50 apart, from x = -450 for the first to 0 for the last, with gaps of 6
        // between widths of 44. They begin with the same sprite that the progress bar is given as
        // its empty star.
        for (int i = 0; i < 10; ++i)
            stars.uiSprites.emplace_back(Sprite(starsNode, Named("star", i), game, "star_empty",
                                                {-450.f + 50.f * static_cast<float>(i), 340, 0}, {44, 44}));
        starsNode.SetActive(true);
        Node& controls = pageNode.CreateChild("Controls");
        controls.SetActive(false);
        // Three of the five sprites are handed over as handles. Exit and Repeat are only children
        // of the node: they add to the frame's drawing, but nothing here refers to them again.
        auto& buttons = controls.AddComponent<ControllButtons>();
        buttons.playButton =
            Handle<Node>(&Sprite(controls, "Play", game, "play", {0, 0, 0}, {160, 160}).GetNode());
        buttons.prefsButton =
            Handle<Node>(&Sprite(controls, "Prefs", game, "settings", {560, 340, 0}, {64, 64}).GetNode());
        buttons.rateUsButton =
            Handle<Node>(&Sprite(controls, "RateUs", game, "rate_us", {480, 340, 0}, {64, 64}).GetNode());
        Sprite(controls, "Exit", game, "exit", {-580, 340, 0}, {64, 64});
        Sprite(controls, "Repeat", game, "repeat", {-580, 260, 0}, {64, 64});
        controls.SetActive(true);
        // Covers 1280 by 800 and has a collider, but starts inactive. The page receives it as its
        // blockCollider, so switching it on is left to the page.
        auto& blocker = Sprite(pageNode, "BlockerSprite", game, "answer_box", {0, 0, 0}, {1280, 800});
        blocker.GetNode().AddComponent<BoxCollider>();
        blocker.GetNode().SetActive(false);

        // Sound, equation and karaoke.
        Node& soundNode = pageNode.CreateChild("Sound");
        auto& source = soundNode.AddComponent<AudioSource>();
        auto& sound = soundNode.AddComponent<SoundController>();
        Node& wrapper = pageNode.CreateChild("TextWrapper");
        wrapper.GetTransform().SetLocalPosition({-560, 200, 0});
        Node& outputNode = pageNode.CreateChild("Output");
        // Off until the row template, the wrapper, the sound and the answer field are all set,
        // since the controller has only empty references before that.
        outputNode.SetActive(false);
        auto& output = outputNode.AddComponent<OutputController>();
        output.lineTemplate = &lineTemplate;
        output.textWrapper = Handle<Node>(&wrapper);
        output.soundController = Handle<SoundController>(sound);
        output.answerLabel = Handle<AnswerField>(answer);
        output.step_Y = 48;
        outputNode.SetActive(true);
        // Sits on the same node as the audio source and is given that very source, so the
        // highlighting follows the sound that is actually playing.
        auto& karaoke = soundNode.AddComponent<Karaoke>();
        karaoke.Source = Handle<AudioSource>(source);

        page->keyboard = Handle<Keyboard>(keyboard);
        page->controllButtons = Handle<ControllButtons>(buttons);
        page->soundController = Handle<SoundController>(sound);
        page->outputController = Handle<OutputController>(output);
        page->answerLabelTweener = Handle<TweenAnimator>(answerTween);
        page->progressbar = Handle<Progressbar>(stars);
        // An empty node: it gives the page a valid handle for a panel that this scene does not
        // fill.
        page->checkBoxPanel = Handle<Node>(&pageNode.CreateChild("CheckBoxPanel"));
        page->blockCollider = Handle<SpriteWidget>(blocker);
        page->Karaoke = Handle<Karaoke>(karaoke);
        // The task manager is created in the asset store, which the destructor clears; the page
        // gets just a handle to it, typed as the base class.
        page->TasksManager = Handle<GameTasksManagerBase>(&AssetStore::Create<GameTasksManager>());
        pageNode.SetActive(true);

        // The navigation steps are called by hand and in sequence, since no navigator exists in
        // this scene to bring the page up. Play starts before the task is chosen below, so that
        // choice replaces whatever StartPlay set up.
        page->OnNavigatedTo({});
        page->OnNavigatedToCompleted();
        page->StartPlay();
        // A wordy task with a picture: "Leo has x1 candy. He eats x2. How many are left?"
        if (Task* task = DataManager::Instance().Find(Activities::X1MINUSX2Type, 2)) {
            // The order matters: the running task is reset first, then the new one is stored, and
            // InitializeTask comes last so that it finds it in currentTask. A fixed task gives
            // each run the same rows to draw. If the database lacks it, the page keeps the task it
            // started with.
            page->ResetTask();
            page->currentTask = task;
            page->InitializeTask();
        }
        // Ninety steps of 1/60 second are 1.5 seconds of scene time, spent in the constructor and
        // so never measured.
        for (int i = 0; i < 90; ++i) engine.Step(1.0f / 60);  // rows laid out, audio and karaoke running
    }
    // What is torn down here is shared by the whole process and would otherwise leak into the next
    // benchmark. Sound stops first, and the singletons go while the memory store is still in
    // place, before the preferences are detached. The engine and its nodes are members, so they
    // are destroyed only after this body has finished.
    ~GameScene() {
        Audio::Close();
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
        AssetStore::Clear();
        FontCache::Clear();
        Resources::Reset();
    }
};

void BM_GamePageFrame(benchmark::State& state) {
    GameScene scene;
    for (auto _ : state) {
        // Each pass moves the scene on by 1/60 second however long it really takes, so 600 passes
        // play through 10 seconds. The frames are therefore successive moments of the task and not
        // one frame repeated.
        scene.engine.Step(1.0f / 60);
        WidgetRoot::BuildSceneDrawList(scene.list);
        benchmark::DoNotOptimize(scene.list.Commands().data());
    }
    state.counters["commands"] = static_cast<double>(scene.list.Commands().size());
    // Shows how many equation rows the measured frame held; a different count means that times
    // from two runs do not compare the same work.
    state.counters["rows"] = static_cast<double>(scene.page->outputController->lines.size());
}
BENCHMARK(BM_GamePageFrame);

void BM_GamePageFrameSoftware(benchmark::State& state) {
    GameScene scene;
    // Has to follow the scene, whose constructor resets the screen and would undo a size set
    // earlier. It matches the renderer's target below.
    Screen::SetSize(1280, 800);
    // Declared after the scene, the renderer is destroyed before it, so it is gone by the time the
    // scene's destructor clears the assets and fonts.
    auto renderer = SdlRenderer::CreateOffscreen(1280, 800);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        // The first two calls are the whole of the headless benchmark's loop, so the difference
        // between the two results is roughly what the software drawing costs.
        scene.engine.Step(1.0f / 60);
        WidgetRoot::BuildSceneDrawList(scene.list);
        renderer->Begin(scene.list.clearColor);
        renderer->Draw(scene.list);
        renderer->Present();
    }
    state.counters["commands"] = static_cast<double>(scene.list.Commands().size());
    // The screen size is process-wide, so it is put back for the benchmarks that run afterwards.
    Screen::Reset();
}
BENCHMARK(BM_GamePageFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
