/*
 * Writes the values of a clip at one moment straight onto a tree of nodes. Sample resolves each
 * track's path from the root, evaluates curves and passes the numbers to Apply, while sprite
 * tracks go through ApplySprite. Transform values land in the node's Transform; colour and depth
 * go to its IAnimatedVisual if it has one, otherwise to its Widget. Nothing is remembered between
 * calls, so paths and components are looked up again for each track, and a track whose node is not
 * found is skipped.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/anim/AnimatedVisual.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/core/Node.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Widget.h"

namespace ss {
namespace {

// The interface is not itself a component type, so each component is tested with dynamic_cast; the
// first match in component order wins.
IAnimatedVisual* VisualOf(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* v = dynamic_cast<IAnimatedVisual*>(&node.ComponentAt(i))) return v;
    return nullptr;
}

// Returns a reference into the caller's colour so that one channel can be assigned. Everything
// that is not red, green or blue ends up as alpha.
float& ColorChannel(Color& c, AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::ColorR:
            return c.r;
        case AnimatedProperty::ColorG:
            return c.g;
        case AnimatedProperty::ColorB:
            return c.b;
        default:
            return c.a;
    }
}

void ApplyColor(Node& node, AnimatedProperty p, float value) {
    if (IAnimatedVisual* v = VisualOf(node)) {
        // The whole colour is read back first because a track carries one channel; the other
        // three, perhaps written by earlier tracks of the same sample, must survive.
        Color c = v->AnimatedColor();
        ColorChannel(c, p) = value;
        v->SetAnimatedColor(c);
        return;
    }
    if (Widget* w = node.GetComponent<Widget>()) {
        Color c = w->GetColor();
        ColorChannel(c, p) = value;
        w->SetColor(c);
    }
}

void Apply(Node& node, AnimatedProperty p, float value) {
    Transform& t = node.GetTransform();
    switch (p) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ: {
            Vec3 v = t.LocalPosition();
            (p == AnimatedProperty::PositionX ? v.x : p == AnimatedProperty::PositionY ? v.y : v.z) = value;
            t.SetLocalPosition(v);
            return;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: {
            Vec3 v = t.LocalScale();
            (p == AnimatedProperty::ScaleX ? v.x : p == AnimatedProperty::ScaleY ? v.y : v.z) = value;
            t.SetLocalScale(v);
            return;
        }
        case AnimatedProperty::RotationZ: {
            Vec3 e = t.LocalEulerAngles();
            e.z = value;
            t.SetLocalEulerAngles(e);
            return;
        }
        case AnimatedProperty::Depth:
            if (IAnimatedVisual* v = VisualOf(node)) {
                v->SetAnimatedDepth(value);
            } else if (Widget* w = node.GetComponent<Widget>()) {
                // Widget depths are whole numbers and the cast cuts towards zero, so 2.9 becomes
                // 2.
                w->SetDepth(static_cast<int>(value));
            }
            return;
        // Only the four colour channels are left here. A new AnimatedProperty needs its own case
        // above, or it would be written as alpha.
        default:
            ApplyColor(node, p, value);
            return;
    }
}

void ApplySprite(Node& node, Sprite* sprite) {
    if (!sprite) return;
    if (IAnimatedVisual* v = VisualOf(node)) {
        v->SetAnimatedSprite(sprite);
    } else if (SpriteRenderer* r = node.GetComponent<SpriteRenderer>()) {
        // SetSprite also resets the size and marks the widget as changed, so an unchanged picture
        // is not set again on each sample.
        if (r->GetSprite() != sprite) r->SetSprite(sprite);
    } else if (SpriteWidget* w = node.GetComponent<SpriteWidget>()) {
        if (w->SpriteName() != sprite->Name()) w->SetSpriteName(sprite->Name());
    }
}

Node* Target(Node& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

}  // namespace

float AnimationClip::Length() const {
    // Otherwise the latest time of all tracks counts: curves ending at 0.5 with an event at 0.8
    // give 0.8. Curve keys are sorted, so their last one is enough; sprite keys and events may be
    // in any order and are all scanned.
    if (length > 0) return length;
    float end = 0;
    for (const CurveTrack& c : curves)
        if (!c.curve.Keys().empty()) end = std::max(end, c.curve.Keys().back().time);
    for (const SpriteTrack& s : sprites)
        for (const SpriteKey& k : s.keys) end = std::max(end, k.time);
    for (const ClipEvent& e : events) end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::Curve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    curves.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function) {
    events.push_back({time, std::move(function)});
    return *this;
}

void AnimationClip::Sample(Node& root, float time) const {
    for (const CurveTrack& c : curves)
        if (Node* n = Target(root, c.path)) Apply(*n, c.property, c.curve.Evaluate(time));
    for (const SpriteTrack& s : sprites) {
        Node* n = Target(root, s.path);
        if (!n || s.keys.empty()) continue;
        // Before the first key's time the first sprite already shows. After that the last key in
        // list order whose time has come wins, so keys must be listed by time: with keys at 0.2
        // and 0.5, time 0.4 shows the first and 0.5 the second.
        const SpriteKey* shown = &s.keys.front();
        for (const SpriteKey& k : s.keys)
            if (k.time <= time) shown = &k;
        ApplySprite(*n, shown->sprite.Get());
    }
}

}  // namespace ss
