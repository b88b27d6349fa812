/*
 * Keeps the screen's values in one static object that the getters read and the setters overwrite.
 * SetSize also replaces the safe area and the orientation, so a host with its own values for those
 * must set them after the size.
 */
#include "platform/core/Screen.h"

#include "platform/core/Engine.h"

namespace ss {
namespace {

struct State {
    int width = 1024;
    int height = 769;
    Rect safeArea{0, 0, 1024, 769};
    std::vector<Rect> cutouts;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    float dpi = 160;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

int Screen::Width() {
    return S().width;
}
int Screen::Height() {
    return S().height;
}
Rect Screen::SafeArea() {
    return S().safeArea;
}
// The reference is to the live list, so a later SetCutouts or Reset changes what the caller sees
// through it.
const std::vector<Rect>& Screen::Cutouts() {
    return S().cutouts;
}
ScreenOrientation Screen::Orientation() {
    return S().orientation;
}
float Screen::Dpi() {
    return S().dpi;
}

// Cut-outs and density keep their old values, and a square such as 800x800 counts as landscape.
void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
    S().safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    S().orientation = width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    Engine::MarkSceneChanged();
}

void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
}
void Screen::SetCutouts(std::vector<Rect> cutouts) {
    S().cutouts = std::move(cutouts);
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    S().orientation = orientation;
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}
void Screen::Reset() {
    S() = State{};
}

}  // namespace ss
