// The task database document: any bytes read without crashing; every task kept has a known form and rule.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tasks/DataBase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (ss::Log::SetEchoToStderr(false), true);
    (void)quiet;
    // Never destroyed: the object registry it uses is itself a static and may go first at exit.
    static ss::Engine& engine = *new ss::Engine;
    static ss::DataBase& db = engine.CreateNode("db").AddComponent<ss::DataBase>();
    db.ReadDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int form = 0; form < 6; ++form) {
        for (const ss::Task& task : *db.ListOf(static_cast<ss::Activities>(form))) {
            if (!ss::IsProblemForm(task.Activity()) || task.Type() == ss::TaskTypes::none) std::abort();
            if (task.Audio().size() != 5 || task.GetAudioTask().GetTimingsData().size() != 3) std::abort();
        }
    }
    return 0;
}
