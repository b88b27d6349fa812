#pragma once
// The screen the game draws on: size in pixels, safe area, display cut-outs, orientation, density.
// Hosts set it from the window; tests set it directly.

#include <vector>

#include "platform/core/Math.h"

namespace ss {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
  public:
    static int Width();
    static int Height();
    /// The area free of notches and rounded corners, in pixels with the origin at the bottom left.
    static Rect SafeArea();
    static const std::vector<Rect>& Cutouts();
    static ScreenOrientation Orientation();
    static float Dpi();

    /// Sets the size; the safe area becomes the whole screen and the orientation follows the aspect.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetCutouts(std::vector<Rect> cutouts);
    static void SetOrientation(ScreenOrientation orientation);
    static void SetDpi(float dpi);
    /// 1024x769 landscape, full safe area, no cut-outs, 160 dpi.
    static void Reset();
};

}  // namespace ss
