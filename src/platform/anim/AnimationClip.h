#pragma once
// A keyframe clip: curves of transform, colour and depth values, sprite changes and named events, each
// on a node found by a path below the animated node ("" is the node itself). Times are seconds of the
// clip.

#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Handle.h"

namespace ss {

class Node;

enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationZ,  // degrees
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Depth,
};

struct CurveTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
};

struct SpriteKey {
    float time = 0;
    Handle<Sprite> sprite;
};

/// Shows each key's sprite from its time on (no blending between pictures).
struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;
};

/// At `time` the animator calls the operation named `function` on the components of its own node that
/// have one (through the reflection registry) and raises its EventRaised.
struct ClipEvent {
    float time = 0;
    std::string function;
};

class AnimationClip {
  public:
    std::string name;
    /// Seconds; 0 means the last key or event time.
    float length = 0;
    bool loop = false;
    std::vector<CurveTrack> curves;
    std::vector<SpriteTrack> sprites;
    std::vector<ClipEvent> events;

    /// `length`, or the time of the last key or event when it is 0.
    float Length() const;
    /// Shorthand for building clips in code.
    AnimationClip& Curve(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& Event(float time, std::string function);

    /// Writes every track's value at `time` (seconds, not wrapped) to the nodes below `root`.
    void Sample(Node& root, float time) const;
};

}  // namespace ss
