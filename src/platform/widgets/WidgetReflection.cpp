// Registers the widget toolkit's state with the reflection registry, so scene dumps show it and
// automation can read and set it.

#include "platform/reflect/Reflection.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/ButtonMessage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ProgressBarWidget.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/Table.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/Tweener.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

// Adds an "enabled" field to a builder and returns the builder, so the caller can go on chaining.
// T needs Enabled() and SetEnabled(). Types based on Tweener or ProgressBarWidget are not wrapped,
// since their base's registration already carries the field.
template <class T>
TypeBuilder<T> Enabled(TypeBuilder<T> b) {
    // The builder's type depends on T, so the template keyword is required; without it the < after
    // Field would parse as a comparison.
    return b.template Field<bool>(
        "enabled", [](const T& c) { return c.Enabled(); }, [](T& c, const bool& v) { c.SetEnabled(v); });
}

// Field takes a getter and a setter, with nullptr as the setter where a value is only reported.
// Member takes a pointer to a data member, so a write stores straight into the object and runs no
// setter. The strings are the names dumps and automation see: renaming one breaks scripts that use
// it, though the C++ still compiles.
void RegisterAll() {
    // Label, SpriteWidget and TextureWidget refer to this registration by the string "Widget", a
    // link the compiler can't check if the name changes.
    Reflection::Register<Widget>("Widget")
        .Field<float>(
            "width", [](const Widget& w) { return w.Width(); },
            [](Widget& w, const float& v) { w.SetWidth(v); })
        .Field<float>(
            "height", [](const Widget& w) { return w.Height(); },
            [](Widget& w, const float& v) { w.SetHeight(v); })
        .Field<int>(
            "depth", [](const Widget& w) { return w.Depth(); },
            [](Widget& w, const int& v) { w.SetDepth(v); })
        .Field<Color>(
            "color", [](const Widget& w) { return w.GetColor(); },
            [](Widget& w, const Color& v) { w.SetColor(v); })
        .Field<float>(
            "alpha", [](const Widget& w) { return w.Alpha(); },
            [](Widget& w, const float& v) { w.SetAlpha(v); })
        .Method("MarkAsChanged", [](Widget& w) { w.MarkAsChanged(); });
    Reflection::Register<Label>("Label")
        .Base("Widget")
        .Field<std::string>(
            "text", [](const Label& l) { return l.Text(); },
            [](Label& l, const std::string& v) { l.SetText(v); })
        .Field<std::string>(
            "font", [](const Label& l) { return l.Font(); },
            [](Label& l, const std::string& v) { l.SetFont(v); })
        .Field<int>(
            "fontSize", [](const Label& l) { return l.FontSize(); },
            [](Label& l, const int& v) { l.SetFontSize(v); })
        // The size the text is drawn at: smaller than fontSize where a shrinking label had to fit it.
        .Field<int>(
            "printedSize", [](const Label& l) { return l.PrintedSize(); }, nullptr);
    // A sprite may have no atlas, so the getter tests the pointer before asking for the name;
    // without that, dumping such a sprite would dereference null.
    Reflection::Register<SpriteWidget>("SpriteWidget")
        .Base("Widget")
        .Field<std::string>(
            "spriteName", [](const SpriteWidget& s) { return s.SpriteName(); },
            [](SpriteWidget& s, const std::string& v) { s.SetSpriteName(v); })
        .Field<std::string>(
            "atlas", [](const SpriteWidget& s) { return s.GetAtlas() ? s.GetAtlas()->Name() : ""; }, nullptr)
        .Method("MakePixelPerfect", [](SpriteWidget& s) { s.MakePixelPerfect(); });
    // The field's value is a Handle, so the getter wraps what GetTexture returns and the setter
    // passes SetTexture the pointer from Get().
    Reflection::Register<TextureWidget>("TextureWidget")
        .Base("Widget")
        .Field<Handle<Texture>>(
            "texture", [](const TextureWidget& t) { return Handle<Texture>(t.GetTexture()); },
            [](TextureWidget& t, const Handle<Texture>& v) { t.SetTexture(v.Get()); })
        .Method("MakePixelPerfect", [](TextureWidget& t) { t.MakePixelPerfect(); });
    // WidgetRoot reads depth and alpha afresh for each draw list, so a changed value counts from
    // the next build. Alpha also multiplies down nested panels: 0.5 inside 0.5 draws at 0.25.
    Enabled(Reflection::Register<Panel>("Panel"))
        .Field<int>(
            "depth", [](const Panel& p) { return p.Depth(); }, [](Panel& p, const int& v) { p.SetDepth(v); })
        .Field<float>(
            "alpha", [](const Panel& p) { return p.Alpha(); },
            [](Panel& p, const float& v) { p.SetAlpha(v); })
        .Field<bool>(
            "clipping", [](const Panel& p) { return p.Clipping(); }, nullptr);
    Enabled(Reflection::Register<BoxCollider>("BoxCollider"))
        .Member<Vec3>("size", &BoxCollider::size)
        .Member<Vec3>("center", &BoxCollider::center);
    // factor can only be read; automation drives a tween through the three methods instead. The
    // tween types below add just their end points to this base.
    Enabled(Reflection::Register<Tweener>("Tweener"))
        .Field<float>(
            "factor", [](const Tweener& t) { return t.Factor(); }, nullptr)
        .Member<float>("duration", &Tweener::duration)
        .Member<float>("delay", &Tweener::delay)
        .Method("PlayForward", [](Tweener& t) { t.PlayForward(); })
        .Method("PlayReverse", [](Tweener& t) { t.PlayReverse(); })
        .Method("ResetToBeginning", [](Tweener& t) { t.ResetToBeginning(); });
    // from and to are registered per tween type because their value type differs: Vec3 for
    // position and scale, float for alpha, Color for colour.
    Reflection::Register<TweenPosition>("TweenPosition")
        .Base("Tweener")
        .Member<Vec3>("from", &TweenPosition::from)
        .Member<Vec3>("to", &TweenPosition::to);
    Reflection::Register<TweenScale>("TweenScale")
        .Base("Tweener")
        .Member<Vec3>("from", &TweenScale::from)
        .Member<Vec3>("to", &TweenScale::to);
    Reflection::Register<TweenAlpha>("TweenAlpha")
        .Base("Tweener")
        .Member<float>("from", &TweenAlpha::from)
        .Member<float>("to", &TweenAlpha::to);
    Reflection::Register<TweenColor>("TweenColor")
        .Base("Tweener")
        .Member<Color>("from", &TweenColor::from)
        .Member<Color>("to", &TweenColor::to);
    // A write to value runs Toggle::Set, while a write to group only stores the number.
    Enabled(Reflection::Register<Toggle>("Toggle"))
        .Field<bool>(
            "value", [](const Toggle& t) { return t.Value(); }, [](Toggle& t, const bool& v) { t.Set(v); })
        .Member<int>("group", &Toggle::group);
    Enabled(Reflection::Register<ProgressBarWidget>("ProgressBarWidget"))
        .Field<float>(
            "value", [](const ProgressBarWidget& p) { return p.Value(); },
            [](ProgressBarWidget& p, const float& v) { p.SetValue(v); });
    // Adds no entries of its own; value and enabled are registered on the base.
    Reflection::Register<Slider>("Slider").Base("ProgressBarWidget");
    Enabled(Reflection::Register<TextInput>("TextInput"))
        .Field<std::string>(
            "value", [](const TextInput& t) { return t.Value(); },
            [](TextInput& t, const std::string& v) { t.SetValue(v); })
        .Field<bool>(
            "selected", [](const TextInput& t) { return t.IsSelected(); },
            [](TextInput& t, const bool& v) { t.SetSelected(v); });
    Enabled(Reflection::Register<ScrollView>("ScrollView"));
    Enabled(Reflection::Register<ButtonMessage>("ButtonMessage"))
        .Member<std::string>("functionName", &ButtonMessage::functionName)
        .Member<Handle<Node>>("target", &ButtonMessage::target);
    Enabled(Reflection::Register<Anchor>("Anchor"))
        .Member<Vec2>("relativeOffset", &Anchor::relativeOffset)
        .Member<Vec2>("pixelOffset", &Anchor::pixelOffset);
    Enabled(Reflection::Register<Stretch>("Stretch")).Member<Vec2>("relativeSize", &Stretch::relativeSize);
    // Writing columns or padding doesn't itself call Reposition, so the method is registered for
    // scripts to call after their writes.
    Enabled(Reflection::Register<Table>("Table"))
        .Member<int>("columns", &Table::columns)
        .Member<Vec2>("padding", &Table::padding)
        .Method("Reposition", [](Table& t) { t.Reposition(); });
    // pixelsPerUnit is worked out from the screen on each read, so it has no setter; designHeight
    // is the input to change. With FixedHeight on a screen 800 pixels high, a designHeight of 400
    // makes it read 2, and 0 makes it read 1.
    Reflection::Register<WidgetRoot>("WidgetRoot")
        .Field<float>(
            "pixelsPerUnit", [](const WidgetRoot& r) { return r.PixelsPerUnit(); }, nullptr)
        .Member<float>("designHeight", &WidgetRoot::designHeight);
    Enabled(Reflection::Register<WidgetCamera>("WidgetCamera"));
}

}  // namespace

// Nothing above registers itself during static initialisation, so these registrations happen only
// when this is called.
void RegisterWidgetReflection() {
    RegisterAll();
}

}  // namespace ss
