/*
 * Checks how a ComponentLockalizer picks a value for the current language and writes it into a
 * named field of another component. AppLocalizer decides the language, from the device or from a
 * selected name; the lockalizer looks up its value for it, falls back to its default, and writes
 * when it is enabled. Tests therefore fill in an inactive node and then activate it. The last test
 * follows the same choice of language into the hold-to-unlock banner.
 */
#include <gtest/gtest.h>

#include "platform/app/PlatformLanguage.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextureWidget.h"
#include "shell/UIButtonLockable.h"
#include "support/ShellFixture.h"
#include "ui/AppLocalizer.h"
#include "ui/Captions.h"
#include "ui/ComponentLockalizer.h"
#include "ui/UIChildLockBannerBalloon.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

class LocalizerTest : public ShellFixture {
  protected:
    LocalizerTest() {
        // Sits on the entry's node, where the lockalizers of these tests find it without being
        // told.
        localizer = &entry->GetNode().AddComponent<AppLocalizer>();
        localizer->SupportedLanguages = {PlatformLanguage::English, PlatformLanguage::French};
    }
    // The device language set by a test is global; an empty value withdraws it for the tests that
    // follow.
    ~LocalizerTest() override { platform_language::SetDeviceLanguage(std::nullopt); }

    /// A label with an inactive node holding a lockalizer of its text: English by default, French listed.
    ComponentLockalizer& Caption(Label*& label) {
        Node& node = root->CreateChild("Caption");
        // Enabling writes the value, so the node stays inactive until the target and the values
        // are set; the caller activates it. On an active node the lockalizer would run without a
        // target and log an error.
        node.SetActive(false);
        label = &node.AddComponent<Label>();
        ComponentLockalizer& l = node.AddComponent<ComponentLockalizer>();
        l.TargetComponent = Handle<Component>(*label);
        l.TargetField = "text";
        l.DefaultValue = SerializableValue::OfString("Stay here");
        l.SetValue(PlatformLanguage::French, SerializableValue::OfString("Reste ici"));
        return l;
    }

    AppLocalizer* localizer = nullptr;
};

TEST_F(LocalizerTest, TheDeviceLanguageChoosesTheValueWhenListedAndTheDefaultOtherwise) {
    struct Case {
        PlatformLanguage device;
        const char* expected;
    };
    // German is a real language that is neither supported nor listed with a value, and Unknown is
    // no language at all; both end at the default.
    for (const Case c :
         {Case{PlatformLanguage::French, "Reste ici"}, Case{PlatformLanguage::German, "Stay here"},
          Case{PlatformLanguage::Unknown, "Stay here"}}) {
        platform_language::SetDeviceLanguage(c.device);
        Label* label = nullptr;
        ComponentLockalizer& l = Caption(label);
        l.GetNode().SetActive(true);
        EXPECT_EQ(label->Text(), c.expected) << platform_language::Name(c.device);
        // The caption goes before the next case sets another device language, so that case works
        // with a fresh label and lockalizer.
        engine.Destroy(l.GetNode());
        Frames(1);
    }
}

TEST_F(LocalizerTest, SelectedDefaultGivesTheDefaultValueWhateverTheDevice) {
    platform_language::SetDeviceLanguage(PlatformLanguage::French);
    // With the system language off, the selected name decides, and the French device no longer
    // counts.
    localizer->SystemLanguage = false;
    localizer->SelectedLanguage = AppLocalizer::DefaultLocalizationName;
    EXPECT_TRUE(localizer->IsDefaultValues());
    Label* label = nullptr;
    Caption(label).GetNode().SetActive(true);
    EXPECT_EQ(label->Text(), "Stay here");

    localizer->SelectedLanguage = "French";
    EXPECT_FALSE(localizer->IsDefaultValues());
    EXPECT_EQ(localizer->GetCurrentLanguage(), PlatformLanguage::French);
    localizer->SelectedLanguage = "Klingon";  // no such name: no language, so the default value
    EXPECT_EQ(localizer->GetCurrentLanguage(), PlatformLanguage::Unknown);
    localizer->SystemLanguage = true;
    EXPECT_FALSE(localizer->IsDefaultValues());
}

TEST_F(LocalizerTest, EveryEnableWritesTheValueAgain) {
    platform_language::SetDeviceLanguage(PlatformLanguage::French);
    Label* label = nullptr;
    ComponentLockalizer& l = Caption(label);
    l.GetNode().SetActive(true);
    EXPECT_EQ(label->Text(), "Reste ici");
    label->SetText("changed");
    // Disabling writes nothing and restores nothing: the changed text stays until the next enable.
    l.SetEnabled(false);
    EXPECT_EQ(label->Text(), "changed");
    l.SetEnabled(true);
    EXPECT_EQ(label->Text(), "Reste ici");
    // A language switch shows at the next enable.
    localizer->SystemLanguage = false;
    localizer->SelectedLanguage = "English";
    // Deactivating and activating the node counts as an enable just as SetEnabled does.
    l.GetNode().SetActive(false);
    l.GetNode().SetActive(true);
    EXPECT_EQ(label->Text(), "Stay here");
}

TEST_F(LocalizerTest, WithoutTargetAnErrorAndNothingWritten) {
    LogCapture log;
    Node& node = root->CreateChild("Lonely");
    // Built inactive so that the one activation below gives exactly one error.
    node.SetActive(false);
    ComponentLockalizer& l = node.AddComponent<ComponentLockalizer>();
    l.TargetField = "text";
    node.SetActive(true);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "set the target component and the target field"), 1);
    EXPECT_EQ(l.AppLocalizer.Get(), localizer);  // taken from the entry's node first

    Label& label = node.AddComponent<Label>();
    l.TargetComponent = Handle<Component>(label);
    // Now the component is there and the field name is empty: either half missing is enough for
    // the error. The count of 2 includes the one from the activation above.
    l.TargetField = "";
    l.SetEnabled(false);
    l.SetEnabled(true);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "set the target component and the target field"), 2);
    // A field the target lacks, or a value of another kind, is an error too.
    l.TargetField = "no such field";
    // SetObject writes a given value directly, without choosing by language. The two calls fail
    // for different reasons, an unknown field and a number for a text field, yet both report the
    // same error.
    l.SetObject(SerializableValue::OfString("x"));
    l.TargetField = "text";
    l.SetObject(SerializableValue::OfInt(3));
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "that takes this value"), 2);
}

TEST_F(LocalizerTest, EveryKindReachesItsField) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    Texture& picture = AssetStore::Create<Texture>();
    picture.SetName("flag");
    Curve curve{{{0, 0, 0, 0}, {1, 2, 0, 0}}};
    struct Case {
        SerializableValue value;
        FieldValue expected;
    };
    // Pairs each kind of value with the field value it has to turn into. The comparison covers the
    // kind as well as the content, so 7 as a whole number would not match 7 as a float.
    const std::vector<Case> cases{
        {SerializableValue::OfInt(7), 7},
        {SerializableValue::OfBoolean(true), true},
        {SerializableValue::OfColor({1, 0, 0, 0.5f}), Color{1, 0, 0, 0.5f}},
        {SerializableValue::OfObject(Handle<Asset>(picture)), Handle<Asset>(picture)},
        {SerializableValue::OfVector2({1, 2}), Vec2{1, 2}},
        {SerializableValue::OfVector3({1, 2, 3}), Vec3{1, 2, 3}},
        {SerializableValue::OfVector4({1, 2, 3, 4}), Vec4{1, 2, 3, 4}},
        {SerializableValue::OfFloat(0.25f), 0.25f},
        {SerializableValue::OfString("hi"), std::string("hi")},
        {SerializableValue::OfEnum(EnumValue::Of(LogLevelKind::Error)), EnumValue::Of(LogLevelKind::Error)},
        {SerializableValue::OfCurve(curve), curve},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.Value(), c.expected) << static_cast<int>(c.value.Type);
    SerializableValue outside;
    // A type number outside the listed kinds has to give the empty alternative instead of reading
    // some member as if it were set.
    outside.Type = static_cast<SerializeType>(11);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(outside.Value()));
    // Halfway between the value 0 at time 0 and the value 2 at time 1 the curve is at 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);

    // An object value sets a picture field by name.
    Node& node = root->CreateChild("Flag");
    TextureWidget& widget = node.AddComponent<TextureWidget>();
    // This node is already active, so the lockalizer is enabled here, before it has a target. That
    // is the one error counted at the end of the test.
    ComponentLockalizer& l = node.AddComponent<ComponentLockalizer>();
    l.TargetComponent = Handle<Component>(widget);
    l.TargetField = "texture";
    l.DefaultValue = SerializableValue::OfObject(Handle<Asset>(picture));
    // Writes the value by a direct call, since the enable has already passed. No language has a
    // value listed here, so the default is used.
    l.Init();
    EXPECT_EQ(Reflection::ToText(Reflection::Get(widget, "texture")), "flag");
    // The picture is destroyed by hand once the last check that needs its name is done.
    AssetStore::Destroy(picture);
    EXPECT_EQ(
        loggedErrors.Count(LogLevelKind::Error,
                           "ComponentLockalizer: set the target component and the target field of 'Flag'"),
        1);
}

// The hold-to-unlock balloon counts in the application's language: the unit word in the plural form
// the number needs, in place of the English picture.
TEST_F(LocalizerTest, TheBannersUnitWordFollowsTheLanguageAndItsPluralForms) {
    Captions::Reset();
    entry->ChildLockTemplate = &FrameworkTemplates::ChildLockBanner();
    // The fixture supports English and French, so Polish has to be added before it is selected.
    localizer->SupportedLanguages.push_back(PlatformLanguage::Polish);
    localizer->SystemLanguage = false;
    localizer->SelectedLanguage = "Polish";
    Node& node = root->CreateChild("Gate");
    node.AddComponent<Widget>().SetSize({80, 80});
    node.AddComponent<BoxCollider>().size = {80, 80, 0};
    node.AddComponent<UIButtonLockable>().UseChildLock = true;
    Frames(1);
    Input::QueuePointer({0, PointerPhase::Began, WidgetCamera::ScreenCenterOf(node)});
    Frames(1);
    auto* banner = dynamic_cast<UIChildLockBannerBalloon*>(UIButtonLockableBase::CurrentBanner());
    ASSERT_NE(banner, nullptr);
    // The text label is a handle and may be empty, so it is checked before the lines below follow
    // it.
    ASSERT_TRUE(banner->SuffixText);
    EXPECT_EQ(banner->SuffixText->Text(), "sekundy");  // 3
    // The picture is hidden by its alpha, not removed, so that it can come back for English.
    EXPECT_EQ(banner->Suffix->Alpha(), 0.0f);
    // With the frame of the press this is 1.47 s into the hold, when the count shows 1. Polish
    // then needs the singular "sekunda", where 3 took the form "sekundy".
    Seconds(1.45f);
    EXPECT_EQ(banner->Seconds->SpriteName(), "1");
    EXPECT_EQ(banner->SuffixText->Text(), "sekunda");
    Input::QueuePointer({0, PointerPhase::Ended, WidgetCamera::ScreenCenterOf(node)});
    Frames(2);

    // English, the default: the pictures.
    localizer->SelectedLanguage = "English";
    // The wait lies between the two presses; the language selected meanwhile has to show in the
    // count that the second press starts.
    Seconds(2);
    Input::QueuePointer({0, PointerPhase::Began, WidgetCamera::ScreenCenterOf(node)});
    Frames(1);
    // Looked up again instead of reusing the pointer, because a released banner disappears after a
    // while and the second press may have made a new one.
    banner = dynamic_cast<UIChildLockBannerBalloon*>(UIButtonLockableBase::CurrentBanner());
    ASSERT_NE(banner, nullptr);
    // An empty text and a visible picture together show that the two are switched as a pair;
    // otherwise the unit would appear twice or not at all.
    EXPECT_EQ(banner->SuffixText->Text(), "");
    EXPECT_EQ(banner->Suffix->Alpha(), 1.0f);
    EXPECT_EQ(banner->Suffix->SpriteName(), "plural_suffix");
    Input::QueuePointer({0, PointerPhase::Ended, WidgetCamera::ScreenCenterOf(node)});
    Frames(2);
}

}  // namespace
}  // namespace ss
