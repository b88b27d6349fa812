#pragma once
// Hands out the bridge to the host. Each user keeps its own factory and so its own bridge, created on the
// first request. The variant is chosen when the bridge is created: Android builds always take the Android
// bridge; other builds take the one the host chose at start (a window: the desktop bridge that opens store
// pages in the browser), else the editor bridge, which only logs (headless runs, tests, tools).

#include <functional>
#include <memory>
#include <optional>

#include "promotion/IHostActivity.h"
#include "promotion/INativePlugin.h"
#include "promotion/IStorageStatistics.h"

namespace ss {

class NativePluginFactory {
  public:
    enum class Variant { Android, Editor, Default, Desktop };

    /// What the Android bridge is built with: the host activity (empty when it could not be read) and the
    /// file-system statistics.
    struct AndroidHost {
        std::shared_ptr<IHostActivity> Activity;
        std::shared_ptr<IStorageStatistics> Storage;
    };
    using AndroidHostReader = std::function<AndroidHost()>;

    /// This factory's bridge, created on the first call.
    INativePlugin& GetNativePlugin();

    /// The variant bridges created from now on use: on Android always `Android`; elsewhere the run-time
    /// choice, else `Editor`.
    static Variant CurrentVariant();
    /// Chooses the variant for bridges created from now on (tools, tests); nothing returns to the build's
    /// choice. Ignored on Android.
    static void UseVariant(std::optional<Variant> variant);
    /// Reads the host for each new Android bridge; without a reader the bridge has no host.
    static void SetAndroidHostReader(AndroidHostReader reader);

  private:
    static std::unique_ptr<INativePlugin> SelectRuntimePlatform();

    std::unique_ptr<INativePlugin> _curentNativePlugin;
};

}  // namespace ss
