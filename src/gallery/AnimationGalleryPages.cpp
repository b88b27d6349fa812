// The gallery's pages for value animations.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/BackEase.h"
#include "animation/BounceEase.h"
#include "animation/CubicEase.h"
#include "animation/DoubleAnimation.h"
#include "animation/ElasticEase.h"
#include "animation/Linear.h"
#include "animation/SineEase.h"
#include "animation/Storyboard.h"
#include "animation/Vector4Animation.h"
#include "gallery/GalleryKit.h"
#include "gallery/GalleryPages.h"
#include "platform/core/Node.h"
#include "platform/widgets/Widget.h"

namespace ss {
namespace {

/// One row per easing function: a yellow marker crossing a track back and forth for ever.
void BuildEasingPage(Node& content) {
    // Each row owns its easing object, so setting a mode on one leaves the other rows alone.
    struct Row {
        const char* name;
        std::shared_ptr<EasingFunctionBase> ease;
    };
    const std::vector<Row> rows = {
        {"Linear", std::make_shared<Linear>()},     {"Sine", std::make_shared<SineEase>()},
        {"Cubic", std::make_shared<CubicEase>()},   {"Back", std::make_shared<BackEase>()},
        {"Bounce", std::make_shared<BounceEase>()}, {"Elastic", std::make_shared<ElasticEase>()}};
    // Row i sits at 200 - 80 * i, so the six rows run from y = 200 down to y = -200.
    constexpr float kLeft = -220, kRight = 380, kTop = 200, kStep = 80;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = kTop - kStep * static_cast<float>(i);
        Node& row = content.CreateChild(rows[i].name);
        GalleryKit::TextAt(row, "Name", rows[i].name, {-380, y}, 26);
        // The track is centred at (-220 + 380) / 2 = 80 and is 600 + 40 = 640 wide, from -240 to
        // 400. The 36-wide marker reaches from -238 to 398 at its extremes, so it stays on the
        // track.
        GalleryKit::Box(row, "Track", {(kLeft + kRight) / 2, y}, {kRight - kLeft + 40, 8}, GalleryKit::Sky());
        Widget& marker = GalleryKit::Box(row, "Marker", {kLeft, y}, {36, 36}, GalleryKit::Yellow(), 4);
        Node& markerNode = marker.GetNode();
        rows[i].ease->SetEasingMode(EasingMode::EaseOut);
        auto move = std::make_shared<DoubleAnimation>();
        move->From = kLeft;
        move->To = kRight;
        move->Duration = TimeSpan(1.6f);
        move->AutoReverse = true;
        move->RepeatForever = true;
        move->SetEasingFunction(rows[i].ease);
        // The handler keeps a Handle and tests it at each tick, so a tick that comes after the
        // marker is gone does nothing; a plain reference would dangle.
        Handle<Node> target(markerNode);
        // The value is read as a float, whatever the animation's name suggests. `y` is captured by
        // value because the loop variable ends with this pass, and it is written back each tick so
        // that the marker stays in its row.
        move->Tick.Add([target, y](const AnimationValue& v) {
            if (target) target->GetTransform().SetLocalPosition({std::get<float>(v), y, 0});
        });
        Storyboard& board = markerNode.AddComponent<Storyboard>();
        // `move` is empty after this line, so all its settings and its handler have to be in place
        // before.
        board.Children.push_back(std::move(move));
        board.IsDestroyOnStop = false;
        board.Begin();
    }
}

/// A box whose colour, as one four-component value, moves from sky to red and back for ever.
void BuildColourPage(Node& content) {
    Widget& box = GalleryKit::Box(content, "Box", {0, 40}, {320, 220}, GalleryKit::Sky());
    Node& node = box.GetNode();
    const Color from = GalleryKit::Sky(), to = GalleryKit::Red();
    auto fade = std::make_shared<Vector4Animation>();
    // Red, green, blue and alpha travel as x, y, z and w; the handler below has to unpack them in
    // the same order.
    fade->From = {from.r, from.g, from.b, from.a};
    fade->To = {to.r, to.g, to.b, to.a};
    fade->Duration = TimeSpan(2.0f);
    fade->AutoReverse = true;
    fade->RepeatForever = true;
    Handle<Widget> target(box);
    fade->Tick.Add([target](const AnimationValue& v) {
        const Vec4 c = std::get<Vec4>(v);
        // The widget is looked up again at each tick, and the tick is skipped once it is gone.
        if (Widget* w = target.Get()) w->SetColor({c.x, c.y, c.z, c.w});
    });
    Storyboard& board = node.AddComponent<Storyboard>();
    board.Children.push_back(std::move(fade));
    board.IsDestroyOnStop = false;
    board.Begin();
}

}  // namespace

// The build functions are stored, not called: no node or storyboard exists until one is called
// with a content node. The first description names the number of easing functions, so it has to
// change along with `rows`.
std::vector<GalleryPage> AnimationGalleryPages() {
    return {
        {"Easing", "Easing", "Six easing functions, each easing out, move a marker along a track and back.",
         BuildEasingPage},
        {"Colour", "Colour", "A colour, four numbers animated together, fades from sky to red and back.",
         BuildColourPage},
    };
}

}  // namespace ss
