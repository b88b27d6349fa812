#include "game/scene/GamePageBuilder.h"

#include <algorithm>
#include <string>

#include "effects/ParticleEffect.h"
#include "effects/TweenAnimator.h"
#include "game/ActivityButton.h"
#include "game/AnswerField.h"
#include "game/AnswerFlash.h"
#include "game/CheckBoxItem.h"
#include "game/ChildLock.h"
#include "game/ControllButtons.h"
#include "game/GameNotification.h"
#include "game/GamePage.h"
#include "game/GameTasksManagerBase.h"
#include "game/Karaoke.h"
#include "game/Keyboard.h"
#include "game/KeyboardFocus.h"
#include "game/Localized.h"
#include "game/MoreGamesOpener.h"
#include "game/MovingPanel.h"
#include "game/OutputController.h"
#include "game/PaintManager.h"
#include "game/Progressbar.h"
#include "game/ReportPage.h"
#include "game/SoundController.h"
#include "game/StarSparkle.h"
#include "game/ToonEffectController.h"
#include "game/TutorialController.h"
#include "game/scene/CelebrationEffects.h"
#include "game/scene/EquationBuilder.h"
#include "game/scene/GameLayout.h"
#include "game/scene/KeypadBuilder.h"
#include "game/scene/ReportPageBuilder.h"
#include "game/scene/SceneKit.h"
#include "platform/anim/SpriteSheetAnimation.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "promotion/AppData.h"
#include "resources/SpriteMetaReader.h"
#include "shell/UIButtonLockable.h"
#include "shell/UIButtonNavigateTo.h"

namespace ss {
namespace {

// Panel depths, back to front.
constexpr int kFieldDepth = 1;
constexpr int kCountingDepth = 5;
constexpr int kPauseDepth = 20;
constexpr int kDialogsDepth = 30;
constexpr int kReportDepth = 45;
constexpr int kTutorialDepth = 40;
constexpr int kCelebrationDepth = 50;

constexpr float kStarPitch = 60;

// Where things sit for the screen being built (set at the start of Build).
GameLayout& L() {
    static GameLayout layout;
    return layout;
}

/// The clip at `path`; a missing one is said in the log (a damaged one the loader has already named).
Handle<AudioClip> Clip(const char* path) {
    AudioClip* clip = Resources::Load<AudioClip>(path);
    if (!clip && !Resources::FindFile(path, Resources::ExtensionsOf(AssetType::AudioClip)))
        Log::Error("GamePage: the sound '" + std::string(path) + "' is missing from the resources");
    return clip ? Handle<AudioClip>(*clip) : Handle<AudioClip>();
}

void BuildStars(Node& page, GamePageBuilder::Parts& parts) {
    Node& stars = SceneKit::Child(page, "Stars", L().stars);
    Progressbar& bar = stars.AddComponent<Progressbar>();
    bar.fullStarName = "star_full";
    bar.emptyStarName = "star_empty";
    for (int i = 0; i < GamePageBuilder::StarCount; ++i) {
        const float x = (static_cast<float>(i) - (GamePageBuilder::StarCount - 1) / 2.0f) * kStarPitch;
        bar.uiSprites.emplace_back(SceneKit::Sprite(stars, "Star" + std::to_string(i), SceneKit::GameAtlas(),
                                                    "star_empty", {x, 0}, 3));
    }
    parts.progressbar = Handle<Progressbar>(bar);
    StarSparkle& sparkle = stars.AddComponent<StarSparkle>();
    sparkle.progressbar = parts.progressbar;
    sparkle.sparkle = Handle<Effect>(CelebrationEffects::Sparkle(stars, 6));
}

void BuildAnswerBox(Node& field, GamePageBuilder::Parts& parts) {
    SpriteWidget& box =
        SceneKit::Sprite(field, "AnswerBox", SceneKit::GameAtlas(), "answer_box", L().answer, 3);
    Node& n = box.GetNode();
    Label& value = SceneKit::Text(n, "Value", "", 84, SceneKit::Orange, {0, 2}, 5);
    value.SetEffect(Label::Effect::Outline, SceneKit::OrangeRim, {3, 3});
    AnswerField& answer = n.AddComponent<AnswerField>();
    answer.label = Handle<Label>(value);
    // A wrong answer flashes the box red and lets it fade back to white: the tween ends at rest. The
    // digits turn white on the red, so that they stay readable while it fades.
    auto& flash = n.AddComponent<AnswerFlash>();
    flash.from = SceneKit::FlashRed;
    flash.to = Color::White();
    flash.digits = Handle<Label>(value);
    flash.digitsFrom = Color::White();
    flash.digitsTo = value.GetColor();
    flash.duration = 0.9f;
    flash.method = Tweener::Method::EaseIn;
    flash.SetEnabled(false);
    parts.answerField = Handle<AnswerField>(answer);
    parts.answerLabelTweener = Handle<TweenAnimator>(n.AddComponent<TweenAnimator>());
}

// Source, listener and SoundController share one node, while Karaoke gets its own. Must run before
// the equation is built, which needs the SoundController.
void BuildSound(Node& page, GamePageBuilder::Parts& parts) {
    Node& sound = SceneKit::Child(page, "Sound");
    sound.AddComponent<AudioSource>();
    AudioListener& listener = sound.AddComponent<AudioListener>();
    SoundController& controller = sound.AddComponent<SoundController>();
    controller.correctAnswer = Clip("Sounds/Correct");
    controller.incorrectAnswer = Clip("Sounds/Incorrect");
    controller.listener = Handle<AudioListener>(listener);
    parts.soundController = Handle<SoundController>(controller);

    Karaoke& karaoke = SceneKit::Child(page, "Karaoke").AddComponent<Karaoke>();
    // Karaoke plays through the AudioSource of the Sound node rather than one of its own. That
    // source was added at the top of this function, so the lookup finds it.
    karaoke.Source = Handle<AudioSource>(*sound.GetComponent<AudioSource>());
    parts.karaoke = Handle<Karaoke>(karaoke);
}

/// A small round control with a caption; `operation` on `target` when tapped (none: wired later).
Node& Control(Node& parent, const char* name, const char* sprite, Vec2 at, Component* target,
              const std::string& operation, const char* caption) {
    Node& n = SceneKit::Button(parent, name, SceneKit::GameAtlas(), sprite, at, 4, target, operation);
    if (caption) Localized::Caption(SceneKit::Caption(n, caption, 64, 22));
    return n;
}

void BuildCounting(Node& page, GamePageBuilder::Parts& parts) {
    Node& layer = SceneKit::Layer(page, "Counting", kCountingDepth).GetNode();
    Node& panel = SceneKit::Child(layer, "Panel", {L().panelX, GamePageBuilder::PanelHiddenY});
    SceneKit::Sliced(panel, "Frame", SceneKit::UiAtlas(), "dialog", {-6, 0}, {520, 170}, 1);
    // Catches taps between the boxes, so that they do not fall through to the page.
    BoxCollider& catcher = panel.AddComponent<BoxCollider>();
    catcher.size = {520, 170, 0};
    catcher.center = {-6, 0, 0};

    Node& chooser = SceneKit::Child(panel, "Chooser");
    PaintManager& paint = chooser.AddComponent<PaintManager>();
    auto colourButton = [&](const char* name, const char* sprite, float y, const char* operation) {
        Node& b =
            SceneKit::Button(panel, name, SceneKit::GameAtlas(), sprite, {200, y}, 4, &paint, operation);
        auto& grow = b.AddComponent<TweenScale>();
        grow.from = Vec3::One();
        grow.to = {1.25f, 1.25f, 1};
        grow.duration = 0.15f;
        grow.SetEnabled(false);
        return Handle<TweenScale>(grow);
    };
    paint.greenButton = colourButton("Green", "color_green", 36, "OnGreenPaint");
    paint.redButton = colourButton("Red", "color_red", -36, "OnRedPaint");
    parts.paintManager = Handle<PaintManager>(paint);

    for (int i = 0; i < 10; ++i) {
        const Vec2 at{-215 + static_cast<float>(i % 5) * 72, i < 5 ? 36.0f : -36.0f};
        SpriteWidget& face =
            SceneKit::Sprite(panel, "Box" + std::to_string(i), SceneKit::GameAtlas(), "checkbox_grey", at, 4);
        face.GetNode().GetTransform().SetLocalScale({1.2f, 1.2f, 1});
        face.GetNode().AddComponent<BoxCollider>().autoResizeToWidget = true;
        CheckBoxItem& item = face.GetNode().AddComponent<CheckBoxItem>();
        item._uiSprite = Handle<SpriteWidget>(face);
        item.paintManager = Handle<PaintManager>(paint);
        item.defaultSpriteName = "checkbox_grey";
        item.redSpriteName = "checkbox_red";
        item.greenSpriteName = "checkbox_green";
        parts.checkBoxItems.emplace_back(item);
    }

    auto& slide = panel.AddComponent<TweenPosition>();
    slide.from = {L().panelX, GamePageBuilder::PanelHiddenY, 0};
    slide.to = {L().panelX, L().panelShownY, 0};
    slide.duration = 0.5f;
    slide.method = Tweener::Method::EaseOut;
    slide.SetEnabled(false);
    MovingPanel& moving = panel.AddComponent<MovingPanel>();
    moving.fromY = GamePageBuilder::PanelHiddenY;
    moving.toY = L().panelShownY;
    parts.movingPanel = Handle<MovingPanel>(moving);
    parts.checkBoxPanel = Handle<Node>(panel);
}

/// The settings menu's way to the publisher's other apps: the more-games page.
Node& MoreGamesEntry(Node& menu) {
    SpriteMetaReader::Install();
    Node& b = SceneKit::Button(menu, "MoreGames", Atlas::Load("Atlases/MoreGames"), "icon_tilebay", {0, 175},
                               4, nullptr, "");
    b.GetTransform().SetLocalScale({0.75f, 0.75f, 1});
    Localized::Caption(SceneKit::Caption(b, Tr("More games"), 110, 30));
    MoreGamesOpener& opener = b.AddComponent<MoreGamesOpener>();
    SceneKit::Message(b, &opener, "Open");
    b.SetActive(false);  // shown with the settings menu
    return b;
}

void BuildControls(Node& page, GamePageBuilder::Parts& parts) {
    Node& node = SceneKit::Child(page, "Controls");
    ControllButtons& controls = node.AddComponent<ControllButtons>();
    Atlas* game = SceneKit::GameAtlas();

    Node& exit = Control(node, "Exit", "exit", {L().leftColumn, L().topRow}, nullptr, "", nullptr);
    ActivityButton& exitButton = exit.AddComponent<ActivityButton>();
    exitButton.key = Activities::none;
    controls.exitButton = Handle<ActivityButton>(exitButton);

    Node& play = SceneKit::Button(node, "Play", game, "play", L().play, 4, nullptr, "");
    controls.playButton = Handle<Node>(play);

    // The settings open only for a held finger (the hold-to-unlock banner counts down): a tap does nothing.
    Node& settings =
        SceneKit::Button(node, "Settings", game, "settings", {L().settingsX, L().topRow}, 4, nullptr, "");
    UIButtonLockable& lock = settings.AddComponent<UIButtonLockable>();
    lock.UseChildLock = true;
    // The balloon hangs to the left of the keypad, over the open field, not over the keys.
    lock.ChildLockBannerShift = {-4.4f, -0.4f};
    Handle<ControllButtons> controlsHandle(controls);
    lock.Click.Add([controlsHandle](UIButtonSimpleBase&) {
        if (ControllButtons* c = controlsHandle.Get()) c->ToPrefsMenu();
    });
    controls.prefsButton = Handle<Node>(settings);

    Node& rate = Control(node, "RateUs", "rate_us", {L().rateUsX, L().topRow}, nullptr, "", nullptr);
    controls.rateUsButton = Handle<Node>(rate);
    // A build that links to no store hides the heart from the page's first frame on, not only from the
    // controls' start one frame later.
    if (!AppData::MayOpen("store")) rate.SetActive(false);

    // The settings menu, in place of the Play button. Its captions are a little smaller than the buttons'
    // scale would make them, so that the longest words of a row (German "Aufgaben", "Neustart") keep apart.
    constexpr int kMenuCaptionSize = 22;
    Node& menu = SceneKit::Child(node, "Menu", L().play);
    Atlas* ui = SceneKit::UiAtlas();
    auto menuButton = [&](const char* name, const char* sprite, float x, const char* caption) -> Node& {
        Node& b = SceneKit::Button(menu, name, ui, sprite, {x, 0}, 4, nullptr, "");
        b.GetTransform().SetLocalScale({1.25f, 1.25f, 1});
        Localized::Caption(SceneKit::Caption(b, caption, 62, kMenuCaptionSize));
        b.SetActive(false);  // as the main menu leaves it: hidden from the page's first frame
        return b;
    };
    controls.levelButton = Handle<Node>(menuButton("Range", "btn_ok", -225, Tr("Numbers")));
    controls.typesOfProblemsButton = Handle<Node>(menuButton("Forms", "btn_yes", -75, Tr("Problems")));
    controls.resetButton = Handle<Node>(menuButton("Reset", "btn_no", 75, Tr("Reset")));
    controls.mainMenuButton = Handle<Node>(menuButton("Back", "btn_back", 225, Tr("Back")));
    SceneKit::Message(*controls.mainMenuButton, &controls, "ToMainMenu");
    if (AppData::MayOpen("store")) controls.menuButtons.emplace_back(MoreGamesEntry(menu));

    Node& repeat = Control(node, "Repeat", "repeat", {L().leftColumn, L().repeatY}, nullptr, "", nullptr);
    (void)repeat;
    Node& counting = Control(node, "Counting", "counting", {L().leftColumn, L().countingY},
                             parts.movingPanel.Get(), "MovePanel", nullptr);
    controls.checkboxButton = Handle<Node>(counting);
    parts.controllButtons = Handle<ControllButtons>(controls);
    node.AddComponent<KeyboardFocus>().first = Handle<Node>(play);
}

void BuildTutorial(Node& page, GamePageBuilder::Parts& parts) {
    Node& layer = SceneKit::Layer(page, "Tutorial", kTutorialDepth).GetNode();
    SpriteWidget& block = SceneKit::Blocker(layer, "Block", Color::Clear(), 0);
    block.GetNode().SetActive(false);

    Node& rest = SceneKit::Child(layer, "Rest", L().handRest);
    Node& mover = SceneKit::Child(layer, "Hand", {L().handRest.x, L().handRest.y});
    // The fingertip (32, 6 pixels from the sprite's top left) at the mover's origin.
    SpriteWidget& hand = SceneKit::Sprite(mover, "Picture", SceneKit::GameAtlas(), "hand", {28, -54}, 10);
    Node& handNode = hand.GetNode();
    auto& tap = handNode.AddComponent<TweenScale>();
    tap.from = {0.8f, 0.8f, 1};
    tap.to = Vec3::One();
    tap.duration = 0.3f;
    tap.SetEnabled(false);
    handNode.SetActive(false);

    TutorialController& tutorial = mover.AddComponent<TutorialController>();
    tutorial.paintManager = parts.paintManager;
    tutorial.movingPanel = parts.movingPanel;
    tutorial.blockPanel = Handle<Node>(block.GetNode());
    tutorial.hand = Handle<Node>(handNode);
    Handle<CheckBoxItem>* boxes[] = {&tutorial.checkBoxItem1, &tutorial.checkBoxItem2,
                                     &tutorial.checkBoxItem3, &tutorial.checkBoxItem4};
    Handle<Node>* targets[] = {&tutorial.firstGreenPos, &tutorial.secondGreenPos, &tutorial.firstRedPos,
                               &tutorial.secondRedPos};
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = parts.checkBoxItems[static_cast<std::size_t>(i)];
        *targets[i] = Handle<Node>(parts.checkBoxItems[static_cast<std::size_t>(i)]->GetNode());
    }
    tutorial.defaultPos = Handle<Node>(rest);
    tutorial.buttonPos = parts.controllButtons->checkboxButton;
    tutorial.greenPaintPos = Handle<Node>(parts.paintManager->greenButton->GetNode());
    tutorial.redPaintPos = Handle<Node>(parts.paintManager->redButton->GetNode());
    parts.tutorialController = Handle<TutorialController>(tutorial);

    Node& controls = parts.controllButtons->GetNode();
    // A round button like its neighbours: the hand itself is shown only while the tutorial plays.
    Control(controls, "Help", "help", {L().leftColumn, L().helpY}, &tutorial, "PlayTutorial", nullptr);
}

void BuildCelebration(Node& page, GamePageBuilder::Parts& parts) {
    Node& layer = SceneKit::Layer(page, "Celebration", kCelebrationDepth).GetNode();
    // A veil of plain colour over the whole screen that also catches touches: it looks like a stretched
    // white picture and is a single fill to draw.
    Widget& block = SceneKit::Child(layer, "Block").AddComponent<Widget>();
    block.SetDrawSolid(true);
    block.SetSize({4096, 4096});
    block.SetColor(Color::Hex(0xFFFFFF, 0.25f));
    block.GetNode().AddComponent<BoxCollider>().autoResizeToWidget = true;
    block.GetNode().SetActive(false);

    // The sound and the confetti are effects of the celebration's template, playing when created.
    ToonEffectController& toon = layer.AddComponent<ToonEffectController>();
    toon.blockCollider = Handle<Node>(block.GetNode());
    toon.TimeToShow = 3;
    toon.effectsTemplate = &CelebrationEffects::Template();

    std::vector<Handle<Sprite>> frames;
    if (Atlas* game = SceneKit::GameAtlas())
        for (int i = 0; i < 6; ++i)
            if (Sprite* s = game->GetSprite("celebrate_" + std::to_string(i))) frames.emplace_back(*s);
    const Vec2 spots[] = {{-150, 40}, {-390, 210}, {110, 230}, {-360, -230}, {90, -200}, {330, 120}};
    const float scales[] = {2.0f, 1.0f, 1.1f, 0.9f, 1.0f, 1.3f};
    for (int i = 0; i < 6; ++i) {
        SpriteWidget& w = SceneKit::Sprite(layer, "Effect" + std::to_string(i), SceneKit::GameAtlas(),
                                           "celebrate_0", spots[i], 5 + i);
        Node& n = w.GetNode();
        n.GetTransform().SetLocalScale({scales[i], scales[i], 1});
        SpriteSheetAnimation& anim = n.AddComponent<SpriteSheetAnimation>();
        anim.frames = frames;
        anim.fps = 12;
        anim.loop = true;
        anim.SetEnabled(false);
        n.SetActive(false);
        toon.EffectsCollection.emplace_back(anim);
    }
    parts.toonEffectController = Handle<ToonEffectController>(toon);
}

void BuildNotification(Node& page, GamePageBuilder::Parts& parts) {
    Node& layer = SceneKit::Layer(page, "Dialogs", kDialogsDepth).GetNode();
    parts.dialogs = DialogBuilders::All(layer);
    GameNotification& notification = layer.AddComponent<GameNotification>();
    notification.resetWindow = parts.dialogs.reset;
    notification.replayWindow = parts.dialogs.replay;
    notification.levelSettingsWindow = parts.dialogs.range;
    notification.choseProlemTypesWindow = parts.dialogs.forms;
    notification.questionWindow = parts.dialogs.question;
    parts.notification = Handle<GameNotification>(notification);

    ControllButtons& controls = *parts.controllButtons;
    SceneKit::Message(*controls.levelButton, &notification, "ShowLevelSettingsWindow");
    SceneKit::Message(*controls.typesOfProblemsButton, &notification, "ShowChoseProblemTypesWindow");
    // Rate us: the parents' question first; the right answer opens the store.
    SceneKit::Message(*controls.rateUsButton, parts.dialogs.question.Get(), "Show");
    // The scene builds no timed gate: the parents' question above is this game's gate in front of the
    // store, and a gate that opens the store by itself after a wait would let a waiting child through.
}

/// The parents' report, a page beside the game page, opened from the settings menu (itself behind the
/// held gear).
void BuildReport(Node& app, GamePageBuilder::Parts& parts) {
    ReportPage& report = ReportPageBuilder::Build(app, kReportDepth);
    parts.report = Handle<ReportPage>(report);
    Node& menu = *parts.controllButtons->GetNode().Find("Menu");
    // Above the menu's row (where the equation stands during a game), beside "More games".
    Node& open =
        SceneKit::Button(menu, "Report", SceneKit::UiAtlas(), "btn_report", {150, 175}, 4, nullptr, "");
    open.GetTransform().SetLocalScale({1.25f, 1.25f, 1});
    Localized::Caption(SceneKit::Caption(open, Tr("Report"), 62, 24));
    open.SetActive(false);  // shown with the settings menu
    parts.controllButtons->menuButtons.emplace_back(open);
    open.AddComponent<UIButtonNavigateTo>().TargetPanel = Handle<Node>(report.GetNode());
}

/// The page component with every reference the editor would have set, and the buttons bound to it.
GamePage& BuildPage(Node& page, GamePageBuilder::Parts& parts, GameTasksManagerBase* manager) {
    GamePage& game = page.AddComponent<GamePage>();
    game.keyboard = parts.keyboard;
    game.controllButtons = parts.controllButtons;
    game.soundController = parts.soundController;
    game.outputController = parts.outputController;
    game.answerLabelTweener = parts.answerLabelTweener;
    game.progressbar = parts.progressbar;
    game.checkBoxPanel = parts.checkBoxPanel;
    game.checkBoxItems = parts.checkBoxItems;
    game.toonEffectController = parts.toonEffectController;
    game.blockCollider = parts.blockCollider;
    game.tutorialController = parts.tutorialController;
    game.movingPanel = parts.movingPanel;
    game.Karaoke = parts.karaoke;
    game.noTasksMessage = parts.noTasksMessage;
    game.delayBetweenTask = 1;
    if (manager) game.TasksManager = Handle<GameTasksManagerBase>(*manager);

    ControllButtons& controls = *parts.controllButtons;
    SceneKit::Message(*controls.playButton, &game, "StartPlay");
    SceneKit::Message(*controls.resetButton, &game, "Reset");
    if (Node* repeat = controls.GetNode().Find("Repeat")) {
        SceneKit::Message(*repeat, &game, "RestartSound");
        SceneKit::Message(*repeat, &game, "OnRestartButton");
    }
    return game;
}

}  // namespace

GamePageBuilder::Parts GamePageBuilder::Build(Node& parent, GameTasksManagerBase* manager) {
    Parts parts;
    L() = GameLayout::ForScreen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    Node& page = parent.CreateChild("GamePage");
    page.AddComponent<Panel>().SetDepth(kFieldDepth);

    BuildStars(page, parts);
    Node& field = SceneKit::Child(page, "Field");
    Node& equation = SceneKit::Child(field, "Equation", L().equationCentre);
    // Shown in the equation's place when there is no task to play (no usable task database).
    Label& noTasks = Localized::Caption(
        SceneKit::Text(field, "NoTasks", GamePage::NoTasksText, 36, SceneKit::Red, L().equationCentre, 6));
    noTasks.SetOverflow(Label::Overflow::ResizeHeight);
    noTasks.SetMultiLine(true);
    noTasks.SetWidth(std::min(600.0f, L().equationSize.x));
    noTasks.GetNode().SetActive(false);
    parts.noTasksMessage = Handle<Label>(noTasks);
    BuildAnswerBox(field, parts);
    parts.keyboard = Handle<Keyboard>(KeypadBuilder::Build(field, L().keypad));
    BuildSound(page, parts);
    parts.outputController = Handle<OutputController>(
        EquationBuilder::Build(equation, *parts.soundController, *parts.answerField, L().equationSize));
    BuildCounting(page, parts);
    BuildControls(page, parts);
    BuildTutorial(page, parts);

    Node& pause = SceneKit::Layer(page, "Pause", kPauseDepth).GetNode();
    SpriteWidget& blocker = SceneKit::Blocker(pause, "Block", Color::Clear(), 0);
    blocker.GetNode().SetActive(false);
    parts.blockCollider = Handle<SpriteWidget>(blocker);

    BuildNotification(page, parts);
    BuildCelebration(page, parts);
    BuildReport(parent, parts);

    parts.pageNode = Handle<Node>(page);
    GamePage& game = BuildPage(page, parts, manager);
    parts.page = Handle<GamePage>(game);
    parts.pageBase = Handle<PageBase>(game);
    return parts;
}

}  // namespace ss
