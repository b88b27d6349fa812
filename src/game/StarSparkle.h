#pragma once
// A short sparkle at the star that lights: watches the row of stars and plays its effect at a star
// that has just turned full. Several stars turning full at once (a restored game) do not sparkle.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Effect;
class Progressbar;

class StarSparkle : public Component {
    SS_COMPONENT(StarSparkle)
    StarSparkle();

    // Set when the scene is built.
    Handle<Progressbar> progressbar;
    Handle<Effect> sparkle;

    /// Stars now full (as of the last look).
    int LitCount() const { return lit; }

  protected:
    void LateUpdate() override;

  private:
    int lit = -1;  // -1 until the first look
};

}  // namespace ss
