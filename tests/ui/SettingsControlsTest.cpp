/*
 * Builds a settings page through SettingsHelper and checks what its controls show, report and log.
 * AddControl makes a node from the template registered for the asked type, puts it under
 * SettingsList and returns the control on it, or null if that fails. Values given before the first
 * frame are starting values, which the widgets take on when that frame runs. Later changes to a
 * widget come back through the control's OnChange.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/reflect/EnumTable.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetRoot.h"
#include "resources/SpriteMetaReader.h"
#include "ui/SettingsButtonSimple.h"
#include "ui/SettingsCheckbox.h"
#include "ui/SettingsHelper.h"
#include "ui/SettingsRadioButtonGroup.h"
#include "ui/SettingsRedirect.h"
#include "ui/SettingsSlider.h"
#include "ui/SettingsTemplates.h"
#include "ui/SettingsTitle.h"
#include "ui/UIList.h"

namespace ss {
namespace {

// The values are out of order on purpose for the radio rows: ascending value gives Apple, Plum,
// Pear, which is neither the order written here nor the alphabetical one. The gaps leave numbers
// such as 5 that belong to no member.
enum class Fruit : std::int32_t { Pear = 7, Apple = 2, Plum = 4 };

// A kind of control that is never given a template, for the test of that mistake.
struct Unregistered : SettingsControl {
    SS_COMPONENT(Unregistered)
};

// A settings page from the real templates under a pixel-true root on a 1000 x 800 screen; the page
// wakes (the helper registers its templates) before the controls are added, as on a shown page.
class SettingsControlsTest : public ::testing::Test {
  protected:
    SettingsControlsTest() {
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        SpriteMetaReader::Install();
        Screen::SetSize(1000, 800);
        // The radio rows take their members and captions from this table, so it must be filled
        // before a group's first frame.
        EnumTable::Register<Fruit>("Fruit",
                                   {{Fruit::Pear, "Pear"}, {Fruit::Apple, "Apple"}, {Fruit::Plum, "Plum"}});
        root.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
        // The page is off while its frame is added, so that the helper wakes when the page is
        // switched on and not halfway through being built.
        page.SetActive(false);
        helper = &SettingsTemplates::AddSettingsFrame(page, {800, 700}, 1);
        page.SetActive(true);
    }
    // The enumeration table, the stores, the resource folder and the screen size belong to the
    // whole process, so each test hands them on reset.
    ~SettingsControlsTest() override {
        EnumTable::Reset();
        AssetStore::Clear();
        FontCache::Clear();
        Resources::Reset();
        Screen::Reset();
        Application::Reset();
    }
    void Frames(int n) { engine.StepFrames(n, 1.0f / 60); }
    // Follows the helper's handle, so it must not be used once a test has emptied SettingsList.
    Node& List() { return *helper->SettingsList; }
    // Names come in child order, so comparing the whole vector checks the order of the rows as
    // well as their names.
    std::vector<std::string> Names(Node& node) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) out.push_back(node.Child(i).Name());
        return out;
    }

    Engine engine;
    Node& root = engine.CreateNode("UI Root");
    Node& page = root.CreateChild("Page");
    SettingsHelper* helper = nullptr;
};

TEST_F(SettingsControlsTest, ControlsAreNamedByTheirIndexAndTemplateAndStackDownThePage) {
    auto* title = helper->AddControl<SettingsTitle>();
    auto* slider = helper->AddControl<SettingsSlider>();
    auto* box = helper->AddControl<SettingsCheckbox>();
    ASSERT_TRUE(title && slider && box);
    // Set before the first frame, which is when the text reaches the label widget.
    title->Label = "Heading";
    Frames(1);
    EXPECT_EQ(Names(List()), (std::vector<std::string>{"0.Title", "1.Slider", "2.Checkbox"}));
    EXPECT_EQ(List().Child(0).GetComponentInChildren<Label>()->Text(), "Heading");
    // Scaled so the rows fill the background's width; the first row's top 5 % of the height below the top.
    const float k = 800 / SettingsTemplates::RowWidth;
    const float firstHeight = List().Child(0).GetComponent<BoxCollider>()->size.y;
    EXPECT_FLOAT_EQ(List().GetTransform().LocalScale().x, k);
    // The rows start at the left edge of the 800 wide background, which is centred on the page.
    EXPECT_FLOAT_EQ(List().GetTransform().LocalPosition().x, -400);
    // The top of the 800 high screen is at 400. The list comes down by 40, which is 5 % of that
    // height, and by half the scaled first row, because a row is placed by its middle.
    EXPECT_FLOAT_EQ(List().GetTransform().LocalPosition().y, 400 - k * firstHeight / 2 - 40);
    const Panel* clip = helper->GetNode().GetComponent<Panel>();
    EXPECT_EQ(clip->ClipSize().x, 1000);
    // The visible part loses 40 at the top and 40 at the bottom: 800 - 80 = 720. Its width is that
    // of the whole screen.
    EXPECT_FLOAT_EQ(clip->ClipSize().y, 720);
    const float y1 = List().Child(1).GetTransform().LocalPosition().y;
    const float y2 = List().Child(2).GetTransform().LocalPosition().y;
    EXPECT_GT(0, y1);
    EXPECT_GT(y1, y2);
}

TEST_F(SettingsControlsTest, MissingListOrTemplateIsLoggedAndGivesNoControl) {
    LogCapture log;
    // Registering null replaces the template the page had set up. The type is then known but has
    // nothing to build from, which is logged; a type never registered at all trips an assertion
    // instead.
    helper->RegisterTemplate<SettingsRedirect>(nullptr);
    EXPECT_EQ(helper->AddControl<SettingsRedirect>(), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "no template fits the type SettingsRedirect"), 1);

    // A template whose node lacks the control: the node stays in the list, nothing is returned.
    const ObjectTemplate empty("Empty", [](Node&) {});
    helper->RegisterTemplate<SettingsTitle>(&empty);
    EXPECT_EQ(helper->AddControl<SettingsTitle>(), nullptr);
    // The index is 0 because the failed request above added no node to the list.
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "'0.Empty' has no SettingsTitle"), 1);
    EXPECT_EQ(List().ChildCount(), 1u);

    // An empty handle stands for a page whose list was never assigned.
    helper->SettingsList = Handle<Node>();
    EXPECT_EQ(helper->AddControl<SettingsCheckbox>(), nullptr);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Can`t find SettingsList."), 1);
}

TEST_F(SettingsControlsTest, AskingForAKindWithNoRegisteredTemplateIsAProgrammingError) {
    std::vector<std::string> failures;
    // The handler collects the message and returns, so AddControl runs on past the assertion and
    // has to return null by itself.
    SetAssertHandler(
        [&](std::string_view message, std::string_view, int) { failures.emplace_back(message); });
    EXPECT_EQ(helper->AddControl<Unregistered>(), nullptr);
    // Taken off before the ASSERT below, which may leave the test early: the handler refers to the
    // local vector and must not outlive it.
    SetAssertHandler(nullptr);
    ASSERT_EQ(failures.size(), 1u);
}

TEST_F(SettingsControlsTest, ASliderShowsItsValueClampedAndReportsTheValueOfItsPosition) {
    struct Case {
        float min, max, init;
        float shownAt;   // slider position after the first frame
        float movedTo;   // position the user moves it to
        float reported;  // value reported for that position
    };
    // The position is (value - min) / (max - min), held between 0 and 1. So 15 in 0 to 10 is shown
    // at 1, -3 at 0, and 25 in 20 to 40 at 5 / 20 = 0.25. In the reversed range 0.75 gives -0.25 /
    // -1 = 0.25, and position 0 reports the minimum, 1.
    const std::vector<Case> cases = {
        {0, 10, 15, 1, 0.5f, 5},
        {0, 10, -3, 0, 0.25f, 2.5f},
        {20, 40, 25, 0.25f, 1, 40},
        {1, 0, 0.75f, 0.25f, 0, 1},  // a reversed range still maps both ways
    };
    std::vector<SettingsSlider*> sliders;
    for (const Case& c : cases) {
        auto* s = helper->AddControl<SettingsSlider>();
        ASSERT_NE(s, nullptr);
        s->Min = c.min;
        s->Max = c.max;
        s->InitValue(c.init);
        sliders.push_back(s);
    }
    Frames(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Slider* widget = sliders[i]->GetNode().GetComponentInChildren<Slider>();
        EXPECT_FLOAT_EQ(widget->Value(), cases[i].shownAt);
        std::vector<float> reports;
        // Added after the first frame, so only the move below is counted. In each case that move
        // differs from the position shown, so it is a real change.
        sliders[i]->OnChange.Add([&reports](float v) { reports.push_back(v); });
        widget->SetValue(cases[i].movedTo);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FLOAT_EQ(reports[0], cases[i].reported);
        EXPECT_FLOAT_EQ(sliders[i]->Value(), cases[i].reported);
    }
}

TEST_F(SettingsControlsTest, ASliderWithoutARangeIsLoggedAndNotWired) {
    auto* s = helper->AddControl<SettingsSlider>();
    s->Min = 1;
    // A difference of 0.005 is already too small to count as a range; the two ends need not be
    // equal to be refused.
    s->Max = 1.005f;
    LogCapture log;
    Frames(1);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Insert correct Max and Min."), 1);
    int reports = 0;
    s->OnChange.Add([&reports](float) { ++reports; });
    // The widget itself can still be moved, but nothing carries the move to the control.
    s->GetNode().GetComponentInChildren<Slider>()->SetValue(0.3f);
    EXPECT_EQ(reports, 0);
}

TEST_F(SettingsControlsTest, ACheckBoxReportsEachChangeOnceAndItsStartingValueNever) {
    auto* box = helper->AddControl<SettingsCheckbox>();
    box->Label = "Sound";
    std::vector<bool> reports;
    // Added before the first frame, so a report of the starting value would be caught here.
    box->OnChange.Add([&reports](bool v) { reports.push_back(v); });
    box->InitValue(true);
    Frames(1);
    Toggle* toggle = box->GetNode().GetComponentInChildren<Toggle>();
    EXPECT_TRUE(toggle->Value());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(toggle->GetNode().GetComponentInChildren<Label>()->Text(), "Sound");
    // The box starts ticked, so one click turns it off and the single report is false.
    toggle->OnClick();
    EXPECT_EQ(reports, (std::vector<bool>{false}));
    EXPECT_FALSE(box->Value());
}

TEST_F(SettingsControlsTest, ARadioGroupOffersEveryMemberInOrderAndEachGroupHasItsOwnNumber) {
    auto* first = helper->AddControl<SettingsRadioButtonGroup>();
    auto* second = helper->AddControl<SettingsRadioButtonGroup>();
    first->Title = "Fruit";
    first->InitValue(EnumValue::Of(Fruit::Plum));
    second->InitValue(EnumValue::Of(Fruit::Apple));
    // Captions are replaced by the member's number and for this group alone; the first group still
    // shows "Pear".
    second->RadiobuttonsLabels[static_cast<std::int64_t>(Fruit::Pear)] = "A pear";
    // Read after both groups were added but before their first frame. The first group then gets
    // exactly this number, so numbers are handed out when a group starts up and not when it is
    // added.
    const int next = SettingsRadioButtonGroup::NextGroupIndex();
    Frames(1);
    Node& rows = first->ContentList->GetNode();
    // Members in ascending order of value; the title row first; captions are the members' names.
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"0. Title", "1. 1. Apple", "2. 2. Plum", "3. 3. Pear"}));
    EXPECT_EQ(rows.Child(0).GetComponentInChildren<Label>()->Text(), "Fruit");
    EXPECT_EQ(Names(second->ContentList->GetNode())[3], "3. 3. A pear");
    EXPECT_EQ(first->GroupIndex(), next);
    EXPECT_EQ(second->GroupIndex(), next + 1);
    // ToggleOf takes the value of a member, not a row: 4 is Plum, which stands in row 2. Toggles
    // sharing a group number switch each other off, so all three rows must have the same one.
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(rows.Child(i).GetComponent<Toggle>()->group, first->ToggleOf(4)->group);
    EXPECT_NE(first->ToggleOf(4)->group, second->ToggleOf(2)->group);
    // The first and last members have backgrounds of their own, for the top and the bottom of the
    // block. The title in row 0 does not count as the top.
    EXPECT_EQ(rows.Child(1).Find("Background")->GetComponent<SpriteWidget>()->SpriteName(),
              "RadiobuttonTopBackground");
    EXPECT_EQ(rows.Child(3).Find("Background")->GetComponent<SpriteWidget>()->SpriteName(),
              "RadiobuttonBotomBackground");

    // Only the current member's row is on; tapping another reports it and switches the rest off.
    EXPECT_TRUE(first->ToggleOf(4)->Value());
    EXPECT_FALSE(first->ToggleOf(2)->Value());
    // A page's own toggle with a small group number by hand is not switched off by the radio rows.
    Toggle& own = root.CreateChild("Own").AddComponent<Toggle>();
    // This number equals the group's index, yet the toggle stays on when a row is tapped, so the
    // rows must use toggle group numbers other than the plain index.
    own.group = first->GroupIndex();
    own.Set(true, false);
    std::vector<std::string> reports;
    first->OnChange.Add([&reports](const EnumValue& v) { reports.push_back(v.Name()); });
    first->ToggleOf(7)->OnClick();
    EXPECT_TRUE(own.Value());
    EXPECT_EQ(reports, (std::vector<std::string>{"Pear"}));
    EXPECT_FALSE(first->ToggleOf(4)->Value());
    EXPECT_TRUE(second->ToggleOf(2)->Value());  // the other group is untouched
}

TEST_F(SettingsControlsTest, ARadioGroupWithoutAMemberValueIsLoggedAndHasNoRows) {
    // Never registered in EnumTable, so its members cannot be listed.
    enum class Unlisted : std::int32_t { A };
    auto* empty = helper->AddControl<SettingsRadioButtonGroup>();
    auto* unlisted = helper->AddControl<SettingsRadioButtonGroup>();
    auto* stray = helper->AddControl<SettingsRadioButtonGroup>();
    unlisted->InitValue(EnumValue::Of(Unlisted::A));
    // The enumeration is known, but 5 is none of its values.
    stray->InitValue(EnumValue(typeid(Fruit), 5));
    LogCapture log;
    Frames(1);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Value of SettingsRadioButtonGroup can not be null."), 1);
    // One message for the unregistered enumeration and one for the stray number. The group with no
    // value at all has the separate message above.
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "must be a member of an enumeration"), 2);
    // The title row is still made, so one child is left and no member rows.
    for (auto* g : {empty, unlisted, stray}) EXPECT_EQ(g->ContentList->GetNode().ChildCount(), 1u);
}

TEST_F(SettingsControlsTest, TheListScrollsWhenTallerThanTheScreen) {
    // Enough rows to be taller than the visible part of the page, so there is something to scroll.
    for (int i = 0; i < 12; ++i) helper->AddControl<SettingsCheckbox>();
    Frames(2);
    ScrollView* scroll = helper->ScrollView.Get();
    const float before = List().GetTransform().LocalPosition().y;
    // A drag is played as the user makes it: press, move, release.
    scroll->OnPress(true);
    scroll->OnDrag({0, -300});  // upwards on the screen
    scroll->OnPress(false);
    Frames(1);
    // Dragging up raises the list and so brings lower rows into view. The test asks only for a
    // clear move of more than 100 and leaves the exact distance open.
    EXPECT_GT(List().GetTransform().LocalPosition().y, before + 100);
}

}  // namespace
}  // namespace ss
