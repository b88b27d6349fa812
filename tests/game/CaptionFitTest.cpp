// Every caption of every language in the space the scene builders give it, measured with the game's
// font at the size it is shown in (local units, before the screen's fit).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/scene/SceneKit.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/Label.h"
#include "tasks/ContentLanguage.h"
#include "ui/Captions.h"

namespace ss {
namespace {

struct Space {
    const char* english;
    int fontSize;
    /// Widest line the place allows, in local units: the room between neighbouring buttons, the title
    /// ribbon, or the dialog's frame less its margins.
    float width;
};

// From the builders: dialog titles on a 300-unit ribbon at 36; dialog button captions at 32 under
// buttons 180 apart; settings-menu captions at 22 under buttons 150 apart, scaled by 1.25; the dialog
// texts inside frames 560 and 680 wide; the framework popup's button captions at 20, about 150 apart;
// the report page's title on its ribbon, its buttons' captions at 28 (the question's two 180 apart, the
// page's two 750 apart), and the question inside its 600-unit frame.
const Space kSpaces[] = {
    {"Numbers up to", 36, 280},
    {"Problems", 36, 280},
    {"For grown-ups", 36, 280},
    {"How it went", 36, 280},
    {"OK", 32, 170},
    {"Cancel", 32, 170},
    {"Yes", 32, 170},
    {"No", 32, 170},
    {"Delete", 28, 170},
    {"Keep", 28, 170},
    {"Clear history", 28, 300},
    {"Report", 24, 118},
    {"Later", 20, 150},
    {"Numbers", 22, 118},
    {"Reset", 22, 118},
    {"Back", 22, 118},
    {"Reset achievements?", 44, 520},
    {"Delete every stored answer?\nThe stars stay.", 36, 560},
    {"To rate the app on its store page,\nanswer this question:\nWhat is {0} times {1}?", 32, 640},
};

float WidestLine(Engine& engine, const std::string& text, int size) {
    float widest = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        Label& label = engine.CreateNode("Measure").AddComponent<Label>();
        label.SetFont(SceneKit::BoldFont);
        label.SetFontSize(size);
        label.SetOverflow(Label::Overflow::ResizeFreely);
        label.SetText(line);
        widest = std::max(widest, label.PrintedTextSize().x);
        engine.Destroy(label.GetNode());
    }
    return widest;
}

TEST(CaptionFit, EveryCaptionOfEveryLanguageFitsItsPlace) {
    Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    FontCache::SetResourcesFolder(STARSUMS_BUILD_RESOURCES);
    ContentLanguage::Reset();
    Captions::Reset();
    Engine engine;
    ASSERT_GE(ContentLanguage::Available().size(), 7u);
    for (const LanguageInfo& info : ContentLanguage::Available()) {
        for (const Space& space : kSpaces) {
            std::string text = Captions::Text(info.code, space.english);
            // The question with its longest number words.
            text = Captions::Format(text,
                                    {Captions::Text(info.code, "seven"), Captions::Text(info.code, "seven")});
            const float width = WidestLine(engine, text, space.fontSize);
            EXPECT_GT(width, 0.0f) << info.code << ": " << text;
            EXPECT_LE(width, space.width) << info.code << ": '" << text << "' is " << width << " wide";
        }
    }
    FontCache::Clear();
}

}  // namespace
}  // namespace ss
