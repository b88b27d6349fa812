// Every text the game shows, on every page and dialog, in every installed language: the real game scene
// with every page, dialog and popup open, compared with the same scene in English. A text with words
// that reads as in English is a missing translation, unless it is marked as the same in every language
// (a name, a form's shape), is a language's own name, or is the language's own text for that caption
// (German "OK"). No caption may be asked for that the language lacks.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/LanguageSwitch.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/MoreGamesBuilder.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Resources.h"
#include "platform/canvas/Text.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Label.h"
#include "resources/SpriteMetaReader.h"
#include "tasks/AnswerHistory.h"
#include "tasks/ContentLanguage.h"
#include "tasks/DataManager.h"
#include "tasks/PlayerInfo.h"
#include "ui/Captions.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

struct Shown {
    std::string text;
    bool same = false;  // marked as the same in every language
};

/// Whether `text` has a word: two letters in a row (digits, signs and a unit like "s" are no words).
bool HasWord(const std::string& text) {
    int run = 0;
    for (unsigned char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
        run = letter ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

void Activate(Node& node) {
    node.SetActive(true);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Activate(node.Child(i));
}

/// Every label's and canvas text's text under `root`, by node path.
void Collect(const Node& node, std::map<std::string, Shown>& out) {
    const bool same = node.GetComponent<SameInEveryLanguage>() != nullptr;
    if (const Label* l = node.GetComponent<Label>(); l && !l->Text().empty())
        out[node.Path()] = {l->Text(), same};
    if (const Text* t = node.GetComponent<Text>(); t && !t->GetText().empty())
        out[node.Path() + "#text"] = {t->GetText(), same};
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), out);
}

class CaptionCoverageTest : public ::testing::Test {
  protected:
    CaptionCoverageTest() {
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        FontCache::SetResourcesFolder(STARSUMS_BUILD_RESOURCES);
        SpriteMetaReader::Install();
    }
    ~CaptionCoverageTest() override {
        Reset();
        FontCache::Clear();
    }
    static void Reset() {
        ContentLanguage::Reset();
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
        AnswerHistory::Use(nullptr);
        Application::Reset();
        Input::Reset();
        Screen::Reset();
    }

    /// The game scene in language `code` with every page, dialog and popup open, after a few frames.
    std::map<std::string, Shown> Everything(const std::string& code) {
        Reset();
        Captions::Reset();
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        AnswerHistory::Use(AnswerHistory::InMemory());
        EXPECT_TRUE(LanguageSwitch::Start(code));
        Engine engine;
        GameSceneBuilder::Build(engine);
        engine.StepFrames(5);
        Node* app = engine.Find("Game/Application");
        EXPECT_NE(app, nullptr);
        if (!app) return {};
        for (const ObjectTemplate* t :
             {&MoreGamesBuilder::Page(), &FrameworkTemplates::TextPopUp(), &FrameworkTemplates::PosterPopUp(),
              &FrameworkTemplates::InputPopUp()})
            t->Instantiate(app, false);
        Activate(*app);
        engine.StepFrames(5);
        std::map<std::string, Shown> shown;
        Collect(*app, shown);
        missing[code] = Captions::Missing(code);
        return shown;
    }

    std::map<std::string, std::vector<std::string>> missing;
};

TEST_F(CaptionCoverageTest, EveryShownTextIsInTheLanguageOfTheRun) {
    const std::map<std::string, Shown> english = Everything("en");
    ASSERT_GT(english.size(), 50u);
    // The pages that a parent reads are among what was collected.
    for (const char* text : {"More games", "Report", "Practise what was missed", "Clear history", "Keep",
                             "Most often wrong", "How it went", "Numbers up to", "Later"}) {
        bool found = false;
        for (const auto& [path, s] : english) found = found || s.text == text;
        EXPECT_TRUE(found) << "'" << text << "' is not on any page of the English scene";
    }
    std::vector<std::string> ownNames;
    // A copy: each run reads the list again.
    const std::vector<LanguageInfo> languages = ContentLanguage::Available();
    for (const LanguageInfo& info : languages) ownNames.push_back(info.nativeName);

    for (const LanguageInfo& info : languages) {
        if (info.code == "en") continue;
        const std::map<std::string, Shown> shown = Everything(info.code);
        EXPECT_EQ(shown.size(), english.size()) << info.code;
        EXPECT_TRUE(missing[info.code].empty())
            << info.code << " lacks " << missing[info.code].size() << " captions, the first '"
            << missing[info.code].front() << "'";
        for (const auto& [path, s] : shown) {
            const auto in = english.find(path);
            if (in == english.end() || s.same || !HasWord(s.text) || s.text != in->second.text) continue;
            if (std::find(ownNames.begin(), ownNames.end(), s.text) != ownNames.end()) continue;
            if (Captions::IsOwnText(info.code, s.text)) continue;
            ADD_FAILURE() << info.code << ": " << path << " shows '" << s.text << "' as in English";
        }
    }
}

}  // namespace
}  // namespace ss
