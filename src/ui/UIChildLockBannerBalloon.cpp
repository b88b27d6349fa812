/*
 * Hangs a banner on a locked button, shows a number of seconds with its unit, and fades the banner
 * out. DrawBanner moves the banner under the button, sizes it and picks one of four orientations.
 * When the timer set up by Init ticks, it begins the storyboard made by CreateHideAnimation, whose
 * end calls Kill. Init has to come first, since it fills the panel and timer handles that the
 * other methods skip when empty.
 */
#include "ui/UIChildLockBannerBalloon.h"

#include <memory>
#include <string>

#include "animation/DispatcherTimer.h"
#include "animation/DoubleAnimation.h"
#include "animation/Storyboard.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/WidgetRoot.h"
#include "shell/UIButtonLockableBase.h"
#include "ui/AppLocalizer.h"
#include "ui/Captions.h"

namespace ss {

void UIChildLockBannerBalloon::Init() {
    Panel* panel = GetNode().GetComponent<Panel>();
    if (!panel) {
        Log::Error("UIChildLockBannerBalloon: the banner '" + GetNode().Name() + "' has no panel");
        return;
    }
    _panel = Handle<Panel>(panel);
    panel->SetAlpha(1);
    // A timer already on the node is used again. Each call adds another tick handler to it, so
    // Init belongs once in a banner's life.
    DispatcherTimer* timer = GetNode().GetComponent<DispatcherTimer>();
    if (!timer) timer = &GetNode().AddComponent<DispatcherTimer>();
    timer->Interval = std::chrono::milliseconds(MillisecondsBeforeHide);
    timer->DestroyOnDisable = false;
    timer->Tick.Add([this](DispatcherTimer& t) {
        // The storyboard is looked up at the tick, not when the handler is added, so the one made
        // last is the one that begins. The stop below makes the timer fire once per start.
        if (Storyboard* hide = _hideStoryboard.Get()) hide->Begin();
        t.Stop();
    });
    _timerBeforeHide = Handle<DispatcherTimer>(timer);
}

void UIChildLockBannerBalloon::DrawBanner(UIButtonLockableBase& button) {
    Node& buttonNode = button.GetNode();
    Transform& t = GetTransform();
    // Has to come before the scale and the root lookup, which both depend on the new parent.
    GetNode().SetParent(&buttonNode, true);

    float rootScale = 1;
    if (const WidgetRoot* root = WidgetRoot::Of(GetNode())) rootScale = root->GetTransform().LocalScale().x;
    const float buttonScale = buttonNode.GetTransform().LossyScale().x;
    // Dividing by the button's world scale keeps the banner's size independent of the button's. On
    // a screen twice the default width, with a default scale of 1, a button scale of 0.5 and a
    // root scale of 0.5, s is 2 * 1 / 0.5 * 0.5 = 2. A button scale of 0 counts as 1 to avoid
    // dividing by zero.
    const float s = static_cast<float>(Screen::Width()) / DefaultScreenSize.x * DefaultLocalScale.x /
                    (buttonScale != 0 ? buttonScale : 1) * rootScale;
    t.SetLocalScale({s, s, s});

    if (Panel* panel = _panel.Get()) {
        panel->SetDepth(Panel::NextFreeDepth());
        panel->SetAlpha(1);
    }

    const Vec3 p = buttonNode.GetTransform().Position();
    // The signs of the button's world position pick the quadrant, and zero counts as right or top.
    // This has to precede the use of _getYPosition below, which the chosen method sets.
    if (p.x >= 0 && p.y >= 0)
        MakeRightTop();
    else if (p.x >= 0)
        MakeRightBottom();
    else if (p.y >= 0)
        MakeLeftTop();
    else
        MakeLeftBottom();

    const Widget* widget = buttonNode.GetComponent<Widget>();
    float left = p.x, w = 0, h = 0;
    // Corner 0 is the lower left and corner 2 the upper right. With left 100, width 40 and a shift
    // of 0.5, x becomes 100 + 20 + 20 = 140. Without a widget, width and height stay 0, so the
    // shift has no effect and the button's own position is used.
    if (widget) {
        const auto c = widget->WorldCorners();
        left = c[0].x;
        w = c[2].x - c[0].x;
        h = c[2].y - c[0].y;
    }
    const float y = _getYPosition ? _getYPosition(widget, buttonNode) : p.y;
    t.SetPosition(
        {left + w / 2 + button.ChildLockBannerShift.x * w, y + button.ChildLockBannerShift.y * h, 0});
}

// The callers give the text the same half turn as the banner; two half turns about one axis cancel
// out, so text under the banner still reads normally. Buttons in the upper half use their bottom
// edge and those in the lower half their top edge, the edge nearer to y = 0.
void UIChildLockBannerBalloon::Orient(Vec3 banner, Vec3 text, bool bottomEdge) {
    GetTransform().SetLocalEulerAngles(banner);
    if (Background) Background->GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (Text) Text->GetTransform().SetLocalEulerAngles(text);
    _getYPosition = [bottomEdge](const Widget* widget, const Node& node) {
        if (!widget) return node.GetTransform().Position().y;
        const auto c = widget->WorldCorners();
        return bottomEdge ? c[0].y : c[1].y;
    };
}

void UIChildLockBannerBalloon::MakeRightTop() {
    Orient({0, 180, 0}, {0, 180, 0}, true);
}
void UIChildLockBannerBalloon::MakeRightBottom() {
    Orient({0, 0, 180}, {0, 0, 180}, false);
}
void UIChildLockBannerBalloon::MakeLeftTop() {
    Orient({0, 0, 0}, {0, 0, 0}, true);
}
void UIChildLockBannerBalloon::MakeLeftBottom() {
    Orient({180, 0, 0}, {180, 0, 0}, false);
}

void UIChildLockBannerBalloon::SetSeconds(unsigned seconds) {
    SpriteWidget* sprite = Seconds.Get();
    if (!sprite) return;
    // The number itself is the sprite name, so the atlas needs a picture for each number shown.
    // The size is refitted afterwards because it depends on the new picture.
    sprite->SetSpriteName(std::to_string(seconds));
    sprite->MakePixelPerfect();
}

namespace {
constexpr const char* kSecondsCaption = TrCounted("{0} second", "{0} seconds");
}  // namespace

void UIChildLockBannerBalloon::SetSuffix(unsigned seconds) {
    SpriteWidget* sprite = Suffix.Get();
    if (!sprite) return;
    sprite->SetSpriteName(seconds == 1 ? "singular_suffix" : "plural_suffix");
    sprite->MakePixelPerfect();
    // Another language's word for the unit, in its plural form for the number shown.
    const AppLocalizer* localizer = AppLocalizer::OfEntry();
    const std::string code = localizer && !localizer->IsDefaultValues()
                                 ? std::string(platform_language::Code(localizer->GetCurrentLanguage()))
                                 : std::string();
    Label* text = SuffixText.Get();
    // The word replaces the picture only if there is a label for it and the current language,
    // other than the fallback, has this caption. Otherwise the picture stays visible and the label
    // is emptied below.
    const bool own =
        text && !code.empty() && code != Captions::FallbackCode && Captions::Has(code, kSecondsCaption);
    sprite->SetAlpha(own ? 0.0f : 1.0f);
    if (!text) return;
    std::string word = own ? Captions::Counted(code, kSecondsCaption, seconds) : std::string();
    const std::string number = std::to_string(seconds) + " ";
    // The number has its own sprite, so "5 seconds" is cut to "seconds". A phrase that does not
    // begin with the number is kept whole.
    if (word.starts_with(number)) word.erase(0, number.size());
    text->SetText(word);
}

void UIChildLockBannerBalloon::CreateHideAnimation() {
    if (Storyboard* old = _hideStoryboard.Get()) {
        // Set before Stop, so that stopping the old storyboard also removes it and they do not
        // pile up on the node.
        old->IsDestroyOnStop = true;
        old->Stop();
    }
    // An interrupted fade can leave the panel half transparent. The timer is stopped as well,
    // since a countdown still running would begin the new fade too early.
    if (Panel* panel = _panel.Get()) panel->SetAlpha(1);
    if (DispatcherTimer* timer = _timerBeforeHide.Get()) timer->Stop();

    auto fade = std::make_shared<DoubleAnimation>();
    fade->From = 1;
    fade->To = 0;
    fade->Duration = std::chrono::milliseconds(700);
    fade->Tick.Add([panel = _panel](const AnimationValue& value) {
        if (panel) panel->SetAlpha(std::get<float>(value));
    });
    Storyboard& storyboard = GetNode().AddComponent<Storyboard>();
    storyboard.Children.push_back(fade);
    storyboard.Completed.Add([this](Storyboard&) {
        if (Storyboard* scaling = _scalingStoryboard.Get()) scaling->Stop();
        Kill();
    });
    _hideStoryboard = Handle<Storyboard>(storyboard);
}

}  // namespace ss
