/*
 * Keeps two things apart: the colour chosen for painting, which the paint manager's event stores
 * in checkBoxColor, and the colour the box shows, which is held only in the sprite's name.
 * OnClick, Paint, Clear and Show change that name, and Shown reads it back. The three sprite names
 * must therefore differ, or one shown colour cannot be told from another.
 */
#include "game/CheckBoxItem.h"

#include "effects/ComponentExtensions.h"
#include "game/GameReflection.h"
#include "game/PaintManager.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

namespace {

std::string ColorName(CheckBoxColor c) {
    switch (c) {
        case CheckBoxColor::Red:
            return "Red";
        case CheckBoxColor::Green:
            return "Green";
        case CheckBoxColor::Grey:
            break;
    }
    return "Grey";
}

}  // namespace

CheckBoxItem::CheckBoxItem() = default;

// Both colours are exposed as names with no setter; the box is changed through the registered
// methods instead.
void CheckBoxItem::RegisterType() {
    auto type = Reflection::Register<CheckBoxItem>("CheckBoxItem");
    game_reflection::ComponentRef(type, "_uiSprite", &CheckBoxItem::_uiSprite);
    game_reflection::ComponentRef(type, "paintManager", &CheckBoxItem::paintManager);
    type.Member<std::string>("defaultSpriteName", &CheckBoxItem::defaultSpriteName)
        .Member<std::string>("redSpriteName", &CheckBoxItem::redSpriteName)
        .Member<std::string>("greenSpriteName", &CheckBoxItem::greenSpriteName)
        .Field<std::string>(
            "checkBoxColor", [](const CheckBoxItem& c) { return ColorName(c.checkBoxColor); }, nullptr)
        .Field<std::string>(
            "shown", [](const CheckBoxItem& c) { return ColorName(c.Shown()); }, nullptr)
        .Method("OnClick", [](CheckBoxItem& c) { c.OnClick(); })
        .Method("Paint", [](CheckBoxItem& c) { c.Paint(); })
        .Method("Clear", [](CheckBoxItem& c) { c.Clear(); });
}

void CheckBoxItem::Awake() {
    ComponentExtensions::Check(*this, "_uiSprite", _uiSprite.Get() != nullptr, LogLevel::Exception);
    if (PaintManager* p = paintManager.Get()) p->SetChekBoxColor.Add(this, &CheckBoxItem::SetColorHandler);
}

void CheckBoxItem::OnDestroy() {
    // Undoes the subscription made in Awake, so that the manager does not call into a destroyed
    // item.
    if (PaintManager* p = paintManager.Get()) p->SetChekBoxColor.Remove(this, &CheckBoxItem::SetColorHandler);
}

void CheckBoxItem::SetColorHandler(CheckBoxColor c) {
    // Only remembers the choice; a box that is already coloured keeps its sprite until it is
    // tapped or painted again.
    checkBoxColor = c;
}

const std::string* CheckBoxItem::ColouredSprite() const {
    switch (checkBoxColor) {
        case CheckBoxColor::Red:
            return &redSpriteName;
        case CheckBoxColor::Green:
            return &greenSpriteName;
        case CheckBoxColor::Grey:
            break;
    }
    // Null stands for no chosen colour, which makes Paint leave the box alone.
    return nullptr;
}

void CheckBoxItem::ShowSprite(const std::string& name) {
    if (SpriteWidget* s = _uiSprite.Get()) s->SetSpriteName(name);
}

void CheckBoxItem::OnClick() {
    const SpriteWidget* s = _uiSprite.Get();
    // Decided by what is shown, not by the chosen colour: with red chosen, a tap on a green box
    // uncolours it, and a second tap paints it red.
    if (s && s->SpriteName() != defaultSpriteName) {
        ShowSprite(defaultSpriteName);
        return;
    }
    Paint();
}

void CheckBoxItem::Paint() {
    if (const std::string* name = ColouredSprite()) ShowSprite(*name);
}

void CheckBoxItem::Clear() {
    ShowSprite(defaultSpriteName);
}

CheckBoxColor CheckBoxItem::Shown() const {
    const SpriteWidget* s = _uiSprite.Get();
    if (!s || s->SpriteName() == defaultSpriteName) return CheckBoxColor::Grey;
    if (s->SpriteName() == redSpriteName) return CheckBoxColor::Red;
    if (s->SpriteName() == greenSpriteName) return CheckBoxColor::Green;
    // A sprite name outside the three known ones is reported as uncoloured.
    return CheckBoxColor::Grey;
}

void CheckBoxItem::Show(CheckBoxColor colour) {
    switch (colour) {
        case CheckBoxColor::Red:
            ShowSprite(redSpriteName);
            return;
        case CheckBoxColor::Green:
            ShowSprite(greenSpriteName);
            return;
        case CheckBoxColor::Grey:
            break;
    }
    ShowSprite(defaultSpriteName);
}

}  // namespace ss
