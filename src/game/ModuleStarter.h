#pragma once
// The game's module starter: no asset bundles of its own.

#include "game/ModuleStarterBase.h"

namespace ss {

class ModuleStarter : public ModuleStarterBase {
  public:
    std::optional<std::vector<std::string>> GetModuleAssetBundles(const std::string& appName,
                                                                  const std::string& exerciseName,
                                                                  const JsonValue& parameters) override;
};

}  // namespace ss
