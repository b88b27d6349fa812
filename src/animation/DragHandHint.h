#pragma once
// A hand that takes an object at InitPosition, carries it to the target, lets go, and (when asked)
// lets the object glide back. State "Idle"; triggers "Press" (the pressing clip calls Taken) and
// "Unpress" (the opening clip calls VisualUnpressed, then UnpressFinished).

#include <chrono>
#include <functional>

#include "animation/HandHintBase.h"

namespace ss {

class Storyboard;

class DragHandHint : public HandHintBase {
    SS_COMPONENT(DragHandHint)
    DragHandHint();

    /// The object carried (optional).
    Handle<Node> ObjectToMove;
    Vec2 TargetPosition{0, 0};
    Handle<Node> TargetObject;
    float MovingTimeSeconds = 1;
    float MovingBackTimeSeconds = 0.5f;
    bool NeedMoveObjectBack = true;
    /// Where the hand holds the object, relative to the object's position.
    Vec2 AttachPointOffset{0, 0};

    std::function<void()> Onpressed;
    std::function<void()> Unpressed;
    std::function<void()> Stopped;

    void Init(Vec2 from, Vec2 to, std::chrono::duration<float> movingTime, Node* objectToMove,
              bool needMoveBack, std::chrono::duration<float> movingBackTime, Vec2 attachPointOffset,
              bool isLocalPosition = false);
    void Init(Vec2 from, Vec2 to, std::chrono::duration<float> movingTime, Node* objectToMove,
              bool needMoveBack, std::chrono::duration<float> movingBackTime, bool isLocalPosition = false);
    void Init(Vec2 from, Vec2 to, std::chrono::duration<float> movingTime, Node* objectToMove,
              bool isLocalPosition = false);
    void Play() override;
    void Stop() override;

    // Called by the hand's clips.
    void Taken();
    void VisualUnpressed();
    void UnpressFinished();

  protected:
    void Update() override;
    virtual void OnPressed();
    virtual void OnUnpressed();
    virtual void OnStopped();

  private:
    void TravelCompleted();

    Handle<Node> rememberedTarget;
    Handle<Storyboard> travel;
};

}  // namespace ss
