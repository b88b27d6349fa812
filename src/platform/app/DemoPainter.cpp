/*
 * Draws the DemoBoxes below the painter's node and passes released touches to them. Painting goes
 * through the boxes from first to last, so later ones cover earlier ones, while touches go through
 * the same sequence backwards to reach the topmost box first. The draw list is rebuilt at each
 * render stage.
 */
#include "platform/app/DemoPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/app/DemoBox.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/render/FontCache.h"

namespace ss {
namespace {

/// A five-pointed star on transparent ground.
Texture& MakeStar() {
    constexpr int kSize = 64;
    Texture& t = AssetStore::Create<Texture>(kSize, kSize);
    t.SetName("DemoStar");
    std::vector<std::uint8_t>& px = t.MutablePixels();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            // The quarter turn makes angle 0 point towards row 0, so one tip of the star lies on
            // that axis.
            const float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx) + 3.14159265f / 2;
            // The edge radius swings between 0.55 in the notches and 0.95 at the tips, five times
            // around, and so stays inside the texture.
            const float edge = 0.55f + 0.4f * std::cos(5 * a) * 0.5f + 0.2f;
            // Transparent pixels keep the star's colour, so that filtering leaves no dark fringe.
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kSize + x) * 4];
            p[0] = 255, p[1] = static_cast<std::uint8_t>(200 - 80 * std::min(r, 1.0f)), p[2] = 40;
            p[3] = r > edge ? 0 : 255;
        }
    }
    return t;
}

// Turns a rectangle about its centre and returns its corners in order around it. Size 4 by 2 at 90
// degrees about the origin moves corner (-2, -1) to (1, -2).
std::array<Vec2, 4> Corners(Vec2 centre, Vec2 size, float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    const Vec2 h = size / 2;
    auto at = [&](float x, float y) { return Vec2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
    return {at(-h.x, -h.y), at(h.x, -h.y), at(h.x, h.y), at(-h.x, h.y)};
}

}  // namespace

void DemoPainter::Awake() {
    picture = Handle<Texture>(MakeStar());
    if (Engine* e = Engine::Current()) renderListener = e->RenderStage.Add([this] { Paint(); });
}

// The listener captures this, so it has to be removed before the component goes. The star texture
// was created by Awake and is destroyed here, if the handle still finds it.
void DemoPainter::OnDestroy() {
    if (Engine* e = Engine::Current()) e->RenderStage.Remove(renderListener);
    if (Texture* t = picture.Get()) AssetStore::Destroy(*t);
}

void DemoPainter::Update() {
    for (const PointerEvent& e : Input::PointerEvents()) {
        if (e.phase != PointerPhase::Ended) continue;
        const std::vector<DemoBox*> boxes = GetNode().GetComponentsInChildren<DemoBox>();
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
            if (!(*it)->Contains(e.position)) continue;
            (*it)->Tap();
            if ((*it)->kind != DemoBox::Kind::Label) break;  // labels let the touch through
        }
    }
}

void DemoPainter::Paint() {
    // Clearing comes before the active test, so a disabled painter leaves an empty list and not
    // its last picture.
    list.Clear();
    if (!IsActiveAndEnabled()) return;
    for (const DemoBox* box : GetNode().GetComponentsInChildren<DemoBox>()) PaintBox(*box);
}

void DemoPainter::PaintBox(const DemoBox& box) {
    const Transform& t = box.GetTransform();
    const Vec2 centre = t.Position().XY();
    const float angle = t.EulerAngles().z;
    DrawCommand quad;
    quad.corners = Corners(centre, box.size, angle);
    quad.color = box.color;
    if (box.kind == DemoBox::Kind::Picture) {
        quad.kind = DrawCommand::Kind::Textured;
        quad.texture = picture;
    }
    // A toggle that is off is drawn in its own colour, moved six tenths of the way to white.
    if (box.kind == DemoBox::Kind::Toggle && !box.on)
        quad.color = Color::Lerp(box.color, Color::White(), 0.6f);
    if (box.kind != DemoBox::Kind::Label) list.Add(quad);
    if (box.text.empty()) return;

    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.font = std::string(FontCache::kDefaultFont);
    text.fontSize = box.fontSize;
    text.text = box.text;
    text.color = box.kind == DemoBox::Kind::Label ? box.color : Color::Hex(0x1d2a4d);
    const Vec2 size = FontCache::Measure(text.font, text.fontSize, text.text);
    // The text quad takes the measured size of the text and shares the box's centre and angle, so
    // both turn together.
    text.corners = Corners(centre, size, angle);
    // Text stays inside its box.
    if (box.kind != DemoBox::Kind::Label) {
        text.clipped = true;
        text.clip = {centre.x - box.size.x / 2, centre.y - box.size.y / 2, box.size.x, box.size.y};
    }
    list.Add(text);
}

}  // namespace ss
