// The equation of every task of every language's database, at every range with its widest (two-digit)
// numbers, laid out in the real game scene at each supported screen size: no word, number or picture may
// leave the equation area or touch the keypad, the side buttons, the stars or the answer box.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "game/NumberLabel.h"
#include "game/OutputController.h"
#include "game/OutputLine.h"
#include "game/scene/GameSceneBuilder.h"
#include "platform/app/SceneDump.h"
#include "platform/assets/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Table.h"
#include "platform/widgets/WidgetRoot.h"
#include "resources/SpriteMetaReader.h"
#include "tasks/ContentLanguage.h"
#include "tasks/DataManager.h"
#include "tasks/OptionsProvider.h"
#include "tasks/PlayerInfo.h"
#include "tasks/Task.h"

namespace ss {
namespace {

// Clear gaps, in pixels at 1280 x 800 (scaled with the page on other screens): between the equation and
// the keypad, more than a key's rim; between a number and its picture, the width of a key's border.
constexpr float kKeypadClearance = 36;
constexpr float kPictureClearance = 6;

struct Named {
    std::string path;
    ScreenRect rect;
};

std::string Show(const ScreenRect& r) {
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + "]";
}

class EquationLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    void SetUp() override {
        Screen::Reset();
        Application::Reset();
        Input::Reset();
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        FontCache::SetResourcesFolder(STARSUMS_BUILD_RESOURCES);
        SpriteMetaReader::Install();
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        PlayerInfo::ResetInstance();
        DataManager::ResetInstance();
        Screen::SetSize(GetParam().first, GetParam().second);
        GameSceneBuilder::Build(engine);
        engine.StepFrames(10);
    }
    void TearDown() override {
        ContentLanguage::Reset();
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
        Application::Reset();
        Input::Reset();
        FontCache::Clear();
        Screen::Reset();
    }

    /// The screen rectangles of `node`'s widget and those of its descendants.
    /// The widgets under `node` that are shown. Hidden ones take no room, and neither does the sparkle a
    /// lit star gives off: its sparks fly over whatever is near for half a second.
    static void Collect(const Node& node, std::vector<Named>& out) {
        if (!node.ActiveInHierarchy() || node.Name() == "Sparkle") return;
        if (auto r = SceneDump::WidgetScreenRect(node)) out.push_back({node.Path(), *r});
        for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), out);
    }

    Engine engine;
};

TEST_P(EquationLayoutTest, EveryTaskAtEveryRangeFitsItsArea) {
    const GamePageBuilder::Parts& parts = GameSceneBuilder::LastParts();
    ASSERT_TRUE(parts.pageNode && parts.pageNode->ActiveInHierarchy());
    OutputController& output = *parts.outputController;
    Node& area = output.GetNode();
    const WidgetRoot* root = WidgetRoot::Of(area);
    ASSERT_NE(root, nullptr);
    ASSERT_GT(output.areaSize.x, 0);

    // The area in screen pixels, from its centre and size in the area node's own units.
    auto AreaRect = [&] {
        const Transform& t = area.GetTransform();
        const Vec2 a =
            root->WorldToScreen(t.TransformPoint({-output.areaSize.x / 2, output.areaSize.y / 2, 0}));
        const Vec2 b =
            root->WorldToScreen(t.TransformPoint({output.areaSize.x / 2, -output.areaSize.y / 2, 0}));
        return ScreenRect{a.x, a.y, b.x, b.y};
    };

    // What the equation must keep clear of.
    std::vector<Named> obstacles;
    Node& page = *parts.pageNode;
    std::vector<std::string> paths = {"Field/Keypad", "Controls/Exit", "Controls/Repeat", "Controls/Counting",
                                      "Controls/Help"};
    // The stars themselves; a lit star's passing sparkle may reach over the area.
    for (int i = 0; i < GamePageBuilder::StarCount; ++i) paths.push_back("Stars/Star" + std::to_string(i));
    for (const std::string& path : paths) {
        Node* n = page.Find(path);
        ASSERT_NE(n, nullptr) << path;
        Collect(*n, obstacles);
    }
    Node* box = page.Find("Field/AnswerBox");
    ASSERT_NE(box, nullptr);
    obstacles.push_back({box->Path(), {}});

    int tasks = 0;
    const std::string englishWords =
        DataManager::Instance().GetRange(Activities::X1PLUSX2Type).back()->Text();
    // Every installed language's database: the same tasks in other words, often longer ones.
    for (const LanguageInfo& language : ContentLanguage::Available()) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(ContentLanguage::SetCurrent(language.code));
        DataManager::ResetInstance();
        // The language's own words are laid out, not English ones again.
        const std::string firstWords =
            DataManager::Instance().GetRange(Activities::X1PLUSX2Type).back()->Text();
        if (language.code != ContentLanguage::DefaultCode) {
            EXPECT_NE(firstWords, englishWords);
        }
        // Every text size a parent can choose: the answer box grows, the area gives up what it takes.
        for (const int32_t percent : OptionsProvider::TextSizes) {
            SCOPED_TRACE(std::to_string(percent) + " %");
            output.SetTextScale(static_cast<float>(percent) / 100.0f);
            engine.StepFrames(1);
            const ScreenRect areaRect = AreaRect();
            obstacles.back().rect = *SceneDump::WidgetScreenRect(*box);
            // Every obstacle lies outside the area itself, so an item inside the area touches none of them.
            for (const Named& o : obstacles)
                EXPECT_FALSE(o.rect.Intersects(areaRect)) << o.path << Show(o.rect);
            for (const int maxNumber : {10, 15, 20}) {
                for (Activities form : {Activities::X1PLUSX2Type, Activities::X1MINUSX2Type,
                                        Activities::X1PLUSQUESTIONType, Activities::QUESTIONPLUSX1Type,
                                        Activities::X1MINUSQUESTIONType, Activities::QUESTIONMINUSX1Type}) {
                    for (Task* task : DataManager::Instance().GetRange(form)) {
                        task->InitText(maxNumber, maxNumber);
                        output.Print(*task);
                        engine.StepFrames(1);
                        ++tasks;
                        std::vector<Named> items;
                        for (const auto& line : output.lines) {
                            ASSERT_TRUE(line);
                            for (std::size_t i = 0; i < line->GetNode().ChildCount(); ++i)
                                Collect(line->GetNode().Child(i), items);
                        }
                        ASSERT_FALSE(items.empty()) << task->Text();
                        for (const Named& item : items) {
                            EXPECT_TRUE(item.rect.Inside(areaRect))
                                << task->GetTaskName() << " \"" << task->Text() << "\": " << item.path
                                << Show(item.rect) << " leaves the area " << Show(areaRect);
                            for (const Named& o : obstacles)
                                EXPECT_FALSE(item.rect.Intersects(o.rect))
                                    << task->GetTaskName() << ": " << item.path << " touches " << o.path;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(tasks, 3 * 3 * 60 * static_cast<int>(ContentLanguage::Available().size()));
    output.Clear();
}

// A larger text size draws the equation's rows and the answer box larger, at every screen size.
TEST_P(EquationLayoutTest, TextSizeEnlargesTheEquationAndTheAnswerBox) {
    OutputController& output = *GameSceneBuilder::LastParts().outputController;
    Node* box = GameSceneBuilder::LastParts().pageNode->Find("Field/AnswerBox");
    ASSERT_NE(box, nullptr);
    Task* task = DataManager::Instance().GetRange(Activities::X1PLUSX2Type).front();
    task->InitText(7, 8);
    const float fit = GameSceneBuilder::FitFactor(static_cast<float>(GetParam().first),
                                                  static_cast<float>(GetParam().second));
    for (const int32_t percent : OptionsProvider::TextSizes) {
        SCOPED_TRACE(percent);
        const float scale = static_cast<float>(percent) / 100.0f;
        output.SetTextScale(scale);
        output.Print(*task);
        engine.StepFrames(1);
        ASSERT_FALSE(output.lines.empty());
        EXPECT_NEAR(output.lines.front()->GetNode().GetTransform().LossyScale().y, fit * scale, 1e-3f);
        EXPECT_NEAR(box->GetTransform().LossyScale().y, fit * scale, 1e-3f);
        // The grown box keeps clear of the keypad and the buttons beside and below it.
        const ScreenRect boxRect = *SceneDump::WidgetScreenRect(*box);
        std::vector<Named> near;
        Node& page = *GameSceneBuilder::LastParts().pageNode;
        for (const char* path : {"Field/Keypad", "Controls/Repeat", "Controls/Counting", "Controls/Help"})
            if (Node* n = page.Find(path)) Collect(*n, near);
        ASSERT_FALSE(near.empty());
        for (const Named& n : near) EXPECT_FALSE(boxRect.Intersects(n.rect)) << n.path << Show(n.rect);
    }
}

// Spacing over the whole database, every language and range: a full stop, comma, question or exclamation
// mark stands against its word or picture (closer than half the gap between two words); a number keeps a
// clear gap from the picture beside it; and the equation keeps clear of the keypad by more than a key's
// rim, so that a word problem never seems to run into the keys.
TEST_P(EquationLayoutTest, PunctuationClosesUpAndNumbersPicturesAndKeypadKeepTheirGaps) {
    const GamePageBuilder::Parts& parts = GameSceneBuilder::LastParts();
    OutputController& output = *parts.outputController;
    const float fit = GameSceneBuilder::FitFactor(static_cast<float>(GetParam().first),
                                                  static_cast<float>(GetParam().second));
    // Design units at 1280 x 800, in pixels of this screen.
    const float keypadGap = kKeypadClearance * fit;
    const float pictureGap = kPictureClearance * fit;
    std::vector<Named> keys;
    Collect(*parts.pageNode->Find("Field/Keypad"), keys);
    ASSERT_FALSE(keys.empty());
    const auto distance = [](const ScreenRect& a, const ScreenRect& b) {
        const float dx = std::max({0.0f, a.left - b.right, b.left - a.right});
        const float dy = std::max({0.0f, a.top - b.bottom, b.top - a.bottom});
        return std::max(dx, dy);
    };
    float closestToKeypad = 1e9f, closestPicture = 1e9f, widestPunctuation = -1e9f;
    int punctuation = 0;
    for (const LanguageInfo& language : ContentLanguage::Available()) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(ContentLanguage::SetCurrent(language.code));
        DataManager::ResetInstance();
        for (const int maxNumber : {10, 15, 20}) {
            for (Activities form : {Activities::X1PLUSX2Type, Activities::X1MINUSX2Type,
                                    Activities::X1PLUSQUESTIONType, Activities::QUESTIONPLUSX1Type,
                                    Activities::X1MINUSQUESTIONType, Activities::QUESTIONMINUSX1Type}) {
                for (Task* task : DataManager::Instance().GetRange(form)) {
                    task->InitText(maxNumber, maxNumber);
                    output.Print(*task);
                    engine.StepFrames(1);
                    const std::string name =
                        language.code + " " + task->GetTaskName() + " \"" + task->Text() + "\"";
                    for (const auto& line : output.lines) {
                        const Node& row = line->GetNode();
                        const Table* table = row.GetComponent<Table>();
                        ASSERT_NE(table, nullptr);
                        const float wordGap = 2 * table->padding.x * row.GetTransform().LossyScale().x *
                                              WidgetRoot::Of(row)->PixelsPerUnit();
                        const Node* previous = nullptr;
                        ScreenRect previousRect;
                        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
                            const Node& item = row.Child(i);
                            const auto rect = SceneDump::WidgetScreenRect(item);
                            if (!item.ActiveInHierarchy() || !rect || item.Name() == OutputLine::FakeIconName)
                                continue;
                            for (const Named& key : keys) {
                                closestToKeypad = std::min(closestToKeypad, distance(*rect, key.rect));
                                EXPECT_GE(distance(*rect, key.rect), keypadGap)
                                    << name << ": " << item.Name() << " is near " << key.path;
                            }
                            const Label* label = item.GetComponent<Label>();
                            const Label* before = previous ? previous->GetComponent<Label>() : nullptr;
                            if (previous && label && OutputLine::IsTrailingPunctuation(label->Text()) &&
                                !(before && OutputLine::IsOperator(before->Text()))) {
                                ++punctuation;
                                const float gap = rect->left - previousRect.right;
                                widestPunctuation = std::max(widestPunctuation, gap);
                                EXPECT_LT(gap, wordGap / 2)
                                    << name << ": \"" << label->Text() << "\" stands " << gap << " px apart";
                            }
                            const bool number = item.GetComponent<NumberLabel>() != nullptr;
                            const bool picture = !label && !number;
                            const bool previousNumber = previous && previous->GetComponent<NumberLabel>();
                            const bool previousPicture = previous && !before && !previousNumber;
                            if ((number && previousPicture) || (picture && previousNumber)) {
                                const float gap = rect->left - previousRect.right;
                                closestPicture = std::min(closestPicture, gap);
                                EXPECT_GE(gap, pictureGap) << name << ": " << item.Name() << " touches "
                                                           << previous->Name() << " (" << gap << " px)";
                            }
                            previous = &item;
                            previousRect = *rect;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(punctuation, 100);
    std::cout << "closest to the keypad " << closestToKeypad << " px (at least " << keypadGap
              << "), number to picture " << closestPicture << " px (at least " << pictureGap
              << "), widest gap before punctuation " << widestPunctuation << " px\n";
    output.Clear();
}

// Words keep the size they have on a 1280 x 800 screen: no screen shrinks them.
TEST_P(EquationLayoutTest, WordsAreNoSmallerThanOnA1280x800Screen) {
    const float fit = GameSceneBuilder::FitFactor(static_cast<float>(GetParam().first),
                                                  static_cast<float>(GetParam().second));
    const float reference = GameSceneBuilder::FitFactor(1280, 800);
    const GamePageBuilder::Parts& parts = GameSceneBuilder::LastParts();
    OutputController& output = *parts.outputController;
    Task* task = DataManager::Instance().GetRange(Activities::X1PLUSX2Type).front();
    task->InitText(20, 20);
    output.Print(*task);
    engine.StepFrames(1);
    ASSERT_FALSE(output.lines.empty());
    const Node& row = output.lines.front()->GetNode();
    const float scale = row.GetTransform().LossyScale().y;
    // Portrait screens are narrower than the design: there the whole page is smaller, by the width.
    if (GetParam().first >= GetParam().second) {
        EXPECT_GE(scale * 1.0001f, reference) << scale;
    }
    EXPECT_NEAR(scale, fit, 1e-4f);
}

// "+" and "=" are drawn larger than the words, at least at the numbers' size, so that they read as part
// of the equation; the other words keep theirs.
TEST_P(EquationLayoutTest, SignsAreAtLeastAsLargeAsTheNumbers) {
    OutputController& output = *GameSceneBuilder::LastParts().outputController;
    Task* task = DataManager::Instance().GetRange(Activities::X1PLUSX2Type).front();
    task->InitText(7, 8);
    output.Print(*task);
    engine.StepFrames(1);
    ASSERT_TRUE(output.firstNumber);
    const int numberSize = output.firstNumber->numberLabel->FontSize();
    int signs = 0;
    for (const auto& label : output.labels) {
        ASSERT_TRUE(label);
        if (OutputLine::IsOperator(label->Text())) {
            EXPECT_GE(label->FontSize(), numberSize) << label->Text();
            ++signs;
        } else {
            EXPECT_LT(label->FontSize(), numberSize) << label->Text();
        }
    }
    EXPECT_EQ(signs, 2);  // "+" and "="
}

INSTANTIATE_TEST_SUITE_P(Screens, EquationLayoutTest,
                         ::testing::Values(std::pair{1280, 800}, std::pair{1920, 1080}, std::pair{768, 1024}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace ss
