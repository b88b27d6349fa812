// The UI kit's costs: opening the parents' page (its six rows made from their templates, wired and laid
// out on their first frame), a frame of that page, and one fill of a ten-step progress bar.

#include <benchmark/benchmark.h>

#include "game/ParentsPage.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/WidgetRoot.h"
#include "resources/SpriteMetaReader.h"
#include "ui/ProgressBar.h"
#include "ui/ProgressTemplates.h"
#include "ui/SettingsHelper.h"
#include "ui/SettingsTemplates.h"

namespace {

// These settings are process-wide and are not undone afterwards, so each benchmark calls this
// before it makes its engine. The preferences live in a new memory store each time, which keeps
// stored settings of an earlier benchmark out of the next one.
void Setup() {
    ss::Log::SetEchoToStderr(false);
    ss::Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    ss::SpriteMetaReader::Install();
    ss::Screen::SetSize(1280, 800);
    ss::Audio::Open(false);
    ss::Preferences::Use(std::make_unique<ss::MemoryPreferencesStore>());
}

// Returns the page still inactive, so the caller decides when the cost of opening it is paid.
// Without the ss:: prefix the name means this function; ss::ParentsPage is the component.
ss::Node& ParentsPage(ss::Engine& engine) {
    ss::Node& root = engine.CreateNode("UI Root");
    root.AddComponent<ss::WidgetRoot>().scaling = ss::WidgetRoot::Scaling::PixelPerfect;
    ss::Node& page = root.CreateChild("ParentsPage");
    page.SetActive(false);
    ss::SettingsHelper& helper = ss::SettingsTemplates::AddSettingsFrame(page, {860, 740}, 1);
    // The component sits on the helper's own node and gets its handle while the page is inactive,
    // so the link is in place before SetActive(true).
    helper.GetNode().AddComponent<ss::ParentsPage>().helper = ss::Handle<ss::SettingsHelper>(helper);
    return page;
}

// Each round opens a new page in a new engine, since a page already opened would skip the
// first-frame work. The time thus also includes building the frame and creating and destroying the
// engine.
void BM_OpenParentsPage(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        ss::Engine engine;
        ss::Node& page = ParentsPage(engine);
        page.SetActive(true);
        engine.Step(1.0f / 60);
        benchmark::DoNotOptimize(&page);
    }
}
BENCHMARK(BM_OpenParentsPage)->Unit(benchmark::kMicrosecond);

void BM_ParentsPageFrame(benchmark::State& state) {
    Setup();
    ss::Engine engine;
    ParentsPage(engine).SetActive(true);
    // Three frames run untimed, so the work of opening the page stays out of the steady frame
    // cost.
    engine.StepFrames(3, 1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_ParentsPageFrame)->Unit(benchmark::kMicrosecond);

void BM_FillProgressBar(benchmark::State& state) {
    Setup();
    ss::Engine engine;
    ss::Node& root = engine.CreateNode("UI Root");
    root.AddComponent<ss::WidgetRoot>().scaling = ss::WidgetRoot::Scaling::PixelPerfect;
    ss::ProgressBar& bar = root.CreateChild("Bar").AddComponent<ss::ProgressBar>();
    // The count and both templates are set before DrawProgressItems(), which builds the bar from
    // them.
    bar.ItemsCount = 10;
    bar.ProgressItemTemplate = &ss::ProgressTemplates::Star();
    bar.ProgressSegmentTemplate = &ss::ProgressTemplates::Segment();
    bar.DrawProgressItems();
    engine.Step(1.0f / 60);
    int step = 0;
    for (auto _ : state) {
        // Eleven levels for ten items, because empty counts as one: the bar goes 1, 2, ... 10,
        // then (10 + 1) % 11 = 0 and starts over. One round in eleven therefore empties a full
        // bar.
        step = (step + 1) % 11;
        bar.FillProgress(step, false);
        engine.Step(1.0f / 60);  // the segments' zero-length animations end
    }
}
BENCHMARK(BM_FillProgressBar)->Unit(benchmark::kMicrosecond);

}  // namespace
