#include "game/ModuleStarter.h"

namespace ss {

std::optional<std::vector<std::string>> ModuleStarter::GetModuleAssetBundles(
    const std::string& /*appName*/, const std::string& /*exerciseName*/, const JsonValue& /*parameters*/) {
    return std::nullopt;
}

}  // namespace ss
