#pragma once
// The hand hints' templates: a root whose child "Hand" carries the hint and its Animator, with the
// hand's picture on "Hand/Picture" (the "hand" sprite of the game atlas). The clips move, scale and
// fade the picture; the hint moves the root. Each template lives for the whole run.

namespace ss {

class AnimatorController;
class ObjectTemplate;

class HandHintTemplates {
  public:
    static const ObjectTemplate& Tap();
    static const ObjectTemplate& Swipe();
    static const ObjectTemplate& Drag();
};

}  // namespace ss
