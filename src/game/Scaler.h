#pragma once
// The game's scaler: once, when it starts, scales its node so that a layout designed for
// `InitScreenSize` covers the whole screen (and reaches beyond it in the relatively shorter direction).
// Not the layout scaler of the UI components; it lives in its own namespace and registers as "GameScaler".

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss::game {

class Scaler : public Component {
  public:
    static constexpr std::string_view kTypeName = "GameScaler";
    std::string_view TypeName() const override { return kTypeName; }
    static void RegisterType();
    Scaler();

    /// The design screen size in pixels (769, not 768, as the layout was drawn).
    Vec2 InitScreenSize{1024, 769};

    /// The factor for a screen of width x height pixels.
    static float Factor(Vec2 design, float width, float height);

  protected:
    void Start() override;
};

}  // namespace ss::game
