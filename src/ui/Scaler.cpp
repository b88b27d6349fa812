/*
 * Computes one uniform factor from the container's size, or the screen's when there is none, and
 * applies it to all three axes.
 */
#include "ui/Scaler.h"

#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Stretch.h"
#include "resources/GraphicCoefficient.h"

namespace ss {

float Scaler::ScaledSize() const {
    const Vec2 c = Container
                       ? Container->ViewSize()
                       : Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const float g = GraphicCoefficient::GetCoefficient();
    if (IsSmartScaler) {
        const Vec2 a = SourceSize * g, b = WorkareaSize * g;
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        // Keeps g only while the screen cuts into the source but still holds the work area. At g =
        // 1, a 1200x800 source and a 1000x700 work area, an 1100x750 screen qualifies. Equal sizes
        // never do.
        if (w < a.x && h < a.y && w >= b.x && h >= b.y) return g;
    }
    return IsUniform ? Stretch::FindScaleCoefficientUniform(c, SourceSize)
                     : Stretch::FindScaleCoefficientUniformToFill(c, SourceSize);
}

void Scaler::Scale() {
    const float k = ScaledSize();
    GetTransform().SetLocalScale({k, k, k});
}

}  // namespace ss
