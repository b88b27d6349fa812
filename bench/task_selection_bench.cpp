// The next-task choice over 10,000 tasks with 10,000 completion records: the first open task is the last
// one, so the whole list and every record are walked.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "tasks/DataManager.h"
#include "tasks/PlayerInfo.h"

namespace {

// Times DataManager's choice of a task when only the last one is still open. Document writes a
// JSON database with all tasks in one form and five empty lists, and a template feeds it to a
// DataBase component. The template and the in-memory preferences are set up before the manager is
// requested, because they are shared by the whole process.
constexpr int kTasks = 10000;

std::string Document() {
    std::string doc = R"({"x1plusx2Tasks":[)";
    for (int i = 0; i < kTasks; ++i) {
        // A comma precedes every entry but the first, and ids run from 0 to 9999 in list order.
        doc += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) +
               R"(,"activity":"X1PLUSX2Type","type":"X1plusX2","text":"#X1# + #X2# = ?"})";
    }
    doc += R"(],"x1minusx2Tasks":[],"x1plusquestionTasks":[],"questionplusx1Tasks":[],)";
    return doc + R"("x1minusquestionTasks":[],"questionminusx1Tasks":[]})";
}

void BM_GetTaskFor(benchmark::State& state) {
    ss::Log::SetEchoToStderr(false);
    ss::Preferences::Use(std::make_unique<ss::MemoryPreferencesStore>());
    ss::Engine engine;
    const std::string document = Document();
    // The template keeps a reference to the string, so the document must outlive every use of it.
    ss::Resources::RegisterTemplate("Data/DataBase", [&document](ss::Node& root) {
        root.AddComponent<ss::DataBase>().ReadDocument(document);
    });
    ss::DataManager& manager = ss::DataManager::Instance();
    const std::vector<ss::CheckBoxesData> boxes = ss::PlayerInfo::DefaultCheckBoxData();
    std::vector<ss::ActivityIdPair> completed;
    // Ids 0 to 9998 are closed here, leaving 9999 open.
    for (int i = 0; i < kTasks - 1; ++i) completed.emplace_back(ss::Activities::X1PLUSX2Type, i);
    completed.emplace_back(ss::Activities::X1MINUSX2Type, kTasks - 1);  // another form: removes nothing
    for (auto _ : state) {
        ss::Task* task = manager.GetTaskFor(boxes, completed);
        // Any other id would mean the walk stopped early and the timing covered less work.
        if (!task || task->Id() != kTasks - 1) state.SkipWithError("wrong task chosen");
        benchmark::DoNotOptimize(task);
    }
    ss::DataManager::ResetInstance();
    ss::PlayerInfo::ResetInstance();
    ss::Resources::Reset();
}
BENCHMARK(BM_GetTaskFor)->Unit(benchmark::kMicrosecond);

}  // namespace
