#pragma once
// A horizontal row of items dragged sideways with a finger. When the finger lifts, the row glides on in
// the swipe's direction and settles with an item on the marked point (or moves one item per swipe);
// pulled past either end, it is handed to one of two springs that pull it back. Near the ends a drag is
// slowed like a rubber band.
//
// Units: drags arrive in toolkit drag units (screen pixels) and are divided by ScaleCoeffForDrag;
// positions are world units of the widget scene (design pixels, origin at the screen's centre);
// SenseCoefficient is a distance per drag factor in the camera's units, half the screen's height each
// (what an orthographic camera of size 1 shows above its centre).

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "animation/StripItemBase.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/physics/Rigidbody2D.h"

namespace ss {

class SpringJoint2D;
class Storyboard;
class WidgetRoot;

class StripManager : public Component {
    SS_COMPONENT(StripManager)
    StripManager();

    /// The moving row: a child of this node, parent of the items, with a Rigidbody2D.
    Handle<Node> Strip;
    bool AutoCorrectPosition = true;
    bool BorderControl = true;
    Handle<SpringJoint2D> LeftSpring;
    Handle<SpringJoint2D> RightSpring;
    Handle<Node> AutoCorrectingPoint;
    /// Must be set (not 0).
    float ScaleCoeffForDrag = 0;
    float DragFactorForOnePosition = 100;
    float MinimumOneSwipeDragFactor = 5;
    float MaximumOneSwipeDragFactor = 60;
    float SenseCoefficient = 0.02f;
    float AnimationTimeInSeconds = 0.4f;
    bool OneItemStep = false;
    Vec2 InitScreenSize{1920, 1200};
    bool IsManipulationsEnabled = true;
    bool AutoLayoutRightSpring = false;
    /// The root whose screen gives the world width; the first one when not set.
    Handle<WidgetRoot> Camera;

    static constexpr int QueueCapacity = 50;

    std::vector<Handle<StripItemBase>> Items;

    void AddNewItem(StripItemBase& item);
    /// Destroys every child of Strip; Items is left as it is.
    void RemoveAllItems();
    void SetRightSpringLocalPosition(Vec2 position);
    /// Lays the items out side by side from x = 0 and wires their presses and drags.
    void Redraw();
    /// No finger is on the screen (anywhere) and the mouse's left button is not held.
    static bool NoActualTouches();

    /// The drag factor of the queued drags (what a release now would throw with).
    float DragFactor() const;
    float BorderSlowCoefficient() const { return _borderSlowCoefficient; }
    bool IsGliding() const;

    // The item handlers (public for items that report by hand).
    void OnItemDrag(StripItemBase& item, Vec3 delta);
    void OnItemPress(StripItemBase& item, bool isDown);

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    void Throw(float factor);
    void GlideTo(Vec3 worldTarget);
    void StopGlide();
    void BorderCheck();
    StripItemBase* NearestToPoint() const;
    Vec3 PointPosition() const;
    Rigidbody2D* Body() const { return body.Get(); }

    std::deque<float> drags;
    float _screenCoeff = 1;
    float _dragCoeff = 1;
    float _worldRightPosition = 1;
    float _worldUnit = 1;
    std::optional<Vec2> _rightSpringLocalPosition;
    Handle<StripItemBase> _startManipulationItem;
    float _borderSlowCoefficient = 1;
    Handle<Storyboard> glide;
    Handle<Rigidbody2D> body;
};

}  // namespace ss
