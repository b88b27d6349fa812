/*
 * Applies the splash fade to widgets: OnTick, attached in Awake, copies each fade value into the
 * panel's alpha. FinalizeSpalsh frees the picture and then lets the base destroy the node.
 */
#include "ui/SplashScreenPage.h"

#include "platform/assets/Resources.h"
#include "platform/assets/Texture.h"
#include "platform/core/Node.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"

namespace ss {

void SplashScreenPage::Awake() {
    _panel = Handle<Panel>(GetNode().GetComponent<Panel>());
    AnimationTick.Add(this, &SplashScreenPage::OnTick);
}

void SplashScreenPage::Start() {
    if (Texture* caption = LoadingTextValue.Get())
        if (TextureWidget* widget = LoadingTexture.Get()) widget->SetTexture(caption);
}

void SplashScreenPage::OnTick(const AnimationValue& value) {
    // A value that holds no float is ignored.
    if (Panel* panel = _panel.Get())
        if (const float* v = std::get_if<float>(&value)) panel->SetAlpha(*v);
}

void SplashScreenPage::FinalizeSpalsh() {
    if (TextureWidget* widget = Background.Get()) {
        Texture* picture = widget->GetTexture();
        // The widget lets go of the picture first, so it does not still show it when the release
        // is asked for.
        widget->SetTexture(nullptr);
        if (picture) Resources::ReleaseAsset(*picture);
    }
    SplashScreenPageBase::FinalizeSpalsh();
}

}  // namespace ss
