/*
 * Creates the host bridge on demand: a factory's first request picks a variant, builds the
 * matching plugin and keeps it for later requests. The chosen variant and the Android host reader
 * sit in one static shared by all factories, so a change made after a factory's first request
 * doesn't reach the bridge it already has.
 */
#include "promotion/NativePluginFactory.h"

#include <utility>

#include "promotion/AndroidNativePlugin.h"
#include "promotion/DefaultNativePlugin.h"
#include "promotion/DesktopNativePlugin.h"
#include "promotion/EditorNativePlugin.h"

namespace ss {
namespace {

struct Choice {
    std::optional<NativePluginFactory::Variant> variant;
    NativePluginFactory::AndroidHostReader hostReader;
};

Choice& S() {
    static Choice choice;
    return choice;
}

}  // namespace

INativePlugin& NativePluginFactory::GetNativePlugin() {
    if (!_curentNativePlugin) _curentNativePlugin = SelectRuntimePlatform();
    return *_curentNativePlugin;
}

NativePluginFactory::Variant NativePluginFactory::CurrentVariant() {
#if defined(__ANDROID__)
    return Variant::Android;
#else
    return S().variant.value_or(Variant::Editor);
#endif
}

void NativePluginFactory::UseVariant(std::optional<Variant> variant) {
    S().variant = variant;
}
void NativePluginFactory::SetAndroidHostReader(AndroidHostReader reader) {
    S().hostReader = std::move(reader);
}

std::unique_ptr<INativePlugin> NativePluginFactory::SelectRuntimePlatform() {
    switch (CurrentVariant()) {
        case Variant::Android: {
            // Without a reader the bridge is built with two null pointers.
            AndroidHost host = S().hostReader ? S().hostReader() : AndroidHost{};
            return std::make_unique<AndroidNativePlugin>(std::move(host.Activity), std::move(host.Storage));
        }
        case Variant::Default:
            return std::make_unique<DefaultNativePlugin>();
        case Variant::Desktop:
            return std::make_unique<DesktopNativePlugin>();
        case Variant::Editor:
            break;
    }
    // Editor breaks out of the switch to here, so a value that matches no case still yields a
    // bridge.
    return std::make_unique<EditorNativePlugin>();
}

}  // namespace ss
