/*
 * Describes the canvas components to the reflection registry, each under a string name with its
 * readable state. Plain data is bound by member pointer, while state behind accessors goes through
 * a getter and setter pair. Values that the components work out themselves are given a null
 * setter. Graphic is registered before Image and Text, which name it as their base.
 */
#include "platform/canvas/CanvasReflection.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasRect.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

void RegisterAll() {
    Reflection::Register<Canvas>("Canvas")
        .Member<int>("sortingOrder", &Canvas::sortingOrder)
        .Member<Vec2>("referenceResolution", &Canvas::referenceResolution);
    // The five layout inputs are bound directly. The laid-out size is a result that each layout
    // overwrites, so it has a getter only, and it shows the last layout rather than a fresh one.
    Reflection::Register<CanvasRect>("CanvasRect")
        .Member<Vec2>("anchorMin", &CanvasRect::anchorMin)
        .Member<Vec2>("anchorMax", &CanvasRect::anchorMax)
        .Member<Vec2>("anchoredPosition", &CanvasRect::anchoredPosition)
        .Member<Vec2>("sizeDelta", &CanvasRect::sizeDelta)
        .Member<Vec2>("pivot", &CanvasRect::pivot)
        .Field<Vec2>(
            "laidOutSize",
            [](const CanvasRect& r) {
                return Vec2{r.LaidOut().width, r.LaidOut().height};
            },
            nullptr);
    // Colour goes through SetColor, so that a write also marks the scene changed.
    Reflection::Register<Graphic>("Graphic")
        .Field<Color>(
            "color", [](const Graphic& g) { return g.GetColor(); },
            [](Graphic& g, const Color& v) { g.SetColor(v); })
        .Member<bool>("raycastTarget", &Graphic::raycastTarget);
    // The sprite is wrapped in a handle for reading and unwrapped for writing; an empty handle
    // passes whatever its Get() returns on to SetSprite.
    Reflection::Register<Image>("Image")
        .Base("Graphic")
        .Field<Handle<Sprite>>(
            "sprite", [](const Image& i) { return Handle<Sprite>(i.GetSprite()); },
            [](Image& i, const Handle<Sprite>& v) { i.SetSprite(v.Get()); })
        .Member<bool>("preserveAspect", &Image::preserveAspect);
    Reflection::Register<Text>("Text")
        .Base("Graphic")
        .Field<std::string>(
            "text", [](const Text& t) { return t.GetText(); },
            [](Text& t, const std::string& v) { t.SetText(v); })
        .Member<int>("fontSize", &Text::fontSize);
    // The pressed flag has no setter because it must change together with the tint and the saved
    // colour, which the button's own pointer handling does.
    Reflection::Register<Button>("Button")
        .Member<bool>("interactable", &Button::interactable)
        .Field<bool>(
            "pressed", [](const Button& b) { return b.IsPressed(); }, nullptr);
    Reflection::Register<GridLayoutGroup>("GridLayoutGroup")
        .Member<Vec2>("cellSize", &GridLayoutGroup::cellSize)
        .Member<Vec2>("spacing", &GridLayoutGroup::spacing)
        .Member<int>("constraintCount", &GridLayoutGroup::constraintCount);
    Reflection::Register<GraphicRaycaster>("GraphicRaycaster");
    // Computed at each read by asking which system is current, so it turns true for the next
    // system once the first is disabled.
    Reflection::Register<EventSystem>("EventSystem")
        .Field<bool>(
            "current", [](const EventSystem& e) { return EventSystem::Current() == &e; }, nullptr);
}

}  // namespace

void RegisterCanvasReflection() {
    RegisterAll();
}

}  // namespace ss
