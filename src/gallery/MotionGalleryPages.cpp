// The gallery's pages for the motion kit: the three hand hints, a strip of the task pictures, and every
// kind of effect with buttons to play and stop it.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "animation/DragHandHint.h"
#include "animation/HandHintFactory.h"
#include "animation/HandHintTemplates.h"
#include "animation/StripItem.h"
#include "animation/StripManager.h"
#include "animation/SwipeHandHint.h"
#include "animation/TapHandHint.h"
#include "effects/CompositeEffect.h"
#include "effects/LoopedEffect.h"
#include "effects/ParticleEffect.h"
#include "effects/RandomSoundEffect.h"
#include "effects/SoundEffect.h"
#include "gallery/GalleryKit.h"
#include "gallery/GalleryPages.h"
#include "game/scene/CelebrationEffects.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/WidgetRoot.h"
#include "shell/UIButtonSimple.h"

namespace ss {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr Vec2 kButton{150, 60};

// The button keeps the action long after the page builder has returned, so actions must capture
// handles or copies, not references to the builder's locals. The sender that Click passes is
// dropped.
void OnClick(UIButtonSimple& button, std::function<void()> action) {
    button.Click.Add([action = std::move(action)](UIButtonSimpleBase&) { action(); });
}

// Adds a "Hints" node with a factory that knows the tap, swipe and drag templates. The templates
// are set before the factory is returned, so the caller can create a hint from it at once. Each
// call adds another node, so a page calls it once.
HandHintFactory& Factory(Node& content) {
    HandHintFactory& f = content.CreateChild("Hints").AddComponent<HandHintFactory>();
    f.HintsTemplates = {&HandHintTemplates::Tap(), &HandHintTemplates::Swipe(), &HandHintTemplates::Drag()};
    return f;
}

/// Play and Stop buttons under the page's content, acting on `hint`.
void HintButtons(Node& content, HandHintBase& hint) {
    // The buttons hold a handle, not the reference, so a click after the hint is gone finds null
    // and does nothing.
    Handle<HandHintBase> h(hint);
    OnClick(GalleryKit::Button(content, "Play", "Play", {-100, -250}, kButton, GalleryKit::Green()), [h] {
        if (HandHintBase* x = h.Get()) x->Play();
    });
    OnClick(GalleryKit::Button(content, "Stop", "Stop", {100, -250}, kButton, GalleryKit::Red()), [h] {
        if (HandHintBase* x = h.Get()) x->Stop();
    });
}

// Adds a sprite from the pictures atlas at `at`, measured from `parent`.
SpriteWidget& Picture(Node& parent, const std::string& name, const std::string& sprite, Vec2 at, int depth) {
    Node& n = parent.CreateChild(name);
    n.GetTransform().SetLocalPosition({at.x, at.y, 0});
    SpriteWidget& w = n.AddComponent<SpriteWidget>();
    w.SetAtlas(Atlas::Load("Atlases/Pictures"));
    w.SetSpriteName(sprite);
    // Takes the widget's size from the chosen sprite, so the atlas and the sprite name have to be
    // set first.
    w.MakePixelPerfect();
    w.SetDepth(depth);
    return w;
}

void BuildTapHintPage(Node& content) {
    Widget& target = GalleryKit::Box(content, "Target", {220, 40}, {170, 110}, GalleryKit::Yellow());
    GalleryKit::TextAt(target.GetNode(), "Caption", "Tap me", {0, 0}, 30);
    GalleryKit::TextAt(content, "Start", "start", {-260, 40}, 22);
    TapHandHint& tap = *Factory(content).CreateHint<TapHandHint>();
    // From the "start" caption to the box, both read from their nodes' world positions.
    tap.Init({0, 0}, {0, 0}, Seconds(1.0f));
    tap.TargetObject = Handle<Node>(target.GetNode());
    // The "Start" caption must have been created above under this very name, because the result of
    // Find is dereferenced without a check.
    tap.InitObject = Handle<Node>(*content.Find("Start"));
    HintButtons(content, tap);
}

void BuildSwipeHintPage(Node& content) {
    SwipeHandHint& swipe = *Factory(content).CreateHint<SwipeHandHint>();
    swipe.Init({0, 40}, SwipeDirection::LeftToRight, true);
    const struct {
        const char* name;
        SwipeDirection direction;
        float x;
    } buttons[] = {{"Right", SwipeDirection::LeftToRight, -330},
                   {"Left", SwipeDirection::RightToLeft, -110},
                   {"Up", SwipeDirection::BottomToTop, 110},
                   {"Down", SwipeDirection::TopToBottom, 330}};
    // One hint serves all four buttons; each click turns it and plays it again.
    Handle<SwipeHandHint> h(swipe);
    for (const auto& b : buttons) {
        // Copied out of the table because the lambda outlives both `b` and the local array.
        const SwipeDirection d = b.direction;
        OnClick(GalleryKit::Button(content, b.name, b.name, {b.x, -250}, kButton, GalleryKit::Green()),
                [h, d] {
                    if (SwipeHandHint* s = h.Get()) {
                        // The direction is set before Play so that the run now starting already
                        // uses it.
                        s->Direction = d;
                        s->Play();
                    }
                });
    }
}

void BuildDragHintPage(Node& content) {
    GalleryKit::Box(content, "Basket", {250, 20}, {200, 160}, GalleryKit::Sky());
    GalleryKit::TextAt(content, "BasketCaption", "here", {250, -90}, 24);
    SpriteWidget& ball = Picture(content, "Ball", "ball", {-250, 20}, 8);
    DragHandHint& drag = *Factory(content).CreateHint<DragHandHint>();
    // The two points repeat the ball's position (-250, 20) and the basket's (250, 20). Moving
    // either object means changing its numbers here too.
    drag.Init({-250, 20}, {250, 20}, Seconds(1.2f), &ball.GetNode(), true, Seconds(0.6f), {0, -10}, true);
    HintButtons(content, drag);
}

// --- strip ---

const char* const kPictures[] = {"apple",  "ball",      "balloon",    "banana", "bird",   "block",
                                 "book",   "butterfly", "candy",      "car",    "cat",    "cookie",
                                 "dog",    "duck",      "fish",       "flower", "orange", "pear",
                                 "pencil", "star",      "strawberry", "teddy"};

/// Lays the strip out once its manager has collected its items (when the page is first shown).
class StripLayout : public Component {
    SS_COMPONENT(StripLayout)
    Handle<StripManager> manager;

  protected:
    // Runs when the page is first shown, not when the component is added, so `manager` has been
    // filled in by then.
    void Awake() override {
        if (StripManager* m = manager.Get()) m->Redraw();
    }
};

// Builds a row of pictures on one rigid body, a manager that moves it, and a spring for each end.
// The pictures and the mark must exist before the manager's fields are filled.
void BuildStripPage(Node& content) {
    constexpr float kItemWidth = 190;
    GalleryKit::Box(content, "Point", {0, 130}, {14, 40}, GalleryKit::Red(), 6);
    GalleryKit::Box(content, "Track", {0, 0}, {1024, 210}, Color(1, 1, 1, 0.35f), 1);
    Node& managerNode = content.CreateChild("StripManager");
    Node& row = managerNode.CreateChild("Row");
    Rigidbody2D& body = row.AddComponent<Rigidbody2D>();
    // Without this the row would fall as soon as its body became dynamic.
    body.gravityScale = 0;
    body.linearDrag = 1;
    // A kinematic body does not answer to forces, so the row stays put for as long as it is in
    // this state.
    body.SetKinematic(true);
    for (std::size_t i = 0; i < std::size(kPictures); ++i) {
        // All the pictures start at the same point, as Item0 to Item21; they are spread out only
        // when StripLayout calls Redraw.
        SpriteWidget& picture = Picture(row, "Item" + std::to_string(i), kPictures[i], {0, 0}, 5);
        Node& item = picture.GetNode();
        // The collider is a fixed 190 x 200 whatever the size of the picture, so narrow and wide
        // pictures take the same touch area. It fits inside the 210-unit track.
        item.AddComponent<BoxCollider>().size = {kItemWidth, 200, 0};
        item.AddComponent<StripItem>();
    }
    StripManager& manager = managerNode.AddComponent<StripManager>();
    manager.Strip = Handle<Node>(row);
    manager.AutoCorrectingPoint = Handle<Node>(*content.Find("Point"));
    manager.InitScreenSize = {1024, 769};
    // Walks over the addresses of the manager's two handle fields, so the same setup fills both;
    // comparing the address tells which name the node gets.
    for (auto* spring : {&manager.LeftSpring, &manager.RightSpring}) {
        SpringJoint2D& s =
            managerNode.CreateChild(spring == &manager.LeftSpring ? "LeftSpring" : "RightSpring")
                .AddComponent<SpringJoint2D>();
        s.connectedBody = Handle<Rigidbody2D>(body);
        // A frequency of 2.5 means a natural period of 1 / 2.5 = 0.4 seconds, and a damping ratio
        // of 1 is critical damping: the row comes back quickly without swinging past.
        s.frequency = 2.5f;
        s.dampingRatio = 1;
        // Both springs pull on the same body, so they start disabled; otherwise they would tug at
        // the row while it rests.
        s.SetEnabled(false);
        *spring = Handle<SpringJoint2D>(s);
    }
    // Drags arrive in screen pixels: one design unit is PixelsPerUnit of them.
    const WidgetRoot* root = WidgetRoot::Of(content);
    // Falls back to 1, a pixel per unit, when the content has no widget root above it.
    manager.ScaleCoeffForDrag = root ? root->PixelsPerUnit() : 1;
    // Added after the manager it depends on, since Redraw needs the items the manager has
    // collected.
    managerNode.AddComponent<StripLayout>().manager = Handle<StripManager>(manager);
    Handle<StripManager> m(manager);
    UIButtonSimple& step = GalleryKit::Button(content, "OneItem", "One per swipe", {0, -250}, {260, 60});
    OnClick(step, [m] {
        // Each click flips the mode; the button's caption stays the same in both.
        if (StripManager* s = m.Get()) s->OneItemStep = !s->OneItemStep;
    });
}

// --- effects ---

Handle<AudioClip> Clip(const char* path) {
    AudioClip* c = Resources::Load<AudioClip>(path);
    // A clip that can't be loaded becomes an empty handle, so the page is still built.
    return c ? Handle<AudioClip>(*c) : Handle<AudioClip>();
}

/// Shows whether an effect plays and how many plays run.
class EffectStatus : public Component {
    SS_COMPONENT(EffectStatus)
    Handle<Effect> effect;
    Handle<Label> label;

  protected:
    // Polls the effect each frame, so the label follows plays that start or end without a click.
    // With two plays running it reads "playing x2".
    void Update() override {
        Effect* e = effect.Get();
        Label* l = label.Get();
        if (!e || !l) return;
        const std::string text = e->isPlaying ? "playing x" + std::to_string(e->playCount) : "idle";
        // Sets the text only when it differs, which spares the label needless updates on frames
        // where nothing changed.
        if (l->Text() != text) l->SetText(text);
    }
};

/// `here`: the effect plays its inner effect under itself, so it plays at its own origin rather than at
/// its local position (which would add that offset twice).
void Row(Node& content, const std::string& name, const std::string& caption, float y, Effect& effect,
         bool here = false) {
    // The row's node stays at the content's origin and only its children are shifted by `y`. Its
    // own node also lets every row name its buttons "Play" and "Stop" without a clash.
    Node& row = content.CreateChild(name);
    GalleryKit::TextAt(row, "Name", caption, {-360, y}, 26);
    Handle<Effect> e(effect);
    OnClick(GalleryKit::Button(row, "Play", "Play", {-150, y}, {130, 54}, GalleryKit::Green()), [e, here] {
        Effect* x = e.Get();
        if (!x) return;
        if (here) {
            // The looped effect sits at (360, -85); adding that offset twice would put its sparks
            // at (720, -170), far from the row.
            x->Play(nullptr, {0, 0, 0});
        } else {
            x->Play();
        }
    });
    OnClick(GalleryKit::Button(row, "Stop", "Stop", {0, y}, {130, 54}, GalleryKit::Red()), [e] {
        if (Effect* x = e.Get()) x->Stop();
    });
    Label& status = GalleryKit::TextAt(row, "Status", "idle", {150, y}, 22);
    // EffectStatus gets its two handles after it is added; its Update returns early if either is
    // empty.
    EffectStatus& watch = row.AddComponent<EffectStatus>();
    watch.effect = e;
    watch.label = Handle<Label>(status);
}

// Makes a node at `at` and adds the effect T to it. Effects that play a clip ask for an
// AudioSource, which is added before T so that it is already on the node when the effect is
// created.
template <class T>
T& EffectNode(Node& parent, const std::string& name, Vec2 at, bool withSource) {
    Node& n = parent.CreateChild(name);
    n.GetTransform().SetLocalPosition({at.x, at.y, 0});
    if (withSource) n.AddComponent<AudioSource>();
    return n.AddComponent<T>();
}

void BuildEffectsPage(Node& content) {
    // The five rows sit at y = 200, 105, 10, -85 and -180. Effects are shown at x = 360, to the
    // right of the status text at 150.
    constexpr float kTop = 200, kStep = 95, kShowX = 360;
    // The effects live under their own node, apart from the rows, which reach them through
    // handles.
    Node& show = content.CreateChild("Show");

    SoundEffect& sound = EffectNode<SoundEffect>(show, "Sound", {kShowX, kTop}, true);
    sound.clip = Clip("Sounds/Correct");
    Row(content, "SoundRow", "Sound", kTop, sound);

    RandomSoundEffect& random =
        EffectNode<RandomSoundEffect>(show, "RandomSound", {kShowX, kTop - kStep}, true);
    random.randomClips = {Clip("Sounds/Correct"), Clip("Sounds/Incorrect"), Clip("Sounds/Click")};
    random.nonrepeatable = true;
    Row(content, "RandomRow", "Random sound", kTop - kStep, random);

    ParticleEffect& sparkle =
        EffectNode<ParticleEffect>(show, "Particles", {kShowX, kTop - 2 * kStep}, false);
    CelebrationEffects::Sparks(sparkle.GetNode(), 8);
    Row(content, "ParticleRow", "Particles", kTop - 2 * kStep, sparkle);

    // The loop repeats a group of a sparkle and a click, half a second after each has ended.
    CompositeEffect& beat = EffectNode<CompositeEffect>(show, "Beat", {kShowX, kTop - 3 * kStep}, false);
    ParticleEffect& beatSparks =
        EffectNode<ParticleEffect>(show, "BeatSparks", {kShowX, kTop - 3 * kStep}, false);
    CelebrationEffects::Sparks(beatSparks.GetNode(), 8).seed = 9;
    SoundEffect& click = EffectNode<SoundEffect>(show, "BeatClick", {kShowX, kTop - 3 * kStep}, true);
    click.clip = Clip("Sounds/Correct");
    // The group refers to its members by handle; they are siblings under `show`, not its children,
    // so each has to be given the same position.
    beat.effects = {Handle<Effect>(beatSparks), Handle<Effect>(click)};
    LoopedEffect& loop = EffectNode<LoopedEffect>(show, "Looped", {kShowX, kTop - 3 * kStep}, false);
    // The group has no row of its own: the loop is what plays it, and the row's buttons act on the
    // loop.
    loop.effect = Handle<Effect>(beat);
    loop.loopDelay = 0.5f;
    Row(content, "LoopedRow", "Looped", kTop - 3 * kStep, loop, true);

    // A popper of confetti with the celebration's sound, together.
    CompositeEffect& party =
        EffectNode<CompositeEffect>(show, "Composite", {kShowX, kTop - 4 * kStep}, false);
    ParticleEffect& popper = EffectNode<ParticleEffect>(show, "Popper", {kShowX, kTop - 4 * kStep}, false);
    CelebrationEffects::Popper(popper.GetNode(), 90, 8).speedMax = 700;
    SoundEffect& cheer = EffectNode<SoundEffect>(show, "Cheer", {kShowX, kTop - 4 * kStep}, true);
    cheer.clip = Clip("Sounds/Celebration");
    // As with the beat, the members are separate nodes at one spot. The row watches the group, so
    // one click starts the confetti and the sound.
    party.effects = {Handle<Effect>(popper), Handle<Effect>(cheer)};
    Row(content, "CompositeRow", "Composite", kTop - 4 * kStep, party);
}

}  // namespace

// The index shows these pages in the order listed. The first string becomes the node name that the
// index button looks up, so it must differ from every other page's name.
std::vector<GalleryPage> MotionGalleryPages() {
    return {
        {"TapHint", "Tap hint",
         "A hand appears, travels to the yellow box and taps it. Play starts it again.", BuildTapHintPage},
        {"SwipeHint", "Swipe hint", "The same swipe, mirrored or turned for each of the four directions.",
         BuildSwipeHintPage},
        {"DragHint", "Drag hint", "The hand carries the ball to the box; the ball glides back when let go.",
         BuildDragHintPage},
        {"Strip", "Strip",
         "Drag or throw the pictures: one settles on the red mark. Pulled past an end, a spring brings them "
         "back.",
         BuildStripPage},
        {"Effects", "Effects",
         "Every kind of effect: a sound, a random sound, particles, a loop and a group.", BuildEffectsPage},
    };
}

}  // namespace ss
