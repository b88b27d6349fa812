/*
 * Runs the parents' question with the desktop plugin and records the addresses it asks the
 * application to open. The product typed into the input goes through CheckAnswer to the plugin,
 * which finds the page in the app tables under the short name and build name set by the fixture.
 */
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/ChildLock.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextInput.h"
#include "promotion/AppData.h"
#include "promotion/NativePluginFactory.h"
#include "promotion/PromotionContext.h"

namespace ss {
namespace {

/// The parents' question in a desktop window: the right product opens the store's web page.
class DesktopStoreTest : public GameFixture {
  protected:
    DesktopStoreTest() {
        NativePluginFactory::UseVariant(NativePluginFactory::Variant::Desktop);
        // The app and build names select the catalog entry, and the tables are reset so that
        // entries loaded under other names are not reused.
        PromotionContext::SetShortNameSource([] { return std::string("starsums"); });
        PromotionContext::SetBuildNameSource([] { return std::string("googlePlayFull"); });
        AppData::ResetTables();
        // Recording the address and returning true stands in for a browser, so none is started.
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~DesktopStoreTest() override {
        // The opener captures this fixture and must not outlive it.
        Application::SetUrlOpener(nullptr);
        NativePluginFactory::UseVariant(std::nullopt);
        PromotionContext::Reset();
        AppData::ResetTables();
    }
    std::vector<std::string> opened;
};

TEST_F(DesktopStoreTest, TheRightProductOpensTheStorePageAndAWrongOneNothing) {
    ChildLock& lock = Build<ChildLock>(*root, "ChildLock", [](ChildLock& c) {
        c.label = Handle<Label>(c.GetNode().CreateChild("Question").AddComponent<Label>());
        Node& field = c.GetNode().CreateChild("Input");
        TextInput& input = field.AddComponent<TextInput>();
        input.label = Handle<Label>(field.AddComponent<Label>());
        c.input = Handle<TextInput>(input);
    });
    lock.Show(ChildLock::Numbers::seven, ChildLock::Numbers::three);
    lock.input->SetValue("20");
    lock.CheckAnswer();
    EXPECT_TRUE(opened.empty());

    // The question has to be shown again, since checking an answer closes it even when it is
    // wrong. 20 misses 7 times 3 by one.
    lock.Show(ChildLock::Numbers::seven, ChildLock::Numbers::three);
    lock.input->SetValue("21");
    lock.CheckAnswer();
    // The built-in catalog's paid edition of the game in Google Play.
    EXPECT_EQ(opened, std::vector<std::string>{
                          "https://play.google.com/store/apps/details?id=com.brambleway.starsums"});
}

}  // namespace
}  // namespace ss
