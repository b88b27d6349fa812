#pragma once
// A group of widgets drawn together: panels draw in order of depth, each with its widgets by their depth.
// Alpha multiplies into every widget below it (and into nested panels); an optional clipping rectangle
// (local units, centred on `clipOffset`) cuts what is drawn and what can be touched.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ss {

class Panel : public Component {
    SS_COMPONENT(Panel)
    Panel();

    int Depth() const { return depth; }
    void SetDepth(int value);
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    bool Clipping() const { return clipping; }
    /// Clips to a `size` rectangle centred at `offset` (local units of the panel's node).
    void SetClipping(Vec2 size, Vec2 offset = {0, 0}, Vec2 softness = {0, 0});
    void DisableClipping();
    Vec2 ClipSize() const { return clipSize; }
    Vec2 ClipOffset() const { return clipOffset; }
    void SetClipOffset(Vec2 offset);
    /// Soft edge width in local units; kept for renderers that can fade edges (ours cut hard).
    Vec2 ClipSoftness() const { return clipSoftness; }
    /// The visible area in local units: the clip size, or the screen in the root's units.
    Vec2 ViewSize() const;

    /// Asks for a redraw of everything in the panel.
    void Refresh();
    /// One above the depth of every enabled panel (0 when there is none).
    static int NextFreeDepth();
    /// Every enabled panel, in order of enabling.
    static std::vector<Panel*> EnabledPanels();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int depth = 0;
    float alpha = 1;
    bool clipping = false;
    Vec2 clipSize{0, 0};
    Vec2 clipOffset{0, 0};
    Vec2 clipSoftness{0, 0};
};

}  // namespace ss
