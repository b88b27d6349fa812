#pragma once
// How a host application starts a module: it names the exercise, asks which asset bundles to load and
// lets the module prepare the application entry. An asset, like the tasks managers.

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/data/JsonValue.h"

namespace ss {

class EntryPointBase;

class ModuleStarterBase : public Asset {
  public:
    ~ModuleStarterBase() override = default;

    /// `parameters` is a JSON object. Does nothing in this application.
    virtual void StartModule(const std::string& appName, const std::string& exerciseName,
                             const JsonValue& parameters);
    /// Names of the asset bundles to load for the exercise; nothing when there are none.
    virtual std::optional<std::vector<std::string>> GetModuleAssetBundles(const std::string& appName,
                                                                          const std::string& exerciseName,
                                                                          const JsonValue& parameters) = 0;
    /// Switches the entry's start-up splash screens off: a module starts straight into its page.
    virtual void PrepareApp(EntryPointBase& entryPoint);
};

}  // namespace ss
