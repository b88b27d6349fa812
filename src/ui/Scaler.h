#pragma once
// Scales content designed at `SourceSize` uniformly into its container: to fit (`IsUniform`) or to
// fill; as a smart scaler it keeps the screen's graphic coefficient when the designed work area fits.
// Not the game's whole-screen scaler (`ss::game::Scaler`, game/Scaler.h).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ss {

class Panel;

class Scaler : public Component {
    SS_COMPONENT(Scaler)

    Handle<Panel> Container;
    bool IsSmartScaler = false;
    bool IsUniform = true;
    Vec2 SourceSize{1024, 769};
    /// The part of the content that must stay visible.
    Vec2 WorkareaSize{1024, 769};

    void Scale();
    /// The factor Scale() applies; the graphic coefficient is that of the scaling-rules resource.
    float ScaledSize() const;

  protected:
    void Start() override { Scale(); }
};

}  // namespace ss
